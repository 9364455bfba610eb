/// From a world point to its tile and its height. Generation asks millions of times, so the steps share this file.

#include <algorithm>

#include "engine/core/data_source/data_source.h"
#include "engine/core/orvane.h"
#include "engine/foundation/geometry/polygon.h"
#include "engine/foundation/notification_manager.h"
#include "engine/mapdata/elevation/elevation_raster_tile.h"
#include "engine/mapdata/geo/geo_fence.h"

namespace orvane::engine {
namespace {

constexpr TileQuery kTileInFence{.limitToFence = true, .relativeCoordinates = true};

/// Not a number counts as the least.
double InsideFence(double fraction) {
    // A fraction of 1 would land on the tile past the last. Of 8 tiles, 0.99999 gives 7.99992 and
    // so column 7.
    return fraction >= 1 ? 0.99999 : fraction > 0 ? fraction : 0.00001;
}

/// The floor of a value, which is first held to where an int can follow.
int FloorToIndex(double value) {
    constexpr double kLimit = 1 << 29;
    // Converting a double beyond the range of int is undefined. The limit also leaves room to add
    // the range's left and top. Not a number fails the comparison and becomes -kLimit.
    const double held = value > -kLimit ? std::min(value, kLimit) : -kLimit;
    const int whole = static_cast<int>(held);
    // The conversion cuts towards zero, so -0.25 becomes 0 and has to drop to -1, while -2 stays.
    return held < whole ? whole - 1 : whole;
}

/// The heights are those to the south-west, south-east, north-west and north-east.
float Bilinear(const std::array<float, 4>& h, double u, double v) {
    // Here u runs east and v north: heights 10, 20, 30 and 40 at u 0.25 and v 0.5 give 12.5 in the
    // south, 32.5 in the north and 22.5 between them.
    return static_cast<float>((1 - v) * ((1 - u) * h[0] + u * h[1]) + v * ((1 - u) * h[2] + u * h[3]));
}

}  // namespace

TileCoordinates OrvaneGeoFence::GetTileCoordinatesFromXYZ(Vec3 point, TileQuery query) const {
    return GetTileCoordinatesFromPctFromSWCorner((point.x - worldSpaceBottomLeft.x) / worldSpaceLengthX,
                                                 (point.z - worldSpaceBottomLeft.z) / worldSpaceLengthZ, query);
}

// Takes the tiles as equal shares of the fence, which fits when the box ends on tile edges, as
// SnapToTiles makes it.
TileCoordinates OrvaneGeoFence::GetTileCoordinatesFromPctFromSWCorner(double xPct, double zPct, TileQuery query) const {
    const MercatorTileRange& range = *tileRange;
    const double east = (query.limitToFence ? InsideFence(xPct) : xPct) * range.tilesAcrossX;
    const double north = (query.limitToFence ? InsideFence(zPct) : zPct) * range.tilesAcrossZ;
    const int column = FloorToIndex(east);
    const int rowFromSouth = FloorToIndex(north);
    // Rows are turned to count from the north: with 4 rows, a fraction of 0.3 gives 1.2, which is
    // row 1 from the south, so y is 2 and the offset 0.2.
    TileCoordinates tile{column, range.tilesAcrossZ - (rowFromSouth + 1), east - column, north - rowFromSouth};
    if (!query.relativeCoordinates) {
        tile.x += range.left;
        tile.y += range.top;
    }
    return tile;
}

[[gnu::flatten]] bool OrvaneGeoFence::TryLoadElevationDataAtPoint(Vec3& point) const {
    const TileCoordinates at = GetTileCoordinatesFromXYZ(point, kTileInFence);
    OrvaneElevationRasterTile* const tile = tileRange->TryGetElevationRasterTile(at.x, at.y);
    if (!tile) return false;
    // A tile that yields no map counts as ground at height 0 and the call succeeds, unlike a
    // missing tile.
    if (!tile->EnsureElevationMap()) {
        point.y = 0;
        return true;
    }

    const HeightGrid& grid = tile->elevationMap;
    const auto [x, y, u, v] = tile->CellAt(at.xTileOffset, at.zTileOffset);
    // Two opposite corners inside a rectangular grid put all four inside. The heights must be in
    // the order that Bilinear and TryResolveFailedSamples share. A cell that reaches past the tile
    // takes the slower way through its neighbours.
    const std::optional<std::array<float, 4>> heights =
        grid.Contains(x, y) && grid.Contains(x + 1, y + 1)
            ? std::array{tile->BlendedHeight(x, y), tile->BlendedHeight(x + 1, y), tile->BlendedHeight(x, y + 1),
                         tile->BlendedHeight(x + 1, y + 1)}
            : HeightsAtTileBorder(*tile, at);
    if (heights) point.y = Bilinear(*heights, u, v);
    return heights.has_value();
}

// Kept out of line, as the flatten on TryLoadElevationDataAtPoint would otherwise pull the border
// case into it.
[[gnu::noinline]] std::optional<std::array<float, 4>> OrvaneGeoFence::HeightsAtTileBorder(
    OrvaneElevationRasterTile& tile, const TileCoordinates& at) const {
    return TryResolveFailedSamples({GetPixelWithOffset(tile, at, {0, 0}), GetPixelWithOffset(tile, at, {1, 0}),
                                    GetPixelWithOffset(tile, at, {0, 1}), GetPixelWithOffset(tile, at, {1, 1})});
}

std::optional<float> OrvaneGeoFence::GetPixelWithOffset(OrvaneElevationRasterTile& tile, const TileCoordinates& at,
                                                        glm::ivec2 pixelOffset) const {
    auto sample = tile.GetHeightDataAtOffset(at.xTileOffset, at.zTileOffset, pixelOffset.x, pixelOffset.y);
    if (sample.sampleResult == SampleResult::SUCCESS) return sample.height;

    // The failed result tells which side the sample fell off. Only one step to a neighbour is
    // tried; after that the height counts as missing.
    const glm::ivec2 step = GetTileOffsetsForSampleResult(sample.sampleResult);
    OrvaneElevationRasterTile* const neighbour = tileRange->TryGetElevationRasterTile(at.x + step.x, at.y + step.y);
    if (!neighbour) return std::nullopt;
    // The neighbour's row or column that touches this tile.
    const double xPct = step.x == 0 ? at.xTileOffset : (step.x < 0 ? 1 : 0);
    const double yPct = step.y == 0 ? at.zTileOffset : (step.y > 0 ? 1 : 0);
    // A sample past the eastern side at zTileOffset 0.4 asks the eastern neighbour at (0, 0.4)
    // with a pixel offset of 1 in x. Past the northern side the same goes for y.
    sample =
        neighbour->GetHeightDataAtOffset(xPct, yPct, step.x > 0 ? 1 : pixelOffset.x, step.y < 0 ? 1 : pixelOffset.y);
    return sample.sampleResult == SampleResult::SUCCESS ? std::optional(sample.height) : std::nullopt;
}

std::optional<std::array<float, 4>> OrvaneGeoFence::TryResolveFailedSamples(
    const std::array<std::optional<float>, 4>& samples) {
    const auto& [southWest, southEast, northWest, northEast] = samples;
    const bool hasWest = southWest || northWest;
    const bool hasEast = southEast || northEast;
    if (!hasWest && !hasEast) return std::nullopt;
    const auto rows = [](float west, float east) { return std::array{west, east, west, east}; };
    const auto all = [&](float height) { return rows(height, height); };

    if (southWest && southEast && northWest && northEast)
        return std::array{*southWest, *southEast, *northWest, *northEast};
    // The zeros in these fallbacks are never reached, since hasWest and hasEast promise one height
    // in each pair asked.
    if (!hasWest) return all(northEast.value_or(southEast.value_or(0)));
    if (!hasEast && southWest && northWest) return std::array{*southWest, *southWest, *northWest, *northWest};
    if (!hasEast) return all(southWest.value_or(northWest.value_or(0)));
    // Each column has a height. One that is missing from the chosen row comes from the other.
    if (southWest) return rows(*southWest, southEast.value_or(northEast.value_or(0)));
    // With south-west missing, south-east 20, north-west 30 and north-east 40 the result is 30,
    // 40, 30, 40: the known 20 gives way to the chosen row.
    return rows(northWest.value_or(0), northEast.value_or(southEast.value_or(0)));
}

glm::ivec2 OrvaneGeoFence::GetTileOffsetsForSampleResult(SampleResult sampleResult) {
    // In the order of the enumeration. Rows count from the north, so the tile below is a row further.
    constexpr glm::ivec2 kSteps[] = {{0, 0}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}};
    // The index is not checked, so a new result in the enumeration needs its own step in the
    // table.
    return kSteps[static_cast<int>(sampleResult)];
}

