/*
 * Turns contour areas into a height for every cell of one grid, smooths that grid and cuts it into
 * pictures. The grid spans all source tiles together, so the smoothing runs across their borders
 * and leaves no steps there. Contours first give flat terraces; Hills then turns these into
 * slopes, with the terraces as limits. Everything is measured in cells from the north-western
 * corner of the block.
 */
#include "tools/sample_city/height_tiles.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/scene/brushes/height_grid.h"
#include "platform/assets/image.h"
#include "platform/storage/files.h"

namespace orvane::sample_city {
namespace {

/// Here its rows count from the north, like those of a picture.
using engine::HeightGrid;

constexpr int kHeightZoom = 14;
constexpr int kPictureSide = 256;
constexpr std::int64_t kHeightTileSide = kSourceSide << (kSourceZoom - kHeightZoom);
// 32768 / 256 = 128 units of the plane for one pixel. A source tile is thus 128 cells wide, half a
// height tile.
constexpr std::int64_t kCellSide = kHeightTileSide / kPictureSide;

constexpr float kContourIntervalMeters = 10;
/// Enough to turn the terraces between contours 150 m apart into a slope.
constexpr int kSlopePasses = 150;
constexpr int kRoundingPasses = 5;

// Negative when the position lies before the origin, which happens for a height tile that begins
// outside the block. Tile corners are whole numbers of cells apart, so nothing is rounded there.
int CellsFrom(std::int64_t origin, std::int64_t position) {
    return static_cast<int>((position - origin) / kCellSide);
}

/// Where a row of the plane enters and leaves the rings, from west to east.
std::vector<double> Crossings(const ClipPaths& rings, std::int64_t y) {
    std::vector<double> crossings;
    for (const ClipPath& ring : rings) {
        ClipPoint from = ring.back();
        for (const ClipPoint& to : ring) {
            // One end counts as on the row and the other must lie beyond it, so a corner exactly
            // on the row is not counted twice. Level edges never pass, which also keeps the
            // division below from dividing by zero.
            if ((from.Y <= y) != (to.Y <= y))
                crossings.push_back(
                    std::lerp(from.X, to.X, static_cast<double>(y - from.Y) / static_cast<double>(to.Y - from.Y)));
            from = to;
        }
    }
    std::ranges::sort(crossings);
    return crossings;
}

/// A contour is the area at or above its height.
void RaiseToContour(HeightGrid& terraces, ClipPoint origin, const Box& tile, const Feature& contour) {
    mvt::Value value;
    value.ParseFromString(contour.attributes.at("ele"));
    const auto height = static_cast<float>(value.int_value());
    // Rows and columns are sampled at the middle of their cells, and only inside the tile: what a
    // contour has beyond it is drawn from the neighbouring tile.
    for (std::int64_t y = tile.min.Y + kCellSide / 2; y < tile.max.Y; y += kCellSide) {
        const std::vector<double> crossings = Crossings(contour.paths, y);
        for (std::int64_t x = tile.min.X + kCellSide / 2; x < tile.max.X; x += kCellSide) {
            // Counts the crossings west of the cell; an odd number means inside. With crossings at
            // 100 and 500, the cell at 64 has passed none, the one at 192 one, and the one at 576
            // two. Holes come out right by the same count.
            const auto passed = std::ranges::lower_bound(crossings, static_cast<double>(x)) - crossings.begin();
            float& cell = terraces(CellsFrom(origin.X, x), CellsFrom(origin.Y, y));
            // Taking the higher value makes the order of the contours irrelevant.
            if (passed % 2 == 1) cell = std::max(cell, height);
        }
    }
}

/// Beyond its edge, a grid goes on as the edge is.
float Nearest(const HeightGrid& grid, int x, int y) {
    return grid(std::clamp(x, 0, grid.Width() - 1), std::clamp(y, 0, grid.Height() - 1));
}

/// Evens each cell out with its neighbours, and stores what `limit` makes of that.
template <class Limit>
void Relax(HeightGrid& heights, int passes, Limit limit) {
    HeightGrid before = heights;
    for (int pass = 0; pass < passes; ++pass) {
        // After the swap `before` holds the result of the last pass, and each cell of `heights` is
        // written anew. Reading and writing one grid would let the order of the cells shape the
        // result.
        std::swap(before, heights);
        for (int y = 0; y < heights.Height(); ++y) {
            for (int x = 0; x < heights.Width(); ++x) {
                const float around = Nearest(before, x - 1, y) + Nearest(before, x + 1, y) + Nearest(before, x, y - 1) +
                                     Nearest(before, x, y + 1);
                heights(x, y) = limit(x, y, (before(x, y) + around) / 5);
            }
        }
    }
}

/// Ground that passes through the contours and slopes evenly between them.
HeightGrid Hills(const HeightGrid& terraces) {
    HeightGrid heights = terraces;
    // A terrace at 40 m may hold ground from 40 to 50 m, so an average of 53 is stored as 50. This
    // is what keeps the slope passing through the contours.
    const auto betweenContours = [&](int x, int y, float height) {
        return std::clamp(height, terraces(x, y), terraces(x, y) + kContourIntervalMeters);
    };
    // Ignores the average and starts each cell in the middle of its range, 45 m on a terrace at
    // 40.
    Relax(heights, 1, [&](int x, int y, float) { return terraces(x, y) + kContourIntervalMeters / 2; });
    Relax(heights, kSlopePasses, betweenContours);
    // The last passes have no limits, so they can round off the creases that the clamping leaves
    // along the contours.
    Relax(heights, kRoundingPasses, [](int, int, float height) { return height; });
    return heights;
}

// Counts in steps of 1/256 m from -32768 m and spreads the number over red, green and blue. 10 m
// gives 32778 * 256, which is 128, 10, 0.
Color32 TerrariumColor(float meters) {
    const long steps = std::lround((meters + 32768.0) * 256);
    return {static_cast<std::uint8_t>(steps >> 16), static_cast<std::uint8_t>(steps >> 8),
            static_cast<std::uint8_t>(steps)};
}

Image Picture(const HeightGrid& heights, int left, int top) {
    Image picture(kPictureSide, kPictureSide);
    for (int y = 0; y < kPictureSide; ++y)
        for (int x = 0; x < kPictureSide; ++x) picture.At(x, y) = TerrariumColor(Nearest(heights, left + x, top + y));
    return picture;
}

}  // namespace

void WriteHeightTiles(const std::vector<SourceTile>& sources, const std::filesystem::path& folder) {
    ClipPaths corners;
    // Two opposite corners of each tile are enough to find the box around the whole block.
    for (const SourceTile& source : sources) corners.push_back({source.box.min, source.box.max});
    const auto [min, max] = Box::Around(corners);

    HeightGrid terraces(CellsFrom(min.X, max.X), CellsFrom(min.Y, max.Y));
    for (const SourceTile& source : sources)
        for (const Feature& contour : source.layers.at("contour")) RaiseToContour(terraces, min, source.box, contour);
    const HeightGrid heights = Hills(terraces);

    // The division rounds down, so the first tile may begin before the block does. If the block
    // starts at 16384, tile 0 starts 128 cells earlier, and Nearest fills that part with the edge
    // of the grid.
    for (std::int64_t row = min.Y / kHeightTileSide; row * kHeightTileSide < max.Y; ++row) {
        for (std::int64_t column = min.X / kHeightTileSide; column * kHeightTileSide < max.X; ++column) {
            const ClipPoint corner = Box::OfTile(column, row, kHeightTileSide).min;
            WriteFile(folder / fmt::format("terrarium/{}/{}/{}.png", kHeightZoom, column, row),
                      EncodePng(Picture(heights, CellsFrom(min.X, corner.X), CellsFrom(min.Y, corner.Y))));
        }
    }
}

}  // namespace orvane::sample_city
