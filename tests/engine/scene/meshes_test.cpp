/*
 * Tests the mapping of textures and the tools that extrude, build, combine and flip meshes. Nearly
 * everything starts from one slab of 4 by 2, so areas and volumes are easy to work out: 8 for its
 * face, 24 for walls 3 deep. The measures from the shared header judge a mesh by what its faces
 * cover or enclose, so the order of vertices hardly matters. The tools work on objects in the
 * fixture's world, where raycasts, renderer flags and names show what else they changed.
 */
#include <gmock/gmock.h>

#include "engine/scene/geo_renderer.h"
#include "engine/scene/meshes/mesh_algorithms.h"
#include "engine/scene/meshes/mesh_objects.h"
#include "engine/scene/meshes/solid_tools.h"
#include "platform/physics/queries.h"
#include "platform/world/scenes.h"
#include "tests/engine/scene/mesh_measures.h"
#include "tests/support/world_test.h"

namespace orvane::engine {
namespace {

using namespace test;
using namespace UVNinja;
using testing::ElementsAre;

/// Clockwise seen from above.
std::vector<Vec3> FourByTwo() {
    return {{0, 0, 0}, {0, 0, 2}, {4, 0, 2}, {4, 0, 0}};
}

Mesh Slab() {
    return {FourByTwo(), {0, 1, 2, 2, 3, 0}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
}

// The methods append to the list they are given, so each call here starts with an empty one.
std::vector<Vec2> PlaneUvs(UVMethodPolyPlane method, const std::vector<Vec3>& verts, const PlaneMapping& mapping = {}) {
    std::vector<Vec2> uvs;
    AddUVSPolyPlane(method, uvs, verts, mapping);
    return uvs;
}

TEST(UVNinjaTest, WallMethods) {
    using enum UVMethodQuad;
    const std::pair<UVMethodQuad, Vec2> cases[] = {{QuadTileBased, {10, 4}},
                                                   {QuadStretchToQuadCorners, {1, 1}},
                                                   {QuadHeightAsOne, {1, 1}},
                                                   {QuadStretchWidth, {2.5f, 4}},
                                                   {QuadStretchHeight, {10, 0.4f}}};
    for (const auto& [method, far] : cases) {
        std::vector<Vec2> uvs;
        AddUVSQuad(method, uvs, 10, 4);
        // Unset must add nothing: the list keeps its four entries.
        AddUVSQuad(Unset, uvs, 10, 4);
        EXPECT_THAT(uvs, ElementsAre(far, Vec2(far.x, 0), Vec2(0, 0), Vec2(0, far.y))) << EnumName(method);
    }
}

TEST(UVNinjaTest, PlaneMethods) {
    using enum UVMethodPolyPlane;
    EXPECT_EQ(PlaneUvs(TileBased, FourByTwo())[2], Vec2(4, 2));
    EXPECT_EQ(PlaneUvs(StretchToCorners, FourByTwo()), Slab().Uvs());
    // An outline without depth would divide by zero; its v has to be 0.
    EXPECT_THAT(PlaneUvs(StretchToCorners, {{0, 0, 3}, {4, 0, 3}}), ElementsAre(Vec2(0, 0), Vec2(1, 0)));
    // The bounds are x, z, width and depth. The corner (4, 2) lies at (14, 22) in the world, which
    // gives (14 - 10) / 8 = 0.5 and (22 - 18) / 16 = 0.25.
    EXPECT_EQ(PlaneUvs(ImageOverlay, FourByTwo(), {.worldPos = {10, 0, 20}, .bounds = {10, 18, 8, 16}})[2],
              Vec2(0.5f, 0.25f));
    // The turn is made about the middle (2, 1): the corner (4, 2) is (2, 1) away from it, which
    // turns into (-1, 2) and ends at (1, 3).
    EXPECT_TRUE(Near(FromXZ(PlaneUvs(HeightDominantAtAngle, FourByTwo(), {.uvAngleDeg = 90})[2]), {1, 0, 3}));
}

TEST(UVNinjaTest, TheTextureFollowsTheLongestRunOfTheOutline) {
    // Its longest single edge runs north, but three edges that hardly turn run further to the north-east.
    const std::vector<Vec3> outline{{0, 0, 0}, {4, 0, 4.1f}, {8, 0, 8.1f}, {12, 0, 12}, {12, 0, 0}};
    const auto uvs = PlaneUvs(UVMethodPolyPlane::LongestEdgeTileBased, {{0, 0, 0}, {3, 0, 3}}, {.polyVerts = outline});
    // Both points lie along that run, so u stays the same and v grows by their full distance.
    EXPECT_NEAR(uvs[0].x, uvs[1].x, 1e-4);
    EXPECT_NEAR(std::abs(uvs[0].y - uvs[1].y), 3 * std::sqrt(2.0f), 1e-4);
}

class MeshToolsTest : public WorldTest {
protected:
    static SceneObject& NewSlab() { return *MiscTools::MakeSceneObject(Slab(), "slab"); }

    // The vertices are padded up to the count, but the triangles use just the first four. A child
    // can thus be heavy without more faces; fewer than four would leave indices without a vertex.
    static SceneObject& AddChild(SceneObject& group, int vertexCount, std::shared_ptr<Material> material = nullptr) {
        SceneObject& child = SceneObject::Create("child", &group);
        std::vector<Vec3> vertices = FourByTwo();
        vertices.resize(vertexCount);
        MiscTools::AttachMesh(child, std::make_shared<Mesh>(vertices, Slab().Triangles()),
                              {.materials = {std::move(material)}, .addCollider = false});
        return child;
    }
};

TEST_F(MeshToolsTest, WallsHangFromTheirParentAndCanReachFurtherDown) {
    SceneObject& roof = NewSlab();
    // Moved after it was built, so the raycasts show whether the walls follow the roof's place in
    // the world.
    roof.SetPosition({100, 10, 0});
    const SceneObject* sides =
        MeshAlgorithms::ExtrudeSides(FourByTwo(), kDown * 3.0f, {.parent = &roof, .mergeObject = &roof});
    EXPECT_NEAR(VolumeWithinWalls(MeshOf(*sides)), 24, 1e-4);
    // A miss yields a default hit instead of an exception, and the check then fails on its
    // numbers.
    EXPECT_NEAR(Raycast({{90, 8, 1}, kRight}).value_or(RaycastHit()).point.x, 100, 1e-3);
    // The roof is at 10 and the walls go 3 down, so the underside is met at 7.
    EXPECT_NEAR(Raycast({{101, 0, 1}, kUp}).value_or(RaycastHit()).point.y, 7, 1e-3) << "the underside collides";

    // A copy, so extending it leaves the object's own mesh alone. The level is in the mesh's own
    // coordinates: walls from 0 to -5 enclose 4 * 2 * 5 = 40.
    Mesh walls = MeshOf(*sides);
    MeshAlgorithms::ExtendWallsDownTo(walls, -5);
    EXPECT_NEAR(VolumeWithinWalls(walls), 40, 1e-4);
    // The bottom was at v = 0 for a depth of 3; 2 more continue the texture to -2 instead of
    // stretching it.
    EXPECT_NEAR(walls.Uvs()[1].y, -2, 1e-4) << "the storeys stay where they were";

    EXPECT_FALSE(MeshAlgorithms::ExtrudeSides({}, kDown));
    EXPECT_FALSE(MeshAlgorithms::CreateOppositeFace(SceneObject::Create("bare"), kDown));
}

TEST_F(MeshToolsTest, TheFactoryRefusesBrokenListsAndCanCentreTheMeshOnAChild) {
    // One index is no whole triangle, and index 9 points past the four vertices. Both are refused,
    // but the log tells of it once, and no object may be left behind.
    EXPECT_FALSE(MiscTools::MakeSceneObject({FourByTwo(), {0}}, "short"));
    EXPECT_FALSE(MiscTools::MakeSceneObject({FourByTwo(), {0, 1, 9}}, "stray"));
    EXPECT_EQ(Logged("MakeSceneObject"), 1);
    EXPECT_TRUE(RootObjects().empty());

    const SceneObject* object =
        MiscTools::MakeSceneObject(Slab(), "outer", {.pivotAdjustment = kUp, .layer = 4, .meshChildName = "inner"});
    EXPECT_FALSE(object->GetComponent<MeshRenderer>());
    EXPECT_EQ(object->FindChild("inner")->Layer(), 4);
    // The slab's own middle is (2, 0, 1). It is first moved to the child's origin and then shifted
    // by the adjustment.
    EXPECT_TRUE(Near(MeshOf(*object->FindChild("inner")).GetBounds().Center(), kUp));
    EXPECT_GT(AreaFacing(MeshOf(MiscTools::Test_MakeSceneObject())), 0.7f);
}

TEST_F(MeshToolsTest, CombiningHidesOnlyWhatItTook) {
    SceneObject& group = SceneObject::Create("trees");
    group.SetPosition({50, 0, 0});
    group.SetStatic(true);
    // The first two make a combined mesh of 60000 vertices. The third is too large to be taken and
    // stays visible, and the last would bring the first mesh to 90000, so it gets one of its own.
    for (const int vertexCount : {30000, 30000, 70000, 30000}) AddChild(group, vertexCount);
    const auto leaves = MakeMaterial(kBlack);
    AddChild(*group.FirstChild(), 4, leaves);
    SceneObject& moving = SceneObject::Create("not static");
    AddChild(moving, 4);

    GeoRenderer renderer;
    // The empty entry has to be skipped, and the group that is not static has to keep its single
    // child.
    renderer.combinableMeshParents = {nullptr, group, moving};
    renderer.OptimizeMeshCombines();

    std::vector<std::pair<std::string, int>> shown;
    for (const MeshRenderer* each : group.GetComponentsInChildren<MeshRenderer>())
        if (each->IsEnabled()) shown.emplace_back(each->Object().Name(), each->GetMesh()->VertexCount());
    using testing::Pair;
    EXPECT_THAT(shown, ElementsAre(Pair("child", 70000), Pair("trees_MeshCombine_0", 60000),
                                   Pair("trees_MeshCombine_1", 4), Pair("trees_MeshCombine_2", 30000)));
    // The grandchild has another material, so it must not be merged with the others. The combined
    // mesh also has to stay in place: the group's 50 plus the slab's middle at 2.
    const auto& crowns = group.FindChild("trees_MeshCombine_1")->RequireComponent<MeshRenderer>();
    EXPECT_EQ(crowns.GetMaterial(), leaves);
    EXPECT_TRUE(Near(crowns.WorldBounds().Center(), {52, 0, 1}));
    EXPECT_EQ(moving.ChildCount(), 1);
}

TEST_F(MeshToolsTest, ChildrenPastTheStepBudgetStayVisible) {
    SceneObject& group = SceneObject::Create("group");
    const MeshRenderer& model = AddChild(group, 4).RequireComponent<MeshRenderer>();
    // With the model this makes 100000 children, so the late one is the first past the budget. It
    // was not combined, and hiding it would make it vanish.
    for (int i = 1; i < 100000; ++i) SceneObject::Create("empty", &group).AddComponent<MeshRenderer>();
    const MeshRenderer& late = AddChild(group, 4).RequireComponent<MeshRenderer>();
    ASSERT_TRUE(MiscTools::CombineChildrenIntoMeshRenderer(group, "combined"));
    EXPECT_FALSE(model.IsEnabled());
    EXPECT_TRUE(late.IsEnabled());
}

TEST_F(MeshToolsTest, CombiningKeepsSubMeshesAndNeedsAFirstChildThatShows) {
    SceneObject& group = SceneObject::Create("group");
    for (const int subMeshes : {2, 3}) {
        Mesh& mesh = *AddChild(group, 4).RequireComponent<MeshRenderer>().GetMesh();
        // Setting sub-mesh 0 replaces the slab's two triangles, so each sub-mesh holds exactly
        // one.
        for (int i = 0; i < subMeshes; ++i) mesh.SetTriangles({0, 1, 2}, i);
        EXPECT_EQ(MiscTools::CopySubMesh(mesh, 1).TriangleCount(), 1);
    }
    const auto combined = MiscTools::CombineChildMeshesToList(group);
    ASSERT_EQ(combined.size(), 1u);
    EXPECT_EQ(combined[0].mesh->SubMeshCount(), 2);
    // The first child sets the number of sub-meshes. Two children with two triangles each make 4,
    // and the third sub-mesh of the second child is left out with a log line.
    EXPECT_EQ(combined[0].mesh->TriangleCount(), 4);
    EXPECT_EQ(Logged("unless all child objects have the same mesh"), 1);

    SceneObject& holder = SceneObject::Create("holder");
    group.SetParent(&holder);
    // The holder's first child is the group, which has no renderer of its own to take a material
    // from.
    EXPECT_FALSE(MiscTools::CombineChildrenIntoMeshRenderer(holder, "none"));
}

TEST_F(MeshToolsTest, AGroupWithLevelsOfDetailIsNotCombinedAndGoesOnSwitching) {
    SceneObject& camera = BuildObject(R"({"components": {"Camera": {}}})");
    const SceneObject& group = BuildObject(R"({"children": [{
        "name": "fine", "children": [{"name": "coarse", "components": {"MeshRenderer": {"mesh": "cube"}}}],
        "components": {"MeshRenderer": {"mesh": "sphere"}, "LodGroup": {"levels": [
            {"distance": 10, "renderers": ["@fine"]}, {"distance": 100, "renderers": ["@coarse"]}]}}}]})");
    EXPECT_FALSE(MiscTools::CombineChildrenIntoMeshRenderer(group, "none"));

