/*
 * Decodes elevation pictures into height grids, mends and blurs them, and answers height samples
 * from the result. RefreshElevationMap fills the three grids in a fixed order; DrawLine then
 * paints a corridor into one of them, and GetHeightDataAtOffset mixes raw and blurred heights by
 * the mask. Grid row 0 is the southern one, while picture row 0 is the top. Both DrawLine and
 * GetHeightDataAtOffset call EnsureElevationMap before they touch a grid, since the grids stay
 * empty until first needed.
 */
#include "engine/mapdata/elevation/elevation_raster_tile.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/data_source/data_source.h"
#include "engine/core/orvane.h"
#include "engine/foundation/geometry/geometry.h"
#include "engine/foundation/geometry/polygon.h"
#include "engine/mapdata/elevation/math_helper.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "engine/scene/brushes/image_effects.h"
#include "platform/assets/image.h"
#include "platform/render/mesh_renderer.h"

namespace orvane::engine {
namespace {

constexpr int kSpikeBlockCells = 3;
constexpr float kSpikeVariances = 5;
/// Heights this far outside a corridor may still feel it.
constexpr float kCorridorMarginMeters = 5;
constexpr float kHeightCubeMeters = 30;

/// Takes the values of one block, x outer and y inner, and mends them in place. Counts the changes.
int LevelSpikes(std::vector<float>& block, float maxDiff) {
    // Mean and variance are taken once, before any value changes, so counting and replacing agree
    // on what a spike is. Eight cells at 0 and one at 90 give a mean of 10 and a variance of 900.
    // With maxDiff 5 the limit is 4500: the 90 lies 6400 away and becomes the median 0, while the
    // others lie only 100 away. A flat block has variance 0 and distance 0, so nothing in it
    // counts as a spike.
    const MathHelper::Spread spread = MathHelper::CalculateVariance(block);
    const auto isSpike = [&](float value) {
        return (value - spread.mean) * (value - spread.mean) > spread.variance * maxDiff;
    };
    const auto spikes = static_cast<int>(std::ranges::count_if(block, isSpike));
    if (spikes == 0) return 0;
    // Sorting a copy keeps the order of the block, which RemoveSpikes needs to write each value
    // back to its own cell.
    std::vector<float> sorted = block;
    std::ranges::sort(sorted);
    std::ranges::replace_if(block, isSpike, sorted[sorted.size() / 2]);
    return spikes;
}

SceneObject& MakeElevationCube(SceneObject& parent, float edgeMeters) {
    SceneObject& cube = CreatePrimitive(PrimitiveType::Cube, &parent);
    cube.SetLayer(Orvane::Instance().Layer_OrvaneEarth);
    cube.SetLocalScale(Vec3(edgeMeters));
    Material& material = cube.RequireComponent<MeshRenderer>().OwnMaterial();
    material.name = "ElevationCubeMaterial1";
    material.color = kWhite;
    return cube;
}

}  // namespace

float OrvaneElevationRasterTile::HeightOfPixel(Color32 pixel) const {
    // Red and green form the whole metres and blue the 256ths: (128, 100, 128) gives 32768 + 100 -
    // 32768 + 0.5 = 100.5. Blue is made a float before the division, or its fraction would be
    // lost.
    return static_cast<float>(pixel.r * 256 + pixel.g - 32768) + static_cast<float>(pixel.b) / 256;
}

float MapBoxElevationRasterTile::HeightOfPixel(Color32 pixel) const {
    // The three channels form one number that counts tenths of a metre from -10000: (1, 138, 136)
    // is 101000, which gives 10100 - 10000 = 100.
    return static_cast<float>((pixel.r * 65536 + pixel.g * 256 + pixel.b) * 0.1 - 10000);
}

HeightGrid OrvaneElevationRasterTile::InitializeMap(int width, int height, bool basedOnHeight) const {
    HeightGrid map(width, height);
    if (!basedOnHeight || !dataAsImage) return map;
    const Image& image = *dataAsImage;
    for (int y = 0; y < height; ++y) {
        // Turns the row over, so that y = 0 reads the bottom of the picture. The sizes may differ,
        // in which case the nearest lower pixel is repeated or skipped: with 256 picture rows and
        // 512 grid rows, y = 0 and y = 1 both read row 255.
        const int rowFromTop = image.Height() - 1 - y * image.Height() / height;
        for (int x = 0; x < width; ++x) map(x, y) = HeightOfPixel(image.At(x * image.Width() / width, rowFromTop));
    }
    return map;
}

const HeightGrid* OrvaneElevationRasterTile::RefreshElevationMap() {
    if (!dataAsImage) return nullptr;
    elevationMap = InitializeMap(dataAsImage->Width(), dataAsImage->Height(), true);
    // Must come before the blur, or a spike would be smeared over its neighbours in the blurred
    // copy.
    RemoveElevationOutliers();
    blurredElevationMap = ImageEffects::Blur(elevationMap, BlurSize(), 1);
    // The mask starts again at zero, so samples use the unblurred heights until DrawLine paints
    // it. Corridors painted before a refresh are lost.
    blurMask = InitializeMap(elevationMap.Width(), elevationMap.Height(), false);
    return &elevationMap;
}

bool OrvaneElevationRasterTile::RemoveElevationOutliers() {
    if (elevationMap.IsEmpty() || !Orvane::Instance().ActiveDataSource().applySmoothing) return false;
    const int pixelsAcross = dataAsImage ? dataAsImage->Width() : elevationMap.Width();
    // Rounds up, so that a block spans at least three picture pixels even when the grid is finer
    // than the picture: 512 cells over 256 pixels give 2 cells a pixel and blocks of 6. A grid
    // from RefreshElevationMap has one cell a pixel and blocks of 3.
    const int cellsPerPixel = (elevationMap.Width() + pixelsAcross - 1) / pixelsAcross;
    RemoveSpikes(cellsPerPixel * kSpikeBlockCells, kSpikeVariances);
    return true;
}

int OrvaneElevationRasterTile::RemoveSpikes(int gridSize, float maxDiff) {
    // Leaves unless at least one whole block fits, before memory for a block is taken.
    if (gridSize <= 0 || !elevationMap.Contains(gridSize - 1, gridSize - 1)) return 0;
    const int cells = gridSize * gridSize;
    std::vector<float> block(cells);
    int replaced = 0;
    // Only whole blocks are visited. With 256 cells across and blocks of 3, 85 blocks cover 255
    // cells, and the last row and column stay as they are.
    for (int south = 0; south + gridSize <= elevationMap.Height(); south += gridSize) {
        for (int west = 0; west + gridSize <= elevationMap.Width(); west += gridSize) {
            // Maps a block index to a cell, x outer and y inner: with gridSize 3, i = 5 is one
            // cell east and two north of the corner. Reading and writing back share it, so they
            // cannot disagree.
            const auto cell = [&](int i) -> float& { return elevationMap(west + i / gridSize, south + i % gridSize); };
            for (int i = 0; i < cells; ++i) block[i] = cell(i);
            const int spikes = LevelSpikes(block, maxDiff);
            for (int i = 0; spikes > 0 && i < cells; ++i) cell(i) = block[i];
            replaced += spikes;
        }
    }
    return replaced;
}

HeightGrid& OrvaneElevationRasterTile::GetMapForLayer(DataLayer layer) {
    if (layer == DataLayer::BLUR) return blurredElevationMap;
    return layer == DataLayer::BLUR_MASK ? blurMask : elevationMap;
}

OrvaneElevationRasterTile::Sample OrvaneElevationRasterTile::GetHeightDataAtOffset(double xPct, double yPct,
                                                                                   int pixelOffsetX, int pixelOffsetY) {
    // Without a picture this returns the defaults, which are height 0 and SUCCESS, so callers see
    // flat ground and not a miss.
    if (!EnsureElevationMap()) return {};
    const Cell cell = CellAt(xPct, yPct);
    const int x = cell.x + pixelOffsetX;
    const int y = cell.y + pixelOffsetY;
    // Sampled for its side only. BlendedHeight does no range check of its own, so it may run only
    // after SUCCESS. At xPct 0 the base cell is -1 with u_ratio 0.5: offset 0 misses on the left,
    // and offset 1 reads cell 0.
    const SampleResult result = SimpleSample(elevationMap, x, y).sampleResult;
    return {result == SampleResult::SUCCESS ? BlendedHeight(x, y) : 0, result, cell.u_ratio, cell.v_ratio};
}

OrvaneElevationRasterTile::Sample OrvaneElevationRasterTile::SimpleSample(const HeightGrid& map, int x, int y) {
    using enum SampleResult;
    // Rows go from south to north and columns from west to east, matching the bands 0 (before the
    // grid), 1 (inside) and 2 (beyond). For x = -1 and y = 2 in a 4 by 4 grid the entry is row 1,
    // column 0: LEFT.
    constexpr SampleResult kSides[3][3] = {
        {BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT}, {LEFT, SUCCESS, RIGHT}, {TOP_LEFT, TOP, TOP_RIGHT}};
    const auto band = [](int index, int size) { return index < 0 ? 0 : (index < size ? 1 : 2); };
    const SampleResult result = kSides[band(y, map.Height())][band(x, map.Width())];
    return {result == SUCCESS ? map(x, y) : 0, result};
}

int OrvaneElevationRasterTile::WorldToMapDistance(const HeightGrid& map, float dist) const {
    // Uses the width alone, so cells are taken as square. A tile 1000 m wide with 250 cells has 4
    // m cells, and 12 m becomes 3.
    return static_cast<int>(std::lrint(dist / (worldSpaceRect.width / static_cast<float>(map.Width()))));
}

IntPoint OrvaneElevationRasterTile::GetMapIndexesForWorldSpace(const HeightGrid& map, Vec2 worldSpaceCoord) const {
    const Vec2 cell =
        (worldSpaceCoord - worldSpaceRect.Min()) / worldSpaceRect.Size() * Vec2(map.Width(), map.Height());
    // The result is not clamped, so a line that begins well outside the tile keeps its direction.
    // On an axis from 100 to 300 with 50 cells, 150 falls at 12.5 and gives cell 12.
    return {static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

bool OrvaneElevationRasterTile::DrawRectangleOverlaps(std::span<const Vec2> vecs) const {
    const Rect& area = worldSpaceRect;
    const Vec3 corners[] = {
        {area.x, 0, area.y}, {area.x, 0, area.YMax()}, {area.XMax(), 0, area.YMax()}, {area.XMax(), 0, area.y}};
    for (std::size_t i = 0; i < vecs.size(); ++i)
        for (std::size_t side = 0; side < std::size(corners); ++side)
            if (Geometry::IsLinesIntersectingBasic(FromXZ(vecs[i]), FromXZ(vecs[(i + 1) % vecs.size()]), corners[side],
                                                   corners[(side + 1) % std::size(corners)]))
                return true;
    return false;
}

std::optional<BoundedPolygon> OrvaneElevationRasterTile::DrawLine(DataLayer layer, const PixelBrush& brush,
                                                                  float radius, Vec2 worldSpaceStart,
                                                                  Vec2 worldSpaceEnd) {
    // Widens the corridor on all sides by radius plus margin. For a line from (0, 0) to (100, 0)
    // with radius 10, the corners lie at x = -15 and 115 and at z = 15 and -15.
    const Vec2 along = Normalized(worldSpaceEnd - worldSpaceStart) * (radius + kCorridorMarginMeters);
    const Vec2 across(-along.y, along.x);
    const Vec2 start = worldSpaceStart - along;
    const Vec2 end = worldSpaceEnd + along;
    const std::array corners{start + across, end + across, end - across, start - across};
    if (!worldSpaceRect.Contains(start) && !worldSpaceRect.Contains(end) && !DrawRectangleOverlaps(corners))
        return std::nullopt;
    // Comes after the overlap test, so a tile that the corridor misses is not decoded. It must
    // precede the painting, since a refresh replaces the grids and clears the mask.
    if (!EnsureElevationMap()) return std::nullopt;

    HeightGrid& map = GetMapForLayer(layer);
    // Paints the line as given, without the margin. The radius is at least one cell, so a road
    // narrower than a cell still leaves a mark.
    ImageEffects::DrawLine(map, brush, GetMapIndexesForWorldSpace(map, worldSpaceStart),
                           GetMapIndexesForWorldSpace(map, worldSpaceEnd),
                           std::max(1, WorldToMapDistance(map, radius)));
    return BoundedPolygon({FromXZ(corners[0]), FromXZ(corners[1]), FromXZ(corners[2]), FromXZ(corners[3])});
}

void OrvaneElevationRasterTile::Render(const OrvaneGeoFence& mgf, Ref<SceneObject>& parentObject) {
    if (Orvane::Instance().showSceneViewGeofence) RenderAsTile(mgf, parentObject);
    if (Orvane::Instance().ActiveDataSource().includeHeightCubes) RenderAsElevationCubes(mgf, kHeightCubeMeters);
    // Set even when both options are off, because TerrainHeightParser would otherwise render the
    // tile again in its last sweep.
    SetIsRendered(true);
}

SceneObject& OrvaneElevationRasterTile::RenderAsElevationCubes(const OrvaneGeoFence& mgf, float rez) const {
    SceneObject& parent = SceneObject::Create(fmt::format("ElevationCubes_{}_{}", xAbsolute, yAbsolute));
    const Rect area = mgf.GetTilePlane(xAbsolute, yAbsolute);
    // Rounds up to cover the far edges: 100 m at 30 m steps gives 4 cubes, at 0, 30, 60 and 90. A
    // step of 0 or less gives no cubes, and the division is skipped.
    const glm::ivec2 count = rez > 0 ? glm::ivec2(glm::ceil(area.Size() / rez)) : glm::ivec2(0);
    for (int x = 0; x < count.x; ++x) {
        for (int z = 0; z < count.y; ++z) {
            Vec3 position = FromXZ(area.Min() + Vec2(x, z) * rez);
            mgf.TryLoadElevationDataAtPoint(position);
            // Only the first cube is set up in full; the later ones are copied from it and then
            // moved to their own place.
            const SceneObject* const first = parent.FirstChild();
            (first ? Instantiate(*first, &parent) : MakeElevationCube(parent, rez)).SetPosition(position);
        }
    }
    return parent;
}

}  // namespace orvane::engine
