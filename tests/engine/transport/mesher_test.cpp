/*
 * Roads are laid, RunTransportPass builds their meshes, and rays cast at the result tell how many
 * road objects a point meets, in which order and at what height. The sampling tests take many
 * random points around a joint or along an arc, since a single gap or double cover is enough to
 * fail. Other tests skip the pass and call one stage directly: corner finding, the clip layer, the
 * mesh constructor or the terrain modifier. Objects are looked up by the tile's id, then the kind
 * with its layer, then a number.
 */
#include "engine/core/data_source/data_source.h"
#include "engine/transport/ground/ground_probes.h"
#include "engine/transport/ground/terrain_mesh_modifier.h"
#include "engine/transport/mesh/road_clip_layer.h"
#include "engine/transport/mesh/road_geometry.h"
#include "engine/transport/mesh/road_mesh_generator.h"
#include "platform/assets/mesh.h"
#include "platform/physics/queries.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world/random.h"
#include "tests/support/road_test.h"

namespace orvane::engine {
namespace {

using testing::ElementsAre;

class MesherTest : public RoadTest {
protected:
    /// The road objects that a ray meets, nearest first, by name without the tile's id.
    static std::vector<std::string> RoadsAlong(Vec3 from, Vec3 direction) {
        std::vector<std::string> names;
        // The prefix is cut off by the length of the middle tile's id without being compared, so
        // the names suit roads of that tile. Tests at a tile border look at the number of hits
        // alone.
        for (const RaycastHit& hit :
             RaycastAll({from, direction}, kInfinity, Orvane::Instance().LayerMask_OrvaneTransportNetwork))
            names.push_back(hit.Object().Name().substr(Tile().GetTileID().size()));
        return names;
    }
    static std::vector<std::string> RoadsAt(Vec2 point) { return RoadsAlong(FromXZ(point, 100), kDown); }

    // A name that the tile does not have makes at() throw, which fails the test at that point.
    static OrvaneRenderTerrainRoad& RoadObject(const std::string& name) {
        return *Tile().RealRoads.at(Tile().GetTileID() + name);
    }

