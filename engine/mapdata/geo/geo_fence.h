#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/mapdata/elevation/terrain_height_tile.h"
#include "engine/mapdata/geo/geo_location.h"
#include "engine/mapdata/geo/mercator_tile_range.h"
#include "engine/mapdata/geo/national_grid.h"

namespace orvane::engine {

struct TileQuery {
    /// A point outside the fence counts as the nearest point inside.
    bool limitToFence = false;
    /// Count from the fence's north-western tile instead of the world's.
    bool relativeCoordinates = false;
};

/// A tile, and a place in it.
struct TileCoordinates {
    int x = 0;               ///< The column.
    int y = 0;               ///< The row, counted from the north.
    double xTileOffset = 0;  ///< 0..1, from the tile's western edge.
    double zTileOffset = 0;  ///< 0..1, from its southern edge.
};

/// An area of interest: a box of latitudes and longitudes, and the tiles that cover it.
///
/// A root fence defines world space: its box maps linearly onto metres around its centre, x east and z north.
/// A child fence covers another box in its parent's world space. A fence never moves: its fields are for reading.
class OrvaneGeoFence {
public:
    /// Without a parent the fence is a root.
    static std::shared_ptr<OrvaneGeoFence> NewWithPositionAndMeters(
        double latCenter, double lngCenter, double metersNorthToSouth, double metersEastToWest, int zoomLevel,
        std::shared_ptr<const OrvaneGeoFence> parentGeofence = nullptr);
    static std::shared_ptr<OrvaneGeoFence> NewWithBorders(
        double latNorth, double lngWest, double latSouth, double lngEast, int zoomLevel,
        std::shared_ptr<const OrvaneGeoFence> parentGeofence = nullptr);
    /// A root fence on the outer edges of the tiles that cover `fence`.
    static std::shared_ptr<OrvaneGeoFence> SnapToTiles(OrvaneGeoFence& fence);

    /// A root fence is its own parent.
    const OrvaneGeoFence& ParentGeoFence() const { return parent_ ? *parent_ : *this; }
    /// Null makes it a root. Its corners and tiles stay where they are.
    void SetParentGeoFence(std::shared_ptr<const OrvaneGeoFence> parent) { parent_ = std::move(parent); }

    // Tiles.

    /// A new range; -1 stands for the fence's own zoom level. At that level it also replaces `tileRange`.
    std::shared_ptr<MercatorTileRange> GetMercatorRange(int zoom = -1);
    Rect GetTilePlane(int xAbsolute, int yAbsolute, bool doDrawOutline = false) const;

    TileCoordinates GetTileCoordinatesFromXYZ(Vec3 point, TileQuery query = {}) const;
    TileCoordinates GetTileCoordinatesFromPctFromSWCorner(double xPct, double zPct, TileQuery query = {}) const;

    /// The map server tiles between two world points: columns from west to east, each from south to north.
    /// An entry is null where there is no tile or it is not a `T`.
    template <class T>
    std::vector<std::vector<T*>> GetTileRangeBetweenPoints(Vec3 bottomLeft, Vec3 topRight) const {
        constexpr TileQuery kInside{.limitToFence = true, .relativeCoordinates = true};
        const TileCoordinates from = GetTileCoordinatesFromXYZ(bottomLeft, kInside);
        const TileCoordinates to = GetTileCoordinatesFromXYZ(topRight, kInside);
        std::vector<std::vector<T*>> columns;
        for (int x = from.x; x <= to.x; ++x) {
            std::vector<T*>& column = columns.emplace_back();
            for (int y = from.y; y >= to.y; --y)
                column.push_back(dynamic_cast<T*>(tileRange->TryGetMapServerTile(x, y)));
        }
        return columns;
    }

    // Into world space. The altitude becomes y.

    Vec3 ConvertLatLngToXYZ(double lat, double lng, double altitude) const;
    Vec3 ConvertLatLngToXYZ(GeoLocationLatLng coordinate, double altitude) const {
        return ConvertLatLngToXYZ(coordinate.latitude, coordinate.longitude, altitude);
    }
    Vec3 ConvertLatLngToXYZ(GenericGeoLocation coordinate, double altitude) const {
        return ConvertLatLngToXYZ(coordinate.y, coordinate.x, altitude);
    }
    std::vector<Vec3> ConvertLatLngToXYZ(std::span<const GenericGeoLocation> coords, double altitude) const;
    std::vector<Vec3> ConvertBNGToXYZ(std::span<const GenericGeoLocation> coords, double altitude) const;
    static std::vector<Vec3> ConvertRawToXYZ(std::span<const GenericGeoLocation> coords, double altitude);

