/*
 * Checks the geometry beneath the terrain meshes with small shapes whose results can be worked out
 * by hand. Rings given in metres become integer clip paths at 10000 units a metre, paths form
 * shapes, and shapes are cut against each other and triangulated. Many tests compare areas instead
 * of triangles, so another valid triangulation still passes. Others pin down the exact points,
 * their order and where the grid falls, because neighbouring meshes have to meet in the same
 * vertices.
 */
#include <random>

#include <gmock/gmock.h>

#include "engine/scene/meshes/mesh_generator.h"
#include "engine/scene/shapes/terrain_shape_clipper.h"
#include "tests/engine/scene/mesh_measures.h"
#include "tests/support/world_test.h"

namespace orvane::engine {
namespace {

using namespace test;
using namespace TerrainShapeClipper;
using testing::ElementsAre;

// Passes the points on as given, with repeats, spikes and crossings, so that cleaning them up is
// left to the code under test.
Path Ring(const std::vector<Vec2>& metres, bool hole = false) {
    ClipPath ring;
    for (const Vec2& point : metres) ring.push_back(ToClipPoint(point));
    return Path(ring, hole);
}

Path Oblong(Vec2 min, Vec2 max, bool hole = false) {
    return Path(ClipRectangle(ToClipPoint(min), ToClipPoint(max)), hole);
}

// Counts a missing mesh as area 0, the expected outcome for rings that enclose nothing. It also
// checks that no triangle faces down, since such a part would be missing from the area.
float AreaOf(Shape shape) {
    const std::shared_ptr<Mesh> mesh = shape.TriangulateShapeSync();
    if (!mesh) return 0;
    EXPECT_LT(AreaFacing(*mesh, kDown), 1e-3f);
    return AreaFacing(*mesh);
}

class ShapeTest : public WorldTest {};

TEST_F(ShapeTest, AwkwardRingsCoverWhatTheyEnclose) {
    const Path square = Oblong({0, 0}, {10, 10});
    // Nested rings alternate between solid and hole, whatever their flag says: the island gives
    // 100 - 64 + 4 = 40. Holes count just where they overlap the square, so the one reaching to x
    // = 14 removes 2 by 2. The bow tie crosses itself at (5, 5) and leaves two triangles of 25,
    // and the spike adds no area to its triangle of 8.
    const struct {
        const char* name;
        std::vector<Path> rings;
        float area;
    } cases[] = {
        {"a loose courtyard", {square, Oblong({2, 2}, {4, 4})}, 96},
        {"a hole on the edge", {square, Oblong({0, 2}, {4, 4}, true)}, 92},
        {"a hole that reaches outside", {square, Oblong({8, 2}, {14, 4}, true)}, 96},
        {"an island in a hole", {square, Oblong({1, 1}, {9, 9}), Oblong({4, 4}, {6, 6})}, 40},
        {"a bow tie", {Ring({{0, 0}, {10, 10}, {10, 0}, {0, 10}})}, 50},
        {"repeated points and a spike", {Ring({{0, 0}, {0, 0}, {0, 4}, {-3, 9}, {0, 4}, {4, 0}, {0, 0}})}, 8},
        {"points on a line", {Ring({{0, 0}, {1, 1}, {2, 2}})}, 0},
        {"two points", {Ring({{0, 0}, {1, 1}})}, 0},
    };
    for (const auto& [name, rings, area] : cases) EXPECT_NEAR(AreaOf(Shape(rings, 5, name)), area, 1e-3) << name;
    EXPECT_THAT(LogLines(LogLevel::Error), ElementsAre());
}

TEST(TriangulateTest, RingsMayShareAnEdgeAndFreePointsOutsideAreDropped) {
    // The second ring covers the left half of the first and shares three sides with it, which
    // leaves the right half.
    const std::vector<std::vector<Vec2d>> rings{{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{0, 0}, {2, 0}, {2, 4}, {0, 4}}};
    // (1, 2) falls in the removed half and (9, 9) outside, so (3, 2) alone is kept. Joined to the
    // four corners it makes four triangles.
    const Triangulation right = Triangulate(rings, std::vector<Vec2d>{{1, 2}, {3, 2}, {9, 9}});
    EXPECT_THAT(right.vertices,
                testing::UnorderedElementsAre(Vec2d(2, 0), Vec2d(4, 0), Vec2d(4, 4), Vec2d(2, 4), Vec2d(3, 2)));
    EXPECT_EQ(right.triangles.size(), 4u);
    EXPECT_THROW(Triangulate(rings, std::vector<Vec2d>{{NAN, 0}}), std::invalid_argument);
}

TEST_F(ShapeTest, LaterLayersCutEarlierOnesAndSliversGo) {
    // The result comes in reverse order, with the topmost layer first. Layers that vanish keep
    // their place with no paths, so positions still match the input.
    const std::vector<Shape> cut =
        ClipPolygonLayers({Shape({Oblong({0, 0}, {20, 20})}, 5, "earth"), Shape({Oblong({3, 3}, {4, 4})}, 5, "drowned"),
                           Shape({Oblong({15, 0}, {15.0001f, 5})}, 5, "sliver"),
                           Shape({Oblong({0, 0}, {10, 20}), Oblong({0, 8}, {4, 12}, true)}, 5, "lake")},
                          5);
    ASSERT_EQ(cut.size(), 4u);
    EXPECT_EQ(cut[0].featureID, "lake");
    // The lake is 10 by 20 less the notch of 4 by 4, so 184, and the earth keeps the other 400 -
    // 184 = 216, the notch included.
    EXPECT_NEAR(AreaOf(cut[0]), 184, 1e-2);
    EXPECT_TRUE(cut[1].paths.empty());
    EXPECT_TRUE(cut[2].paths.empty());
    EXPECT_NEAR(AreaOf(cut[3]), 216, 1e-2) << "the island on the edge is earth";
    for (const Shape& shape : cut)
        for (const Path& path : shape.paths) EXPECT_LT(SignedArea(path.points), 0) << "clockwise";
}

TEST_F(ShapeTest, RandomScribblesStackWithoutGapOrOverlap) {
    // The seed is fixed and the generator's sequence is set by the standard, so a failing round
    // can be repeated. Taking the remainder avoids the library distributions, whose results may
    // differ between implementations.
    std::mt19937 random(7);
    const auto coordinate = [&] { return static_cast<float>(random() % 60); };
    for (int round = 0; round < 200; ++round) {
        std::vector<Shape> layers{Shape({Oblong({0, 0}, {60, 60})}, 5, "earth")};
        for (int layer = 0; layer < 3; ++layer) {
            std::vector<Vec2> scribble(8);
            for (Vec2& point : scribble) point = {coordinate(), coordinate()};
            layers.emplace_back(std::vector{Ring(scribble)}, 5, "scribble");
        }
        float covered = 0;
        for (const Shape& shape : ClipPolygonLayers(layers, 5)) covered += AreaOf(shape);
        // The scribbles stay inside the square of 60 by 60, so however they cross themselves and
        // each other, the layers together must cover 3600.
        ASSERT_NEAR(covered, 3600, 0.2) << "round " << round;
    }
}

TEST_F(ShapeTest, TheGridLeavesNoLongEdgeAndAnInfiniteOneAddsNothingButAxisCrossings) {
    const Path triangle = Ring({{-21, 2}, {33, 7}, {4, 48}});
    const auto gridded = ClipPolygonLayers({Shape({triangle}, 5, "a")}, 5)[0].TriangulateShapeSync();
    const std::vector<int>& indices = gridded->Triangles();
    // The diagonal of a 5 m cell is about 7.07 m, so no edge within one cell can be longer than
    // 7.1.
    for (std::size_t i = 0; i < indices.size(); i += 3)
        EXPECT_LT(glm::distance(gridded->Vertices()[indices[i]], gridded->Vertices()[indices[i + 1]]), 7.1f);

    // Three corners plus the two places where the outline crosses x = 0. The triangle lies wholly
    // above y = 0, so the other axis adds none.
    EXPECT_EQ(
        ClipPolygonLayers({Shape({triangle}, kInfinity, "a")}, kInfinity)[0].TriangulateShapeSync()->VertexCount(), 5);
}

TEST(PathTest, GridPointsAreThoseThatTheRingHolds) {
    Path comb = Ring({{-12, -7}, {-12, 23}, {-3, 23}, {1, 2}, {7, 23}, {18, 21}, {16, -8}});
    comb.DetermineInternalVerts(50000);
    ClipPath expected;
    // Scans row by row over a range wider than the ring, in steps of 5 m. The lists are compared
    // in order, so the internal points must come row by row too.
    for (std::int64_t y = -100000; y < 300000; y += 50000)
        for (std::int64_t x = -150000; x < 250000; x += 50000)
            if (comb.PointIsWithin({x, y})) expected.push_back({x, y});
    EXPECT_EQ(comb.internalVerts, expected);
    EXPECT_TRUE(comb.PointIsWithin({0, 0}));
    // Lies in the notch between the teeth of the comb, inside the bounds but outside the ring.
    EXPECT_FALSE(comb.PointIsWithin({0, 150000}));
}

TEST(PathTest, SplitsAcrossTheLongerAxis) {
    const auto wide = Oblong({0, 0}, {300, 10}).SplitInHalf(5).value_or(std::vector<Path>());
    ASSERT_EQ(wide.size(), 2u);
    // Half of 300 m at 10000 units a metre.
    EXPECT_EQ(wide[0].bounds().maxX, 1500000);
    EXPECT_EQ(wide[1].bounds().minX, 1500000);
    const auto square = Oblong({0, 0}, {10, 10}).SplitInHalf(5).value_or(std::vector<Path>());
    ASSERT_EQ(square.size(), 2u);
    // Sides of equal length are split across y.
    EXPECT_EQ(square[0].bounds().maxY, 50000);
    EXPECT_FALSE(Path().SplitInHalf(5));
}

TEST(TouchingPointsTest, AnEdgeGainsTheCornersOfOtherShapesInWalkingOrder) {
    std::vector<Shape> shapes{Shape({Ring({{9, 9}, {0, 0}, {0, 9}})}, 5, "edge"),
                              Shape({Ring({{2, 2}, {6, 6}, {6, 2}})}, 5, "corners"),
                              Shape({Ring({{6, 6}, {8, 7}, {8, 6}})}, 5, "one of them again")};
    AddTouchingPoints(shapes);
    // The edge runs from (9, 9) to (0, 0), so (6, 6) comes before (2, 2). Two shapes have a corner
    // at (6, 6), but it is inserted once.
    EXPECT_EQ(shapes[0].paths[0].points, Ring({{9, 9}, {6, 6}, {2, 2}, {0, 0}, {0, 9}}).points);
    EXPECT_EQ(shapes[1].paths[0].points.size(), 3u);
}

TEST(MeshGeneratorTest, KnifeVertsAreTheGridCrossingsOnTheWay) {
    using MeshGenerator::GetKnifeVerts;
    // The start is included and the end left out, so the segments of a ring can be joined without
    // repeating corners. (5, 5) lies on two grid lines but appears once.
    EXPECT_THAT(GetKnifeVerts({0, 0}, {10, 10}, 5), ElementsAre(Vec2d(0, 0), Vec2d(5, 5)));
    // Crossings of both directions are merged in walking order: x = 5 gives (5, 3.5), then y = 5
    // gives (8, 5). The crossing with y = 10 is the end itself and is left out.
    EXPECT_THAT(GetKnifeVerts({2, 2}, {18, 10}, 5),
                ElementsAre(Vec2d(2, 2), Vec2d(5, 3.5), Vec2d(8, 5), Vec2d(10, 6), Vec2d(15, 8.5)));
    EXPECT_THAT(GetKnifeVerts({5, 7}, {5, -9}, 5), ElementsAre(Vec2d(5, 7), Vec2d(5, 5), Vec2d(5, 0), Vec2d(5, -5)));
    EXPECT_THAT(GetKnifeVerts({1, 1}, {1, 1}, 5), ElementsAre(Vec2d(1, 1)));
    // With the extra argument the second crossing moves sideways by 0.5, from (10, 1) to (10,
    // 1.5), while the first stays on the line.
    EXPECT_THAT(GetKnifeVerts({1, 1}, {12, 1}, 5, 0.5), ElementsAre(Vec2d(1, 1), Vec2d(5, 1), Vec2d(10, 1.5)));
}

TEST(MeshGeneratorTest, SpacedVertsStopHalfASpacingShort) {
    using MeshGenerator::GetSpacedVerts;
    EXPECT_THAT(GetSpacedVerts({0, 0}, {10, 0}, 3), ElementsAre(Vec2(0, 0), Vec2(3, 0), Vec2(6, 0)));
    EXPECT_THAT(GetSpacedVerts({0, 0}, {10, 0}, 4), ElementsAre(Vec2(0, 0), Vec2(4, 0)));
    // A spacing of 0 gives the start alone instead of looping without end.
    EXPECT_THAT(GetSpacedVerts({0, 0}, {10, 0}, 0), ElementsAre(Vec2(0, 0)));
    EXPECT_THAT(GetSpacedVerts({1, 1}, {1, 1}, 3), ElementsAre(Vec2(1, 1)));
}

}  // namespace
}  // namespace orvane::engine