void OrvaneGeoFence::DecodeElevationTiles() const {
    for (const auto& tile : tileRange->ElevationTiles()) tile->EnsureElevationMap();
}

void OrvaneGeoFence::DrawLinesInData(std::span<const Vec2> points, DataLayer layer, const PixelBrush& brush,
                                     float radius, bool closePolygon) const {
    // Keeps the range and its tiles alive if a listener notified below has tileRange replaced.
    const std::shared_ptr<MercatorTileRange> range = tileRange;
    if (range->ElevationTiles().empty() || !Orvane::Instance().ActiveDataSource().applySmoothing) return;
    // Four points make 3 segments, or 4 when closed, the last one back to the start. Adding on the
    // left avoids size() - 1, which would wrap for no points.
    for (std::size_t i = 0; i + (closePolygon ? 0 : 1) < points.size(); ++i) {
        std::optional<BoundedPolygon> changed;
        for (const auto& tile : range->ElevationTiles())
            if (auto area = tile->DrawLine(layer, brush, radius, points[i], points[(i + 1) % points.size()]))
                changed = std::move(area);
        // Sent after the segment has gone to every tile, at most once for each segment.
        if (changed) NotificationManager::Instance().NotifyOnHeightDataUpdated(*changed);
    }
}

}  // namespace orvane::engine
