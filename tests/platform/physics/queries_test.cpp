/*
 * Checks rays, casts and overlaps against meshes and solids whose answers can be worked out by
 * hand. Tests place colliders and query them straight away, without stepping the world, so queries
 * have to see the current state by themselves. Where no fixed answer is at hand, two queries are
 * held against each other: slanted rays against vertical probes, and overlaps with triangles
 * against those with a flat solid.
 */
#include "platform/physics/queries.h"

#include "platform/world/random.h"
#include "platform/world/scenes.h"
#include "tests/support/terrain.h"
#include "tests/support/world_test.h"

namespace orvane::test {
namespace {

using Queries = WorldTest;

// Floats near 50000 lie about 0.0039 apart, so a hit point found as origin plus direction times
// distance would miss the tolerances below.
constexpr float kProbeHeight = 50000;

std::optional<RaycastHit> Probe(float x, float z, LayerMask layers = kAllLayers) {
    return Raycast({{x, kProbeHeight, z}, kDown}, kInfinity, layers);
}

float Slope(Vec2 point) {
    return 20 + point.x / 8 - point.y / 16;
}

TEST_F(Queries, ProbesFromFarAboveAreExactAndNeverSlipThroughSeams) {
    for (int z = 0; z < 5; ++z)
        for (int x = 0; x < 5; ++x) AddMeshCollider(GridMesh(Vec2(400) + Vec2(x, z) * 33.3f, 33.3f, 9, Slope));

    // Every other probe is on a corner, an edge or a diagonal, within one mesh or between two.
    for (int z = 0; z <= 180; ++z) {
        for (int x = 0; x <= 180; ++x) {
            // A cell is 33.3 / 9 = 3.7 wide and a step is 0.925, a quarter of that, so 180 steps
            // end on the far edge at 5 * 33.3.
            const Vec2 point = Vec2(400) + Vec2(x, z) * (33.3f / 36);
            const auto hit = Probe(point.x, point.y);
            ASSERT_TRUE(hit) << ToString(point);
            ASSERT_TRUE(Near(hit->point, FromXZ(point, Slope(point)), 1e-4f));
        }
    }
    EXPECT_FALSE(Probe(399.99f, 450));
}

TEST_F(Queries, RayTellsTheNearestFrontFaceOnItsLayers) {
    const MeshCollider& ground = AddMeshCollider(GridMesh({0, 0}, 10, 2), 2);
    // The road lies 0.002 above the ground, less than one float step at the height the probe
    // starts from.
    const MeshCollider& road = AddMeshCollider(GridMesh({0, 0}, 10, 1, [](Vec2) { return 0.002f; }), 4);

    EXPECT_EQ(Probe(6, 1)->collider, &road);
    const auto hit = Probe(7, 1, LayerMask::Of(2));
    EXPECT_EQ(hit->collider, &ground);
    // A cell has two triangles and cells count along x first: x = 7 is in the second cell, which
    // holds triangles 2 and 3.
    EXPECT_EQ(hit->triangleIndex, 3);
    EXPECT_TRUE(Near(hit->normal, kUp));
    EXPECT_EQ(RaycastAll({{7, 5, 1}, kDown}).size(), 2u);
    EXPECT_FALSE(Raycast({{7, -5, 1}, kUp}));
    EXPECT_FALSE(Raycast({{7, 5, 1}, kDown}, 4.9f));
    EXPECT_FALSE(Raycast({{7, 5, 1}, Vec3(0)}));
}

TEST_F(Queries, RaysHitSolidsFromOutsideOnly) {
    // Distances include the scale of 2 and the quarter turn. The box's z size becomes 6 along x,
    // so 9 - 3 = 6. The sphere's top is at 2 * 0.5 + 2 = 3, so 9 - 3 = 6. The capsule has a radius
    // of 1 and a height of 8, which gives 9 - 1 = 8 and 9 - 4 = 5.
    const struct {
        const char* collider;
        Vec3 origin;
        Vec3 direction;
        float distance;
    } cases[] = {
        {R"("BoxCollider": {"size": [1, 2, 3]})", {9, 0, 0}, -kRight, 6},
        {R"("SphereCollider": {"radius": 1, "center": [0, 0.5, 0]})", {0, 9, 0}, kDown, 6},
        {R"("CapsuleCollider": {"radius": 0.5, "height": 4})", {0, 2, -9}, kForward, 8},
        {R"("CapsuleCollider": {"radius": 0.5, "height": 4})", {0, -9, 0}, kUp, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.collider);
        SceneObject& object =
            BuildObject(fmt::format(R"({{"scale": 2, "rotation": [0, 90, 0], "components": {{{}}}}})", c.collider));
        const auto hit = Raycast({c.origin, c.direction});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        EXPECT_TRUE(Near(hit->normal, -c.direction));
        EXPECT_FALSE(Raycast({Vec3(0), c.direction}));
        DestroyImmediate(object);
    }
}

TEST_F(Queries, SeeEveryChangeAtOnce) {
    SceneObject& parent = SceneObject::Create("Parent");
    MeshCollider& collider = AddMeshCollider(GridMesh({0, 0}, 10, 1));
    SceneObject& object = collider.Object();
    object.SetParent(&parent);
    ASSERT_TRUE(Probe(5, 5));

    parent.SetPosition({100, 3, 0});
    EXPECT_FALSE(Probe(5, 5));
    EXPECT_EQ(Probe(105, 5)->point.y, 3);
    // Mirrored in x, the mesh covers 90 to 100. Mirroring also reverses the winding, which must
    // not turn the front face down.
    object.SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(Probe(95, 5)) << "a mirrored mesh still faces up";
    object.SetLayer(3);
    EXPECT_FALSE(Probe(95, 5, LayerMask::Of(0)));
    EXPECT_TRUE(Probe(95, 5, LayerMask::Of(3)));
    parent.SetActive(false);
    EXPECT_FALSE(Probe(95, 5));
    parent.SetActive(true);
    collider.SetTrigger(true);
    EXPECT_FALSE(Probe(95, 5));
    collider.SetTrigger(false);
    EXPECT_TRUE(Probe(95, 5));
    DestroyImmediate(parent);
    EXPECT_FALSE(Probe(95, 5));
}

TEST_F(Queries, MeshColliderKeepsItsShapeUntilTheMeshIsSetAgain) {
    const auto mesh = GridMesh({0, 0}, 100, 20);
    MeshCollider& collider = AddMeshCollider(mesh);
    // Twenty cells make 21 vertices to a row, so row 10, column 10 is the vertex at (50, 50).
    constexpr int kMiddle = 10 * 21 + 10;
    float height = 0;
    for (const Vec3& moved : {Vec3(50, -1, 50), Vec3(51, 2, 50), Vec3(50, -30, 50)}) {
        // The collider shares this mesh, yet the probes below must go on finding the height from
        // before the edit, however many are made.
        mesh->SetVertex(kMiddle, moved);
        for (int often = 0; often < 300; ++often) ASSERT_EQ(Probe(50, 50)->point.y, height);
        collider.SetMesh(nullptr);
        EXPECT_FALSE(Probe(50, 50));
        collider.SetMesh(mesh);
        EXPECT_TRUE(Near(Raycast({moved + kUp * 0.1f, kDown}, 0.2f).value().point, moved));
        height = Probe(50, 50)->point.y;
    }
}

TEST_F(Queries, BrokenTrianglesAreNeverHitAndKeepTheirIndex) {
    const std::vector<Vec3> vertices{{0, 0, 0}, {0, 0, 9}, {9, 0, 0}, {NAN, 0, 0}};
    // Index 7 is out of range, vertex 3 is not a number and the last index stands alone. The one
    // good triangle is third and keeps the index 2.
    AddMeshCollider(std::make_shared<Mesh>(vertices, std::vector{0, 1, 7, 0, 1, 3, 0, 1, 2, 1}));
    AddMeshCollider(std::make_shared<Mesh>());
    EXPECT_EQ(Probe(1, 1).value().triangleIndex, 2);
}

TEST_F(Queries, SlantedRaysAgreeWithProbes) {
    AddMeshCollider(GridMesh({0, 0}, 200, 40, [](Vec2 p) { return 3 * std::sin(p.x / 15) * std::cos(p.y / 20); }));
    for (int i = 0; i < 300; ++i) {
        const Vec3 origin(RandomRange(0.0f, 200.0f), 10, RandomRange(0.0f, 200.0f));
        const Vec3 target = Probe(RandomRange(1.0f, 199.0f), RandomRange(1.0f, 199.0f))->point;
        const auto hit = Raycast({origin, target - origin});
        ASSERT_TRUE(hit);
        // A nearer hill may stop the ray before its target, but the ray must not get past it. The
        // distance is in world units although the direction is not of unit length.
        EXPECT_LE(hit->distance, glm::distance(origin, target) + 0.01f);
        EXPECT_TRUE(Near(hit->point, Probe(hit->point.x, hit->point.z)->point, 1e-3f));
    }
}

TEST_F(Queries, BoxCastsFromFarAboveLandOnSmallAndLargeTriangles) {
    for (const int cells : {1, 60}) {
        MeshCollider& ground = AddMeshCollider(GridMesh({300, 300}, 300, cells, Slope));
        for (int i = 0; i < 500; ++i) {
            const Vec3 center(RandomRange(310.0f, 590.0f), kProbeHeight, RandomRange(310.0f, 590.0f));
            const auto hit = BoxCast({center, {1, 2, 0.5f}}, kDown);
            ASSERT_TRUE(hit);
            // The slope climbs with x and falls with z, so the bottom corner at +x and -z touches
            // first; the bottom is 2 below the center.
            const Vec2 uphillCorner = XZ(center) + Vec2(1, -0.5f);
            ASSERT_NEAR(hit->distance, kProbeHeight - 2 - Slope(uphillCorner), 0.01f);

            ASSERT_TRUE(Near(hit->point, FromXZ(uphillCorner, Slope(uphillCorner)), 1e-3f));
        }
        DestroyImmediate(ground.Object());
    }
}

TEST_F(Queries, SphereCastSkipsWhatItStartsIn) {
    AddBox(Vec3(0), Vec3(1));
    const BoxCollider& wall = AddBox({0, 0, 10}, {1, 4, 2});
    AddBox({0, 0, 20}, Vec3(2));

    // The sphere passes 0.6 beside the wall's edge at x = 0.5, so it touches sqrt(1 - 0.36) = 0.8
    // before z = 9, after 8.2. The first box is also 0.6 away, which means overlap from the start,
    // and is skipped.
    const auto hit = SphereCast({{1.1f, 0, 0}, kForward}, 1);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &wall);
    EXPECT_NEAR(hit->distance, 8.2f, 2e-3f);
    EXPECT_TRUE(Near(hit->point, {0.5f, 0, 9}, 2e-3f));
    EXPECT_TRUE(Near(hit->normal, {0.6f, 0, -0.8f}, 5e-3f));
    EXPECT_EQ(SphereCastAll({{1.1f, 0, 0}, kForward}, 1).size(), 2u);
    EXPECT_FALSE(SphereCast({{1.1f, 0, 0}, kForward}, 1, 8));
}

TEST_F(Queries, OverlapsGoByShapeAndNotByBounds) {
    Collider& ramp = AddMeshCollider(GridMesh({0, 0}, 10, 1, [](Vec2 p) { return p.x; }));
    const Quat alongRamp = Euler({0, 0, 45});
    const Vec3 offRamp = alongRamp * kUp;
    // The box lies along the ramp with a half thickness of 0.05, so it touches at 0.049 and is
    // clear at 0.051.
    EXPECT_TRUE(CheckBox({Vec3(5) + offRamp * 0.049f, {2, 0.05f, 2}, alongRamp}));
    EXPECT_FALSE(CheckBox({Vec3(5) + offRamp * 0.051f, {2, 0.05f, 2}, alongRamp}));
    EXPECT_TRUE(OverlapSphere(Vec3(5) + offRamp * 1.01f, 1).empty());

    Collider& box = AddBox({5, 8, 5}, Vec3(2), 1);
    EXPECT_EQ(OverlapSphere(Vec3(5) + offRamp * 1.5f, 1.51f), (std::vector{&ramp, &box}));
    EXPECT_EQ(OverlapBox({{5, 8, 5}, Vec3(0.1f)}), std::vector{&box});
    // The bounds of the turned rod overlap the box, but its axis passes about 1.4 from the corner
    // at x = 6, z = 6.
    EXPECT_TRUE(OverlapBox({{7, 8, 7}, {3, 0.1f, 0.1f}, Euler({0, 45, 0})}, LayerMask::Of(1)).empty());
}

TEST_F(Queries, BoxOverlapOfTrianglesAgreesWithThatOfSolids) {
    AddMeshCollider(GridMesh({-1, -1}, 2, 1), 1);
    AddBox(Vec3(0), {2, 0, 2}, 2);
    int overlaps = 0;
    for (int i = 0; i < 2000; ++i) {
        const OrientedBox box{
            RandomInsideUnitSphere() * 2.5f, {1, 0.1f, 0.4f}, Euler(RandomInsideUnitSphere() * 360.0f)};
        const auto scaled = [&](float scale) { return OrientedBox{box.center, box.halfExtents * scale, box.rotation}; };
        const bool overlapsMesh = CheckBox(box, LayerMask::Of(1));
        // The box is grown or shrunk by one percent in favour of the mesh's answer, so that
        // rounding at a bare touch cannot fail the test.
        ASSERT_EQ(overlapsMesh, CheckBox(scaled(overlapsMesh ? 1.01f : 0.99f), LayerMask::Of(2))) << i;
        overlaps += overlapsMesh;
    }
    // Without this, the test could pass on misses alone.
    EXPECT_GT(overlaps, 100);
}

}  // namespace
}  // namespace orvane::test
