/*
 * Works out which tiles cover a fence, and builds and keeps the map and elevation tiles for them.
 * `Refresh` sets the block's edges, counts and tile lengths, on which the other methods rely. Both
 * kinds of tile go through `MakeTable`, which lays them out row by row, so that a relative
 * position leads straight to its entry. Rows count southwards while world z grows northwards, so
 * vertical positions are measured down from the northern edge.
 */
#include "engine/mapdata/geo/mercator_tile_range.h"

#include <algorithm>
#include <cmath>

#include "engine/mapdata/elevation/elevation_raster_tile.h"
#include "engine/mapdata/geo/cartography.h"
#include "engine/mapdata/geo/geo_fence.h"

namespace orvane::engine {
namespace {

/// Keeps an edge that lies on a tile border from taking in the tile beyond.
constexpr double kEdgeInsetDegrees = 0.00001f;

}  // namespace

void MercatorTileRange::Refresh(const OrvaneGeoFence& mgf, int zoom) {
    // This must come first, because `inWorld` below clamps to the span it sets.
    SetZoomLevel(zoom);
    latSouth = mgf.latSouth;
    lngWest = mgf.lngWest;
    latNorth = mgf.latNorth;
    lngEast = mgf.lngEast;
    worldSpaceLengthX = mgf.worldSpaceLengthX;
    worldSpaceLengthZ = mgf.worldSpaceLengthZ;
    worldSpaceLeft = mgf.worldSpaceTopLeft.x;
    worldSpaceTop = mgf.worldSpaceTopLeft.z;

    const auto inWorld = [this](double index) {
        // The clamp comes before the cast, so an index far outside the map still fits an int.
        // `fmax` passes over a NaN, which therefore becomes 0.
        return static_cast<int>(std::fmin(std::fmax(index, 0), mapSpanAtZoomLevel - 1));
    };
    top = inWorld(Cartography::getTileY(latNorth - kEdgeInsetDegrees, lngWest, zoom));
    left = inWorld(Cartography::getTileX(latNorth, lngWest + kEdgeInsetDegrees, zoom));
    // The insets of a fence less than a few metres across pass each other.
    bottom = std::max(top, inWorld(Cartography::getTileY(latSouth + kEdgeInsetDegrees, lngEast, zoom)));
    right = std::max(left, inWorld(Cartography::getTileX(latSouth, lngEast - kEdgeInsetDegrees, zoom)));

    // Both edges belong to the block: columns 10 to 12 make three tiles, and a fence 900 long
    // gives each 300. The `max` calls above keep the counts at one or more, so the divisions below
    // have no zero divisor.
    tilesAcrossX = right - left + 1;
    tilesAcrossZ = bottom - top + 1;
    worldSpaceTileLengthX = worldSpaceLengthX / tilesAcrossX;
    worldSpaceTileLengthZ = worldSpaceLengthZ / tilesAcrossZ;
    // The old tables were laid out for the old counts, and looking them up with the new ones would
    // find the wrong tile or run past the end.
    mapServerTiles_.clear();
    elevationTiles_.clear();
}

// Changes the zoom level and the span only. Edges, counts and tiles stay as the last `Refresh`
// left them.
void MercatorTileRange::SetZoomLevel(int zoom) {
    zoomLevel = zoom;
    mapSpanAtZoomLevel = Cartography::GetMapDimensions(zoom);
}

// The rectangle starts at the tile's southern edge, hence the extra row: with the top at 1000 and
// tiles 250 long, row 0 starts at 750 and row 1 at 500.
Rect MercatorTileRange::GetTileRect(int xRelative, int yRelative) const {
    return {static_cast<float>(worldSpaceTileLengthX * xRelative + worldSpaceLeft),
            static_cast<float>(worldSpaceTop - (yRelative + 1) * worldSpaceTileLengthZ),
            static_cast<float>(worldSpaceTileLengthX), static_cast<float>(worldSpaceTileLengthZ)};
}

double MercatorTileRange::RowDriftMeters() const {
    // The middle is where even rows and true ones lie furthest apart, since they agree at both
    // ends of a snapped fence. A single row gives row 0, its northern edge, and so no drift.
    const int middleRow = tilesAcrossZ / 2;
    const double latitude = Cartography::GetTileYBottomSideToLat(top + middleRow, zoomLevel);
    // Both terms are distances south of the fence's northern edge: first where the latitude falls
    // on an even scale of degrees, then where the rectangle's edge is.
    return std::abs((latNorth - latitude) / (latNorth - latSouth) * worldSpaceLengthZ -
                    middleRow * worldSpaceTileLengthZ);
}

std::shared_ptr<OrvaneGeoFence> MercatorTileRange::GetTileGeoFence(bool isVisible,
                                                                   std::shared_ptr<const OrvaneGeoFence> parentGeoFence,
                                                                   Color fenceColor) const {
    using namespace Cartography;
    // The far edges are the near edges of the next row and column, hence the added ones.
    std::shared_ptr<OrvaneGeoFence> fence = OrvaneGeoFence::NewWithBorders(
        GetTileYBottomSideToLat(top, zoomLevel), GetTileXLeftSideToLng(left, zoomLevel),
        GetTileYBottomSideToLat(bottom + 1, zoomLevel), GetTileXLeftSideToLng(right + 1, zoomLevel), zoomLevel,
        std::move(parentGeoFence));
    fence->SetIsVisible(isVisible, fenceColor);
    return fence;
}

template <class Base>
std::vector<std::shared_ptr<Base>> MercatorTileRange::MakeTable(std::string_view mapServiceID, int step,
                                                                Maker<Base> make) const {
    // The table has room for the whole block whatever the step, and skipped tiles stay null. In a
    // block of three by three, a step of 2 fills entries 0, 2, 6 and 8.
    std::vector<std::shared_ptr<Base>> table(static_cast<std::size_t>(tilesAcrossX) * tilesAcrossZ);
    for (int y = 0; y < tilesAcrossZ; y += step) {
        for (int x = 0; x < tilesAcrossX; x += step) {
            Base& tile = *(table[static_cast<std::size_t>(y) * tilesAcrossX + x] = make());
            tile.SetMapServiceName(mapServiceID);
            tile.xAbsolute = left + x;
            tile.yAbsolute = top + y;
            tile.zoomLevel = zoomLevel;
            tile.worldSpaceRect = GetTileRect(x, y);
        }
    }
    return table;
}

std::vector<std::shared_ptr<MapServerTile>> MercatorTileRange::MakeMapServerTiles(std::string_view mapServiceID,
                                                                                  int step, Maker<MapServerTile> make) {
    // The member keeps its null entries, because lookups depend on position; the caller's copy
    // loses them. Both share the same tiles.
    std::vector<std::shared_ptr<MapServerTile>> made = mapServerTiles_ = MakeTable(mapServiceID, step, make);
    std::erase(made, nullptr);
    return made;
}

std::vector<std::shared_ptr<IMapServerTerrainHeightTile>> MercatorTileRange::MakeElevationTiles(
    std::string_view mapServiceID, Maker<OrvaneElevationRasterTile> make) {
    // A step of 1 leaves no null entries, which `RemoveAnyTileEvents` relies on when it calls
    // every tile unchecked.
    elevationTiles_ = MakeTable(mapServiceID, 1, make);
    return {elevationTiles_.begin(), elevationTiles_.end()};
}

std::vector<std::shared_ptr<IMapServerTerrainHeightTile>> MercatorTileRange::GetTerrainHeightTiles(
    TerrainHeightService service) {
    const std::string_view name = EnumName(service);
    switch (service) {
        case TerrainHeightService::MAPBOX_GLOBAL_256:
            return GetElevationRasterTiles<MapBoxElevationRasterTile_G256>(name);
        case TerrainHeightService::MAPBOX_GLOBAL_512:
            return GetElevationRasterTiles<MapBoxElevationRasterTile_G512>(name);
        default: return GetElevationRasterTiles<MapZenElevationRasterTile>(name);
    }
}

bool MercatorTileRange::RemoveAnyTileEvents() {
    for (const auto& tile : elevationTiles_) tile->WWW_RemoveEvents();
    return !elevationTiles_.empty();
}

}  // namespace orvane::engine
