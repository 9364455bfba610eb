#include "engine/foundation/geometry/geometry.h"

#include "engine/foundation/geometry/line_equation.h"
#include "engine/foundation/geometry/orvane_rect.h"
#include "engine/foundation/geometry/points.h"
#include "engine/foundation/geometry/polygon.h"
#include "platform/world/scenes.h"
#include "tests/support/world_test.h"

namespace orvane::engine {
namespace {

using test::Near;
using GeometryTest = test::WorldTest;

TEST_F(GeometryTest, PolygonBoundsAreStrictAndFollowOnlyANewOutline) {
    BoundedPolygon polygon({{0, 0, 0}, {2, 4, 2}});
    EXPECT_FALSE(polygon.BoundsIntersectXZ(BoundedPolygon({{2, 0, 0}, {3, 0, 2}})));
    EXPECT_TRUE(polygon.BoundsIntersectXZ(BoundedPolygon({{1.9f, 50, 0}, {3, 50, 2}})));
    EXPECT_FALSE(polygon.PointIsWithinBoundsXZ({2, 0, 1}));
    EXPECT_FALSE(polygon.BoundsIntersectXZ(BoundedPolygon()));

    polygon.Verts().emplace_back(8, 0, 8);
    EXPECT_TRUE(Near(polygon.Bounds().Centroid(), {1, 2, 1}));
    polygon.SetVerts(polygon.Verts());
    EXPECT_TRUE(polygon.PointIsWithinBoundsXZ({5, 0, 5}));
}

TEST_F(GeometryTest, LinesNearAnAxisSnapToIt) {
    const LineEquation level({0, 1}, {5, 1.0005f});
    const LineEquation upright({2, 0}, {2.0005f, 5});
    const LineEquation diagonal({0, 1}, {1, 2});
    EXPECT_EQ(level.SqrDistanceFromLine({9, 4}), 9);
    EXPECT_EQ(upright.SqrDistanceFromLine({4, 9}), 4);
    EXPECT_TRUE(std::isnan(upright.GetYforX(2)));
    EXPECT_FLOAT_EQ(diagonal.SqrDistanceFromLine({2, 1}), 2);
    EXPECT_EQ(diagonal.SqrDistanceFromLine({3, 4.01f}), 0);
}

TEST_F(GeometryTest, SegmentsMeet) {
    const struct {
        const char* name;
        Vec3 from, to;
        std::optional<Vec3> meeting;
    } cases[] = {
        {"crossing, at the first one's height", {0, 9, 2}, {2, 9, 0}, Vec3(1, 2, 1)},
        {"at an end", {2, 0, 2}, {5, 0, 0}, Vec3(2, 4, 2)},
        {"short of it", {0, 0, 2}, {0.9f, 0, 1.1f}, std::nullopt},
        {"parallel", {1, 0, 0}, {3, 0, 2}, std::nullopt},
        {"overlapping", {1, 0, 1}, {3, 0, 3}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Geometry::TryGetLineIntersectionPointXZ({0, 0, 0}, {2, 4, 2}, c.from, c.to), c.meeting) << c.name;
    EXPECT_EQ(Geometry::TryGetLineIntersectionPointXZ({1, 0, 1}, {2, 0, 2}, {0, 0, 0}, {3, 0, 3}, true), Vec3(0));
    EXPECT_FALSE(Geometry::TryGetLineIntersectionPointXZ({0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 0, 3}, true));
    EXPECT_TRUE(Near(PairVector3({0, 0, 0}, {0, 0, 5}).CrossY(), {-1, 0, 0}));
}

TEST_F(GeometryTest, EdgesAreTriedInOrder) {
    const Rect rect{0, 0, 10, 10};
    EXPECT_EQ(Geometry::PointNearEdge(rect, {0.2f, 0.1f}, 1), RectEdge::XMin);
    EXPECT_EQ(Geometry::PointNearEdge(rect, {5, 10.5f}, 1), RectEdge::YMax);
    EXPECT_FALSE(Geometry::PointNearEdge(rect, {1, 5}, 1));
    EXPECT_FALSE(Geometry::PointNearEdge(rect, {0, 12}, 1));
}

TEST_F(GeometryTest, PixelRectanglesAreCutAndComparedLoosely) {
    EXPECT_EQ(OrvaneRect(-4, 0, 300, 300).ConstrainToTextureSize(256, 256).area, 65025);
    EXPECT_TRUE(OrvaneRect(1.00005f, 0, 5, 5).Equals({1.0001f, 0, 5, 5}));
    EXPECT_EQ(OrvaneRect(1, 0, 9, 4).CompareTo({1, 0, 5, 5}), -1);
}

TEST_F(GeometryTest, ObjectBoundsTakeInInactiveCollidersAndScaleFromTheirCorner) {
    const SceneObject& object = BuildObject(R"({"components": {"MeshRenderer": {"mesh": "Cube"}}, "children": [
        {"active": false, "position": [3, 0, 0], "components": {"BoxCollider": {}}}]})");
    const Bounds box = Geometry::GetSceneObjectBounds(&object, 2);
    EXPECT_TRUE(Near(box.min, Vec3(-0.5f)));
    EXPECT_TRUE(Near(box.Size(), {8, 2, 2}));
    EXPECT_TRUE(Near(Geometry::GetSceneObjectBounds(nullptr).Size(), Vec3(0)));
}

}  // namespace
}  // namespace orvane::engine