    // On this fence's own box.

    /// x is the longitude and y the latitude.
    GenericGeoLocation ConvertXYZToLatLng(Vec3 point) const;
    /// Despite their names these count from the centre, as world x and z do.
    double GetMetersFromWesternFence(double lng) const;
    double GetMetersFromSouthernFence(double lat) const;
    bool ContainsCoordinatesLatLng(double lat, double lng) const;
    bool ContainsCoordinatesBNG(double eastingMeters, double northingMeters) const;
    [[nodiscard]] Vec3 ClampPointInBounds(Vec3 point) const;

    /// Worked out on first use, since few runs need it.
    const NationalGridBox& NationalGrid() const;
    /// Has it worked out anew.
    void RefreshBNGValues() { nationalGrid_.reset(); }

    // Heights, from the elevation tiles of `tileRange`.

    /// Sets `point.y` to the terrain's height; outside the fence, to that of its nearest edge. False, with the point
    /// unchanged, when no height is known. Main thread only, unless `DecodeElevationTiles` has run.
    bool TryLoadElevationDataAtPoint(Vec3& point) const;
    /// Does now what the first query of each tile would.
    void DecodeElevationTiles() const;

    /// Paints a polyline of world points (x, z) into a layer of every elevation tile, and announces each changed area.
    void DrawLinesInData(std::span<const Vec2> points, DataLayer layer, const PixelBrush& brush, float radius,
                         bool closePolygon) const;

    /// Fills the gaps among the four heights around a point: south-west, south-east, north-west and north-east.
    /// Nothing when all four are missing.
    static std::optional<std::array<float, 4>> TryResolveFailedSamples(
        const std::array<std::optional<float>, 4>& samples);
    /// The steps in column and row to the tile in which a sample fell.
    static glm::ivec2 GetTileOffsetsForSampleResult(SampleResult sampleResult);

    // Presentation.

    void SetIsVisible(bool isVisible, Color fenceColor) const;
    static void SetOutlineVisibility(bool isVisible);
    /// The debug overlay keeps no outlines, so there are none to clear.
    static void ClearBorders() {}
    std::string ToString() const;
    std::string ToSimpleString() const;
    std::int32_t GetHashCode() const { return hashCode_; }

    int zoomLevel = 0;
    /// Never null.
    std::shared_ptr<MercatorTileRange> tileRange;

    double latCenter = 0, lngCenter = 0;
    double latSouth = 0, lngWest = 0, latNorth = 0, lngEast = 0;
    double latHeight = 0, lngWidth = 0;
    double metersNorthToSouth = 0, metersEastToWest = 0;

    /// Top is north and left is west.
    Vec3 worldSpaceTopLeft, worldSpaceTopRight, worldSpaceBottomRight, worldSpaceBottomLeft;
    Vec3 worldSpaceCenterOffset;
    double worldSpaceLengthX = 0, worldSpaceLengthZ = 0;

private:
    OrvaneGeoFence(int zoom, std::shared_ptr<const OrvaneGeoFence> parent);

    void SetBorders(double north, double west, double south, double east);
    void RefreshDistance();
    void CalcWorldSpace();
    void RefreshMercatorRange() { GetMercatorRange(); }
    std::optional<std::array<float, 4>> HeightsAtTileBorder(OrvaneElevationRasterTile& tile,
                                                            const TileCoordinates& at) const;
    /// One of the four heights around a place, from the neighbouring tile if need be.
    std::optional<float> GetPixelWithOffset(OrvaneElevationRasterTile& tile, const TileCoordinates& at,
                                            glm::ivec2 pixelOffset) const;

    std::shared_ptr<const OrvaneGeoFence> parent_;
    std::int32_t hashCode_;
    mutable std::optional<NationalGridBox> nationalGrid_;
};

}  // namespace orvane::engine