    // The ground climbs 1 m in 8 along x, with waves of up to 1 m either way, so a flat road
    // triangle cannot follow it exactly.
    static float Bumps(Vec2 point) { return 20 + point.x / 8 + std::sin(point.x / 4) * std::cos(point.y / 3); }
};

TEST_F(MesherTest, CornersLieWhereTheRoadEdgesMeet) {
    const std::pair<std::vector<Vec2>, std::vector<Vec2>> cases[] = {
        {{{0, 20}}, {{3, 0}, {-3, 0}}},
        {{{0, -20}, {0, 20}}, {{3, 0}, {-3, 0}}},
        {{{20, 0}, {0, 20}}, {{3, 3}, {-3, -3}}},
        {{{20, 0}, {-20, 0}, {0, 20}}, {{-3, 3}, {3, 3}, {0, -3}}},
        // Side by side the edges never meet, and the corners stay at half the width.
        {{{0, 20}, {0, 30}}, {{3, 0}, {3, 0}}},
    };
    // Corners come back as absolute positions, so the ends are shifted by 100 m and the results
    // are shifted back before they are compared.
    Node& centre = Graph().NewNode({100, 0, 100});
    for (const auto& [ends, expected] : cases) {
        std::vector<Arc*> arcs;
        for (const Vec2& end : ends) arcs.push_back(&Graph().NewArc(centre, Graph().NewNode(FromXZ(end + 100.0f))));
        // With a width of 6 the edges run 3 m from the centre lines. For arcs towards +x and +y
        // the inner edges x = 3 and y = 3 meet at (3, 3), the outer ones at (-3, -3). A lone arc
        // yields two corners, one per side; the other cases yield one per arc.
        const std::vector<Vec2> corners = GetSurroundingPoints(SortNeighbours(centre, arcs), centre, 6);
        // A mismatch has to stop the test here, as the loop below indexes both lists.
        ASSERT_EQ(corners.size(), expected.size());
        for (std::size_t i = 0; i < corners.size(); ++i)
            EXPECT_TRUE(test::Near(FromXZ(corners[i] - 100.0f), FromXZ(expected[i]), 1e-3f)) << ends.size();
    }
}

TEST_F(MesherTest, EveryPointOfAStreetGridIsPavedOnce) {
    Road({{-40, 0}, {0, 0}, {30, 0}, {60, 0}}, "major_road");
    Road({{0, -40}, {0, 0}, {0, 30}, {0, 60}});
    Road({{-40, 30}, {0, 30}, {30, 30}, {30, 0}});
    RunTransportPass();

    for (const Arc* arc : Graph().Arcs()) {
        // An offset of 3.4 m stays 10 cm inside the 3.5 m edge, so no point falls on the rim.
        for (int i = 0; i < 100; ++i) {
            const Vec3 point = Lerp(arc->LeftNode->WorldPos, arc->RightNode->WorldPos, RandomValue()) +
                               arc->CenterToEdgeDirection * RandomRange(-3.4f, 3.4f);
            EXPECT_EQ(RoadsAt(XZ(point)).size(), 1) << ToString(point);
        }
    }
    // The major road reaches 4 m from its centre line and cuts the minor one off there. Where
    // roads of one kind cross, the paving goes to a separate intersections mesh.
    EXPECT_THAT(RoadsAt({1, 3.9f}), ElementsAre("major_road0_0"));
    EXPECT_THAT(RoadsAt({1, 4.1f}), ElementsAre("minor_road0_0"));
    EXPECT_THAT(RoadsAt({1, 30.5f}), ElementsAre("minor_road0_intersections_0"));
    EXPECT_THAT(RoadsAt({3.6f, 15}), ElementsAre());

    const auto materialOf = [](const std::string& name) {
        return RoadObject(name).Object().RequireComponent<MeshRenderer>().GetMaterial();
    };
    EXPECT_EQ(materialOf("minor_road0_0"), StyleOf("minor_road").TopMaterial[0].mainMaterial);
    EXPECT_EQ(materialOf("minor_road0_intersections_0"), StyleOf("minor_road").IntersectionMaterial[0].mainMaterial);
    EXPECT_EQ(RoadObject("minor_road0_0").Object().Parent()->Name(), "roads-minor_road");
    EXPECT_EQ(Tile().transportFurnitureParents.size(), 2);
}

TEST_F(MesherTest, CarriagewaysThatOverlapArePavedOnceAndFollowTheGround) {
    AddTerrain({0, 0}, 24, [](Vec2 point) { return 20 + 3 * std::cos(point.x / 20); });
    Road({{-50, 0}, {50, 0}});
    Road({{-50, 4}, {10, 3}, {50, 5}});
    Road({{10, 3}, {10, 40}});
    RunTransportPass();

    for (int i = 0; i < 1000; ++i) {
        // The first road covers the band from z = -3.5. The second comes closest at x = 10, where
        // it lies at z = 3 and still reaches 6.5, so this band is paved throughout. Stopping 1 m
        // short of the ends keeps the points off the rim.
        const Vec2 point(RandomRange(-49.0f, 49.0f), RandomRange(-3.4f, 6.4f));
        ASSERT_EQ(RoadsAt(point).size(), 1) << ToString(point);
        const float overGround =
            Raycast({FromXZ(point, 100), kDown}).value().point.y - MiscTools::GetYHeightOfGroundAt(FromXZ(point));
        ASSERT_NEAR(overGround, Graph().Arcs().front()->Offset(), 0.08f) << ToString(point);
    }
}

TEST_F(MesherTest, ARoadThatBendsAtATileBorderOrLeavesALiftedLayerHasNoGapAndNoOverlap) {
    const Vec2 crossing(Border(), 0);
    Road({crossing - Vec2(20, 10), crossing});
    Road({crossing + Vec2(0, 0.06f), crossing + Vec2(20, 25)}, "minor_road", Structure::Ground, 1);
    const Vec2 bend(5, 60);
    Road({{0, 0}, {0, 25}});
    Road({{0, 0}, bend, {30, 80}});
    // Index 2 is the arc to the bend, after the border road and the short street. It leaves only
    // 4.8 degrees from that street and is therefore on layer 1; otherwise the joint at the bend
    // would not test a lifted layer.
    ASSERT_EQ(Graph().Arcs()[2]->MeshLayer(), 1);
    RunTransportPass();

    for (const Vec2& joint : {crossing, bend}) {
        for (int i = 0; i < 2000; ++i) {
            // The disc of 3.3 m lies within the half width of 3.5 m, so it should be paved on both
            // sides of the joint.
            const Vec2 point = joint + XZ(RandomInsideUnitSphere()) * 3.3f;
            ASSERT_EQ(RoadsAt(point).size(), 1) << ToString(point);
        }
    }
}

TEST_F(MesherTest, AwkwardJointsLeaveNoWedgeOpen) {
    const Vec2 borderFork(Border(), 0);
    Road({borderFork + Vec2(-10, 20), borderFork});
    // The two arms leave the border only about 8 degrees apart, while the first tile's road
    // arrives from across it.
    Road({borderFork + Vec2(3, 20), borderFork, borderFork + Vec2(6, 20)}, "minor_road", Structure::Ground, 1);
    const Vec2 mismatch(Border(), 60);
    Road({mismatch - Vec2(20, 10), mismatch});
    // The two ends miss each other by 0.8 m across the border.
    Road({mismatch + Vec2(0, 0.8f), mismatch + Vec2(20, 11)}, "minor_road", Structure::Ground, 1);
    // A small roundabout, whose arcs are shorter than the road is wide.
    const Vec2 entry(0, 0);
    Road({{-7, -10.9f}, entry});
    // The pieces are 0.8 to 2.7 m long against a width of 7 m, so neighbouring joints crowd into
    // each other.
    Road({{-3.9f, 6.7f}, {-3.3f, 4.1f}, {-2, 1.8f}, entry, {1.8f, -0.8f}, {2.5f, -1.1f}, {5.2f, -1.5f}, {7.8f, -1}});
    RunTransportPass();

    // Only a gap fails here; a point that is paved twice is accepted at these joints.
    for (const Vec2& joint : {borderFork, mismatch, entry})
        for (int i = 0; i < 1000; ++i)
            ASSERT_FALSE(RoadsAt(joint + XZ(RandomInsideUnitSphere()) * 2.6f).empty()) << ToString(joint);
}

TEST_F(MesherTest, WithoutClippingRoadsOverlapInTheirOrder) {
    Orvane::Instance().TerrainTheme->RoadTerrain->enableRoadClipping = false;
    Road({{0, -40}, {0, 0}, {0, 40}});
    Road({{-40, 0}, {0, 0}, {40, 0}}, "major_road");
    RunTransportPass();
    // A ray from above meets the higher surface first, so the major road lies on top.
    EXPECT_THAT(RoadsAt({1, 1}), ElementsAre("major_road0_0", "minor_road0_0"));
}

TEST_F(MesherTest, OutlinesThatOverlapOrCrossThemselvesStillCover) {
    RoadClipLayer layer;
    // The two squares wind in opposite directions, so their overlap from x = 5 to 10 would cancel
    // out if windings were simply added up. The third outline crosses itself at (10, 5) and forms
    // two triangles that touch there.
    layer.PushPoly(std::vector<Vec2>{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 1);
    layer.PushPoly(std::vector<Vec2>{{5, 0}, {15, 0}, {15, 10}, {5, 10}}, 1);
    layer.PushPoly(std::vector<Vec2>{{0, 0}, {20, 10}, {20, 0}, {0, 10}}, 1);
    // A frame whose opening leaves 4 m of the strip.
    const ClipPaths opening{ClipRectangle(ToClipPoint(Vec2(24, 2)), ToClipPoint(Vec2(28, 8)))};
    layer.AddPolyTree(RoadClipLayer::Uncovered(std::vector<Vec2>{{22, 0}, {22, 10}, {32, 10}, {32, 0}}, opening), 1);
    const std::vector<Vec2> strip{{0, 4}, {0, 6}, {30, 6}, {30, 4}};
    // Holes wind the other way from outer rings and so subtract themselves from the sum. The area
    // is in square clip units, hence the two divisions.
    const auto uncoveredArea = [&] {
        double area = 0;
        for (const ClipPath& ring : Contours(RoadClipLayer::Uncovered(strip, layer.GetCompiledLayer({0, 4, 30, 2}))))
            area += SignedArea(ring);
        return area / kClipUnitsPerMeter / kClipUnitsPerMeter;
    };
    EXPECT_NEAR(uncoveredArea(), 60, 1e-3) << "a layer does not clip itself";
    // What has been pushed takes effect from the next layer on; until here the whole strip of 30 m
    // by 2 m was open.
    layer.NextLayer();
    // The squares and the right-hand triangle cover x = 0 to 20, and the frame covers the strip
    // from 22 on except for its opening from 24 to 28. That leaves 2 m and 4 m of a strip 2 m
    // wide.
    EXPECT_NEAR(uncoveredArea(), 2 * (2 + 4), 1e-3);
}

TEST_F(MesherTest, FansOfOneMeshFromTwoLayersBothStayAlsoAfterARedraw) {
    // The path's layer never meets the first junction, and the street's layer never the second.
    Road({{-40, 0}, {0, 0}});
    for (const float z : {0.0f, 60.0f}) {
        Road({{0, z - 20}, {0, z}, {0, z + 20}}, "path");
        Road({{0, z}, {20, z}}, "path");
    }
    RunTransportPass();
    EXPECT_THAT(RoadsAt({0.5f, 0}), ElementsAre("path0_intersections_0"));
    EXPECT_THAT(RoadsAt({0.5f, 60}), ElementsAre("path0_intersections_1"));

    GroundSurface ground;
    // These references turn false once their object is destroyed, which tells a replaced mesh from
    // one that was left alone.
    const Ref<OrvaneRenderTerrainRoad> street = RoadObject("minor_road0_0");
    const Ref<OrvaneRenderTerrainRoad> path = RoadObject("path0_0");
    const Ref<SceneObject> lamp = SceneObject::Create("lamp", &path->Object());
    Graph().Draw(ground);
    EXPECT_TRUE(path) << "nothing has moved";

    // This node belongs to paths alone. The street's object has to survive, while the path's is
    // replaced and its child, the lamp, moves to the new one.
    Graph().movedNodes = {&NodeAt({20, 60})};
    Graph().Draw(ground);
    EXPECT_FALSE(path);
    EXPECT_TRUE(street);
    EXPECT_EQ(lamp->Parent(), &RoadObject("path0_0").Object());
    Graph().movedNodes = {&NodeAt({-40, 0})};
    Graph().Draw(ground);
    // Only the street moved in the last redraw, yet the path's fans must remain at both junctions.
    // Both points now meet the same name, number 0.
    for (const float z : {0.0f, 60.0f}) EXPECT_THAT(RoadsAt({0.5f, z}), ElementsAre("path0_intersections_0")) << z;
}

TEST_F(MesherTest, ABridgeHasADeckAnUndersideAndWallsThatFaceOut) {
    Road({{-60, 0}, {-40, 0}});
    Road({{-40, 0}, {40, 0}}, "minor_road", Structure::Bridge);
    Road({{40, 0}, {60, 0}});
    RunTransportPass();

    // The first arc is a ground road of the bridge's kind, so its offset also applies on top of
    // the 4 m.
    const float deck = 4 + Graph().Arcs().front()->Offset();
    EXPECT_NEAR(Raycast({{0.5f, 50, 1}, kDown}).value().point.y, deck, 1e-3f);
    EXPECT_NEAR(Raycast({{0.5f, 1, 1}, kUp}).value().point.y, deck - 0.8f, 1e-3f);
    for (const float side : {-1.0f, 1.0f}) {
        // The ray comes from 20 m out, halfway down the 0.8 m side, and has to stop at the near
        // wall, 3.5 m from the centre line.
        const auto wall = Raycast({{0.5f, deck - 0.4f, side * 20}, {0, 0, -side}});
        EXPECT_NEAR(wall.value().point.z, side * 3.5f, 1e-3f);
        EXPECT_TRUE(wall->Object().RequireComponent<MeshRenderer>().CastsShadows());
    }
}

TEST_F(MesherTest, JunctionFansHaveARecordOfTheirOwnAndEveryBridgeKeepsItsDepth) {
    OrvaneStyle_TransNetwork& style = StyleOf("minor_road");
    style.minSideHeight = 0.5f;
    style.maxSideHeight = 3;
    // Two bridges that meet, and streets on at either end, one of them at a crossing. The first bridge is laid first.
    const std::tuple<std::string, std::vector<Vec2>, Structure> roads[] = {
        {"A", {{-70, 0}, {0, 0}}, Structure::Bridge},
        {"B", {{0, 0}, {70, 0}}, Structure::Bridge},
        {"west", {{-140, 0}, {-105, 0}, {-70, 0}}, Structure::Ground},
        {"north", {{-105, 0}, {-105, 40}}, Structure::Ground},
        {"east", {{70, 0}, {140, 0}}, Structure::Ground},
    };
    std::map<std::string, float> depths;
    for (const auto& [id, line, structure] : roads) {
        Road(line, "minor_road", structure);
        // The pieces of a cut bridge share one record, so naming the last arc's record names the
        // whole road.
        OrvaneTransportFeature& feature = *Graph().Arcs().back()->RoadInfo();
        feature.FeatureID = id;
        depths[id] = feature.CalcTopElevationMeters();
    }
    // This is a copy, so the east road keeps its own id.
    OrvaneTransportFeature shared(*Graph().Arcs().back()->RoadInfo());
    shared.FeatureID = "(multiple features)";
    // If the shared record gave nearly the same depth as a bridge, the check below could not tell
    // which of the two had been used.
    for (const char* bridge : {"A", "B"}) ASSERT_GT(std::abs(depths[bridge] - shared.CalcTopElevationMeters()), 0.1f);
    RunTransportPass();

    std::set<std::string> ids;
    for (const Arc* arc : Graph().Arcs()) ids.insert(arc->RoadInfo()->FeatureID);
    // The combined id of the junction must not have been written into the record of any arc.
    EXPECT_THAT(ids, ElementsAre("A", "B", "east", "north", "west"));
    for (const auto& [id, x] : {std::pair{"A", -35.0f}, {"B", 35.0f}}) {
        const float top = Raycast({{x, 50, 1}, kDown}).value().point.y;
        // The ray starts 0.5 m up, so it meets the underside only while the bridge is less than
        // about 3.5 m deep.
        const float underside = Raycast({{x, 0.5f, 1}, kUp}).value().point.y;
        EXPECT_NEAR(top - underside, depths[id], 1e-3f) << id;
    }
    EXPECT_EQ(RoadObject("minor_road0_intersections_0").orvaneRoadData->FeatureID, "(multiple features)");
}

TEST_F(MesherTest, AJunctionUnderTheStreetCutsNoHoleInIt) {
    Road({{-30, 0}, {0, 0}, {30, 0}}, "highway", Structure::Tunnel);
    Road({{0, 0}, {0, 30}}, "highway", Structure::Tunnel);
    Road({{-40, -20}, {-40, 1}}, "major_road");
    Road({{-40, 1}, {40, 1}});
    RunTransportPass();
    // Hits come from the top down. Had the tunnel's fan cut the street above it, the first name
    // would be missing.
    EXPECT_THAT(RoadsAt({0.5f, 1}), ElementsAre("minor_road0_0", "highway0_intersections_0"));
}

TEST_F(MesherTest, LargeMeshesAreCutBetweenSections) {
    RoadSection section;
    // A height that is not a number ends up as 0 in the finished mesh, as the last vertex shows
    // below.
    for (int i = 0; i < 1000; ++i) section.AddVert({i, std::nanf(""), 0}, {});
    section.AddTriangle(0, 1, 999);
    RoadMeshConstructor constructor;
    constructor.name = "road";
    for (int i = 0; i < 70; ++i) constructor.AddSection(section);

    // The first mesh takes 64 whole sections of 1000 vertices, as a section is not split. Six
    // remain for the second, whose last index is 5 * 1000 + 999 = 5999.
    EXPECT_EQ(constructor.GetNextMaxMesh()->VertexCount(), 64000);
    const std::shared_ptr<Mesh> rest = constructor.GetNextMaxMesh();
    EXPECT_EQ(rest->name, "road_1");
    EXPECT_EQ(rest->Vertices().back(), Vec3(999, 0, 0));
    EXPECT_EQ(rest->Triangles().back(), 5999);
    EXPECT_FALSE(constructor.GetNextMaxMesh());
}

TEST_F(MesherTest, AnInconsistentGraphCostsItsTileAndFailsTheRun) {
    Road({{0, 0}, {20, 0}, {40, 0}});
    Road({{Border() + 10, 0}, {Border() + 30, 0}}, "minor_road", Structure::Ground, 1);
    // The arc still points at the node, but the node no longer lists the arc.
    NodeAt({20, 0}).DeRegisterArc(*Graph().Arcs().back());
    RunTransportPass();

    EXPECT_EQ(Logged("An arc references a node that doesn't back reference that arc"), 1);
    // The broken tile ends up with no roads, whereas its neighbour is built as usual. The run as a
    // whole still counts as failed.
    EXPECT_TRUE(Tile().RealRoads.empty());
    EXPECT_EQ(Tile(1).RealRoads.size(), 1);
    EXPECT_TRUE(App().HasFailed());
    EXPECT_EQ(Orvane::Instance().WorstFailure(), RunFailure::BrokenInvariant);
}

TEST_F(MesherTest, TheGroundSurfaceAgreesWithTheProbes) {
    AddTerrain({3, 7}, 20, Bumps);
    Road({{-40, 0}, {40, 0}}, "minor_road", Structure::Bridge);
    RunTransportPass();

    const GroundSurface ground;
    for (int i = 0; i < 500; ++i) {
        // Every other point is spread over 600 m, so many lie beyond the hill, where both ways
        // must agree as well.
        const Vec3 point = RandomInsideUnitSphere() * (i % 2 == 0 ? 60.0f : 600.0f);
        EXPECT_NEAR(ground.HeightAt(XZ(point)), MiscTools::GetYHeightOfGroundAt(point), 1e-3f) << ToString(point);
    }
    EXPECT_NEAR(MiscTools::GetYHeightOfGroundAt({3, 0, 2}), Bumps({3, 2}), 1e-3f) << "the bridge is not ground";
    Vec3 vertex(3, 7, 2);
    // The hill is about 20.9 m high here, so a ray that starts lower misses it and lands at 0.
    EXPECT_TRUE(MiscTools::NailVertToGround(vertex, 10));
    EXPECT_NEAR(vertex.y, 0, 1e-3f) << "the hill lies above where the ray starts";
    vertex = {9000, 7, 0};
    // With no ground this far out, the call reports failure and leaves the vertex as it was.
    EXPECT_FALSE(MiscTools::NailVertToGround(vertex));
    EXPECT_EQ(vertex.y, 7);
}

TEST_F(MesherTest, PressingLowersWhatCrossesARoadInEveryMeshAndNothingElse) {
    // Two meshes share a peak of 11 m on their seam.
    const auto peak = [](Vec2 point) { return Approximately(point, Vec2(0)) ? 11.0f : 10.0f; };
    const std::shared_ptr<Mesh> west = AddTerrain({-5, 0}, 2, peak);
    const std::shared_ptr<Mesh> east = AddTerrain({5, 0}, 2, peak);
    // Each press starts from a new surface, and WriteBack hands the result to the meshes, so a
    // press sees what the one before it left.
    const auto press = [](Vec3 a, Vec3 b, Vec3 c) {
        GroundSurface ground;
        TerrainMeshModifier::AdjustTerrainBelow(ground, a, b, c, false);
        ground.WriteBack();
    };
    press({1, 9, -1}, {1, 9, 3}, {4, 9, -1});              // Wholly under the ground.
    press({1, 10.5f, -1}, {1, 10.5f, -1}, {4, 10.5f, 0});  // Without area.
    press({1, 5, -1}, {1, 15, -1}, {1, 5, 3});             // A wall.
    press({6, 10.5f, -1}, {6, 10.5f, 3}, {9, 10.5f, -1});  // Clear of the peak.
    // None of the four triangles may have touched the peak, so the maximum is still 11.
    EXPECT_EQ(east->GetBounds().max.y, 11);

    // The triangle covers x = 1 to 4 and not the peak itself, but the slope down from the peak
    // rises through it. The peak drops to 1 cm below the road, 10.5 - 0.01 = 10.49, and does so in
    // both meshes, as the seam would otherwise tear open.
    press({1, 10.5f, -1}, {1, 10.5f, 3}, {4, 10.5f, -1});
    for (const auto& mesh : {west, east}) {
        EXPECT_NEAR(mesh->GetBounds().max.y, 10.49f, 1e-4f);
        EXPECT_EQ(mesh->GetBounds().min.y, 10);
    }
    EXPECT_NEAR(MiscTools::GetYHeightOfGroundAt({0.001f, 0, 0}), 10.49f, 1e-3f);
}

TEST_F(MesherTest, OnHillsNoGroundPokesThroughARoad) {
    AddTerrain({0, 0}, 24, Bumps);
    Road({{-50, -20}, {0, 1}, {50, 12}}, "major_road");
    Road({{0, 1}, {-8, 50}});
    // Counts the points of a 0.7 m grid where the road lies under the ground. The loops run in
    // tenths of a metre to stay in whole numbers.
    const auto pokes = [] {
        int count = 0;
        for (int x = -500; x < 500; x += 7) {
            for (int z = -250; z < 500; z += 7) {
                const Ray down{Vec3(x, 1000, z) / 10.0f, kDown};
                const auto road = Raycast(down, kInfinity, Orvane::Instance().LayerMask_OrvaneTransportNetwork);
                count += road && road->point.y < MiscTools::GetYHeightOfGroundAt(down.origin) ? 1 : 0;
            }
        }
        return count;
    };
    RunTransportPass();
    // The pass alone leaves ground sticking through the roads. Without this check the zero at the
    // end would prove nothing.
    ASSERT_GT(pokes(), 100);

    Orvane::Instance().dataSource->useTerrainHeightServer = true;
    GroundSurface ground;
    Graph().RenderInScene(ground);
    EXPECT_EQ(pokes(), 0);
}

}  // namespace
}  // namespace orvane::engine