    // One distance within each level and one past the last. The coarse object is a child of the
    // fine one, so hiding the fine one may switch off its renderer but not the object.
    for (const auto& [away, expected] : {std::pair{5, "fine"}, {50, "coarse"}, {500, ""}}) {
        camera.SetPosition({away, 0, 0});
        StepFrames();
        std::string shown;
        for (const MeshRenderer* renderer : group.GetComponentsInChildren<MeshRenderer>())
            if (renderer->IsEnabled()) shown += renderer->Object().Name();
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(MeshToolsTest, EveryWayOfExtrudingEnclosesTheSameVolume) {
    const MiscTools::Extrusion down{.offset = kDown * 3.0f};
    SceneObject& solid = NewSlab();
    MiscTools::ExtrudePlane(solid, down);
    EXPECT_NEAR(AreaFacing(MeshOf(solid), kDown), 8, 1e-4);
    // Top and bottom have 4 vertices each and the four walls 4 each, unshared: 8 + 16 = 24.
    EXPECT_EQ(MeshOf(solid).VertexCount(), 24);

    SceneObject& far = NewSlab();
    far.SetPosition({100, 0, 0});
    MiscTools::MakeSidesForPlaneIndividually(far, down, true);
    const SceneObject& sides = *FindObject("sides");
    // The collider must be in the world's place: 100 plus the slab's middle at 2, and halfway down
    // the depth of 3.
    EXPECT_TRUE(Near(sides.RequireComponent<MeshCollider>().GetBounds().Center(), {102, -1.5f, 1}, 0.01f));

    // Level faces add nothing to this measure, so a closed solid can be compared with bare walls.
    for (const SceneObject* walls : std::vector<const SceneObject*>{
             &solid, &sides, MiscTools::MakeSidesForPlane(NewSlab(), down).FindChild("side"),
             &MiscTools::MakeSidesForPlane_OLD(NewSlab(), down.offset, 0)})
        EXPECT_NEAR(VolumeWithinWalls(MeshOf(*walls)), 24, 1e-3) << walls->Name();
    EXPECT_ANY_THROW(MiscTools::ExtrudePlane(SceneObject::Create("bare"), down));
}

TEST_F(MeshToolsTest, FlippingTurnsTheFacesAndTheTangentsHandedness) {
    SceneObject& slab = NewSlab();
    // Both meshes are copies, since the flip changes the slab's mesh; this one keeps the state
    // before it.
    Mesh upwards = MeshOf(slab);
    MiscTools::FlipTriWinding(slab);
    Mesh downwards = MeshOf(slab);
    EXPECT_NEAR(AreaFacing(downwards, kDown), 8, 1e-4);
    MiscTools::RecalculateTangents(upwards);
    MiscTools::RecalculateTangents(downwards);
    // The texture coordinates are the same in both, so the tangent still points along x. The
    // normal alone has turned, which reverses the sign of w.
    EXPECT_EQ(upwards.Tangents()[0], Vec4(1, 0, 0, -1));
    EXPECT_EQ(downwards.Tangents()[0], Vec4(1, 0, 0, 1));
}

}  // namespace
}  // namespace orvane::engine
