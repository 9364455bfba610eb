#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/mapdata/services/map_service_kinds.h"
#include "platform/math/color.h"
#include "platform/math/rect.h"

namespace orvane::engine {

class IMapServerTerrainHeightTile;
class MapServerTile;
class OrvaneElevationRasterTile;
class OrvaneGeoFence;

/// The block of Web Mercator tiles that covers a fence at one zoom level. It owns the tiles that it made last.
/// Relative positions count from the block's north-western tile, east and south.
class MercatorTileRange {
public:
    MercatorTileRange(const OrvaneGeoFence& mgf, int zoomLevel) { Refresh(mgf, zoomLevel); }

    void Refresh(const OrvaneGeoFence& mgf, int zoom);
    void SetZoomLevel(int zoom);

    /// The tile's world rectangle: its least corner is the south-western one.
    Rect GetTileRect(int xRelative, int yRelative) const;
    Rect GetTileRectFromAbs(int xAbsolute, int yAbsolute) const {
        return GetTileRect(xAbsolute - left, yAbsolute - top);
    }

    /// Rows share the fence evenly, while true ones grow towards the equator. This is how far, at most, the latitude
    /// of a row's edge lies from its rectangle's: centimetres as a rule, but it grows with the square of the area's
    /// side. The fence must be snapped to tiles.
    double RowDriftMeters() const;
    /// A new fence on the outer edges of the block; a root fence when `parentGeoFence` is null.
    std::shared_ptr<OrvaneGeoFence> GetTileGeoFence(bool isVisible,
                                                    std::shared_ptr<const OrvaneGeoFence> parentGeoFence,
                                                    Color fenceColor) const;

    /// Makes a `T` for every tile, north to south and west to east; with `skipeven`, for every second row and column.
    template <class T>
    std::vector<std::shared_ptr<MapServerTile>> GetMapServerTiles(std::string_view mapServiceID,
                                                                  bool skipeven = false) {
        return MakeMapServerTiles(mapServiceID, skipeven ? 2 : 1, Make<MapServerTile, T>);
    }

    template <class T>
    std::vector<std::shared_ptr<IMapServerTerrainHeightTile>> GetElevationRasterTiles(std::string_view mapServiceID) {
        return MakeElevationTiles(mapServiceID, Make<OrvaneElevationRasterTile, T>);
    }

    /// Elevation tiles of the kind that reads the service's encoding.
    std::vector<std::shared_ptr<IMapServerTerrainHeightTile>> GetTerrainHeightTiles(TerrainHeightService service);

    /// Null outside the block, and before the tiles are made.
    MapServerTile* TryGetMapServerTile(int xRelative, int yRelative) const {
        return At(mapServerTiles_, xRelative, yRelative);
    }
    OrvaneElevationRasterTile* TryGetElevationRasterTile(int xRelative, int yRelative) const {
        return At(elevationTiles_, xRelative, yRelative);
    }

    const std::vector<std::shared_ptr<OrvaneElevationRasterTile>>& ElevationTiles() const { return elevationTiles_; }

    /// Drops every handler of every elevation tile. False when there are no such tiles.
    bool RemoveAnyTileEvents();

    /// The absolute rows and columns of the outermost tiles.
    int bottom = 0, left = 0, top = 0, right = 0;
    int tilesAcrossX = 1, tilesAcrossZ = 1;
    int zoomLevel = 0;
    double mapSpanAtZoomLevel = 1;

    /// The fence's world lengths, shared evenly among the tiles.
    double worldSpaceTileLengthX = 0, worldSpaceTileLengthZ = 0;
    double worldSpaceLengthX = 0, worldSpaceLengthZ = 0;
    /// World x and z of the fence's north-western corner.
    double worldSpaceLeft = 0, worldSpaceTop = 0;
    double latSouth = 0, lngWest = 0, latNorth = 0, lngEast = 0;

private:
    template <class Base>
    using Maker = std::shared_ptr<Base> (*)();

    template <class Base, class T>
    static std::shared_ptr<Base> Make() {
        return std::make_shared<T>();
    }

    template <class T>
    T* At(const std::vector<std::shared_ptr<T>>& table, int x, int y) const {
        if (table.empty() || x < 0 || x >= tilesAcrossX || y < 0 || y >= tilesAcrossZ) return nullptr;
        return table[static_cast<std::size_t>(y) * tilesAcrossX + x].get();
    }

    template <class Base>
    std::vector<std::shared_ptr<Base>> MakeTable(std::string_view mapServiceID, int step, Maker<Base> make) const;
    std::vector<std::shared_ptr<MapServerTile>> MakeMapServerTiles(std::string_view mapServiceID, int step,
                                                                   Maker<MapServerTile> make);
    std::vector<std::shared_ptr<IMapServerTerrainHeightTile>> MakeElevationTiles(std::string_view mapServiceID,
                                                                                 Maker<OrvaneElevationRasterTile> make);

    /// Row by row. Each is empty, or has an entry for every tile.
    std::vector<std::shared_ptr<MapServerTile>> mapServerTiles_;
    std::vector<std::shared_ptr<OrvaneElevationRasterTile>> elevationTiles_;
};

}  // namespace orvane::engine
