/*
 * Roads are laid as plain lines, and the nodes and arcs that result are read back. Some tests stop
 * there and check what laying a road does at once: joining ends, skipping bad points, cutting
 * bridges and choosing layers. Others go on to RunTransportPass, or call FinalizeGraph and
 * AttemptCompleteFailedNodes tile by tile, for bridge heights, split crossings and culled nodes.
 * The checks often pick arcs and nodes by their place in the graph's lists, so the order of the
 * Road calls matters.
 */
#include "engine/foundation/geometry/points.h"
#include "tests/support/road_test.h"

namespace orvane::engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class GraphTest : public RoadTest {
protected:
    // The lengths come in the order of the graph's arc list, which the cutting tests use to tell
    // the cut arc from the pieces taken off it.
    static std::vector<float> ArcLengths() {
        std::vector<float> lengths;
        for (const Arc* arc : Graph().Arcs()) lengths.push_back(arc->ArcLength);
        return lengths;
    }

    // Degrees run clockwise from +z, which is the y of a Vec2: 0 gives (0, length) and 90 gives
    // (length, 0).
    static Vec2 Towards(float degrees, float length) {
        return Vec2(std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)) * length;
    }
};

TEST_F(GraphTest, EndsWithinThreeCentimetresShareANode) {
    EXPECT_EQ(Road({{0, 0}}), 0);
    // The shared end lies on a line of the search grid.
    EXPECT_EQ(Road({{-20, 0}, {-10, 0}, {0, 0}}), 2);
    // This end is 29 mm from the node at the origin and reuses it, so 3 + 1 = 4 nodes. The next
    // road starts 31 mm away and adds both of its ends, which makes 6.
    Road({{-0.029f, 0}, {0, 10}});
    EXPECT_EQ(Graph().Nodes().size(), 4);
    Road({{0.031f, 0}, {10, 0}});
    EXPECT_EQ(Graph().Nodes().size(), 6);

    // Of two nodes in reach, the newer one is found, unless it is to be ignored.
    const Node& between = Graph().NewNode({0.015f, 0, 0});
    // The node at the origin is 15 mm away and this one 16 mm, so distance does not decide.
    EXPECT_EQ(Graph().FindClose(between, 0.03f), &NodeAt({0.031f, 0}));
    EXPECT_EQ(Graph().FindClose(between, 0.03f, &NodeAt({0.031f, 0})), &NodeAt({0, 0}));
    EXPECT_EQ(Graph().FindClose(between, 5000), Graph().Nodes().back());
}

TEST_F(GraphTest, EmptyDoubledLoopingAndBrokenLinesAreBuiltOrSkipped) {
    Road({{50, 50}, {50, 50}, {50.01f, 50}});
    // There and back again is one arc, and the same stretch drawn the other way in the next call
    // adds nothing.
    Road({{0, 0}, {20, 0}, {0, 0}});
    Road({{20, 0}, {0, 0}});
    Road({{60, 0}, {std::nanf(""), 0}, {kInfinity, 0}});
    EXPECT_EQ(Graph().Arcs().size(), 1);
    // The last point finds the node of the first, so the loop adds four arcs and four nodes.
    Road({{0, 30}, {20, 30}, {20, 50}, {0, 50}, {0, 30}});
    RunTransportPass();

    EXPECT_EQ(Graph().Arcs().size(), 5);
    EXPECT_EQ(Graph().Nodes().size(), 6) << "the node of the empty line is culled";
    EXPECT_EQ(Graph().FindClose(Graph().NewNode({20, 0, 50}), 0.03f), &NodeAt({20, 50}));
    EXPECT_FALSE(App().HasFailed());
}

TEST_F(GraphTest, BridgesAreCutIntoThreeMetrePieces) {
    // The cut arc comes first, and keeps the last piece.
    const std::pair<float, std::vector<float>> cases[] = {
        {5.9f, {5.9f}}, {6, {3, 3}}, {10, {4, 3, 3}}, {12, {3, 3, 3, 3}}};
    // The number of pieces is the length divided by 3, rounded down, and the cut arc takes what is
    // left over: 10 m gives two pieces of 3 m and one of 10 - 6 = 4 m. Below 6 m that number is 1
    // and nothing is cut.
    for (const auto& [length, pieces] : cases) {
        EmptyGraph();
        Road({{0, 0}, {length, 0}}, "minor_road", Structure::Bridge);
        EXPECT_THAT(ArcLengths(), Pointwise(FloatNear(1e-4f), pieces)) << length;
    }
    EmptyGraph();
    Road({{0, 0}, {3010, 0}}, "minor_road", Structure::Tunnel);
    // The cuts stop at 1000. A length of 3010 m would allow 1002, so the cut arc keeps 3010 - 3000
    // = 10 m.
    EXPECT_EQ(Graph().Arcs().size(), 1001);
    EXPECT_NEAR(ArcLengths().front(), 10, 1e-3f);
}

TEST_F(GraphTest, CuttingAListedArcFromItsRightEndKeepsTheGraphWhole) {
    Road({{0, 0}, {20, 0}});
    Arc& arc = *Graph().Arcs().front();
    // Counted from the right end, the cuts fall at x = 16 and x = 12. The arc itself keeps 0 to
    // 12, so the node at 20 has to drop it and refer to the first piece taken off instead.
    ASSERT_TRUE(Graph().InsertSpacedNodes(arc, {.spacing = 4, .maxNodes = 2, .startNode = arc.RightNode}));
    EXPECT_THAT(ArcLengths(), ElementsAre(12, 4, 4));
    EXPECT_EQ(NodeAt({12, 0}).referencingArcs.size(), 2);
    EXPECT_THAT(NodeAt({20, 0}).referencingArcs, ElementsAre(Graph().Arcs()[1]));
}

TEST_F(GraphTest, ASharpCornerLiftsTheLaterArcOfTheSameMesh) {
    // The inner edges of two 7 m roads meet 3.5 / tan(half the angle) along: at 19.9 degrees that
    // is 20 m, their whole length. A path stays on layer 0 even at 2 degrees, as its kind has a
    // mesh of its own.
    struct Case {
        float degrees;
        float length;
        const char* kind;
        int layer;
    };
    // Roads 7 m wide and 20 m long need 19.9 degrees; a 2 m stub needs the most, 90.
    for (const Case& c : {Case{21, 20, "minor_road", 0}, Case{19, 20, "minor_road", 1}, Case{89, 2, "minor_road", 1},
                          Case{91, 2, "minor_road", 0}, Case{2, 20, "path", 0}}) {
        EmptyGraph();
        Road({{0, 0}, {0, 20}});
        Road({{0, 0}, Towards(c.degrees, c.length)}, c.kind);
        const Arc& arc = *Graph().Arcs().back();
        EXPECT_EQ(arc.MeshIdentifier(), fmt::format("{}{}{}", Tile().GetTileID(), c.kind, c.layer)) << c.degrees;
        // A layer takes 2 mm off the offset, so overlapping layers of one kind do not lie at the
        // same height.
        EXPECT_NEAR(arc.Offset(), arc.SubtypeOrder() * 0.02 - c.layer * 0.002 + 0.012, 1e-6);
    }

    EmptyGraph();
    // These roads run along one line and would take layers 0 to 102, but the number stops at 100.
    for (int i = 0; i < 103; ++i) Road({{0, 0}, {0, 10 + i}});
    EXPECT_EQ(Graph().Arcs().back()->MeshLayer(), 100);
}

TEST_F(GraphTest, ShortBridgesAndTunnelsPeakLowerOnSineRamps) {
    StyleOf("minor_road").BridgeRampLength = 10;
    for (const auto& [z, structure] : {std::pair{0.0f, Structure::Bridge}, {40.0f, Structure::Tunnel}}) {
        Road({{-10, z}, {0, z}});
        Road({{0, z}, {12, z}}, "minor_road", structure);
        Road({{12, z}, {22, z}});
    }
    RunTransportPass();

    // Full height is 4 m, so a middle that is 6 m from the ground on a 10 m ramp reaches 4 * 6 /
    // 10 = 2.4 m, and the node halfway up has half of that. The tunnel mirrors this downwards.
    for (const auto& [x, height] : {std::pair{0.0f, 0.0f}, {3, 1.2f}, {6, 2.4f}, {9, 1.2f}, {12, 0}}) {
        EXPECT_NEAR(NodeAt({x, 0}).WorldPos.y, height, 1e-4f) << x;
        EXPECT_NEAR(NodeAt({x, 40}).WorldPos.y, -height, 1e-4f) << x;
    }
    EXPECT_TRUE(Graph().failedGroundedNodes.empty());
}

TEST_F(GraphTest, ABridgePassesARoadOfAnotherKindOnANodeOfItsOwn) {
    Road({{-30, 0}, {0, 0}, {30, 0}}, "highway", Structure::Bridge);
    Road({{0, -30}, {0, 0}, {0, 30}});
    RunTransportPass();

    const Node& below = NodeAt({0, 0});
    // The bridge's own node is split off during the pass, after the nodes of the laid roads, so it
    // stands last.
    const Node& above = *Graph().Nodes().back();
    EXPECT_TRUE(test::Near(below.WorldPos, {0, 0, 0}));
    EXPECT_TRUE(test::Near(above.WorldPos, {0, 4, 0})) << "a bridge that no ramp leads to stands at full height";
    EXPECT_EQ(above.layer, 1);
    EXPECT_THAT(above.referencingArcs, ElementsAre(testing::Truly([](const Arc* arc) { return arc->IsBridge(); }),
                                                   testing::Truly([](const Arc* arc) { return arc->IsBridge(); })));
    EXPECT_EQ(below.referencingArcs.size(), 2);
}

TEST_F(GraphTest, ABridgeOverATileBorderMeetsItselfThere) {
    StyleOf("minor_road").BridgeRampLength = 10;
    const float x = Border();
    Road({{x - 20, 0}, {x - 4, 0}});
    Road({{x - 4, 0}, {x, 0}}, "minor_road", Structure::Bridge);
    Road({{x, 0.1f}, {x + 5, 0.1f}}, "minor_road", Structure::Bridge, 1);
    Road({{x + 5, 0.1f}, {x + 20, 0.1f}}, "minor_road", Structure::Ground, 1);

    const GroundSurface ground;
    // Both graphs are finalized before the open node is tried again, since its height depends on
    // what lies beyond the border.
    Graph().FinalizeGraph(ground);
    Graph(1).FinalizeGraph(ground);
    EXPECT_EQ(Graph().failedGroundedNodes.size(), 1);
    EXPECT_GT(std::abs(NodeAt({x, 0}).WorldPos.y - NodeAt({x, 0.1f}, 1).WorldPos.y), 0.5f);

    Graph(1).movedNodes.clear();
    Graph().AttemptCompleteFailedNodes(ground);
    EXPECT_THAT(Graph(1).movedNodes, testing::Contains(&NodeAt({x, 0.1f}, 1)));
    Graph(1).AttemptCompleteFailedNodes(ground);
    EXPECT_TRUE(Graph().failedGroundedNodes.empty());
    // The nearest ground is 4 m away on one side and 5 m on the other: 4 * 4 / 10 = 1.6.
    EXPECT_NEAR(NodeAt({x, 0}).WorldPos.y, 1.6f, 1e-3f);
    EXPECT_NEAR(NodeAt({x, 0.1f}, 1).WorldPos.y, 1.6f, 1e-3f);
}

TEST_F(GraphTest, ABridgeSixtyKilometresLongIsWalkedAndBuilt) {
    std::vector<Vec2> line;
    // A stretch of 2 km becomes 666 pieces, below the limit of 1000 cuts, so some 10,000 nodes lie
    // between the middle and either end.
    for (int i = 0; i <= 30; ++i) line.emplace_back(i * 2000, 0);
    Road({{-10, 0}, line.front()});
    Road(line, "minor_road", Structure::Bridge);
    Road({line.back(), {60010, 0}});
    RunTransportPass();

    EXPECT_NEAR(NodeAt({30000, 0}).distanceToNearestGroundedNode, 30000, 5);
    EXPECT_FLOAT_EQ(NodeAt({30000, 0}).WorldPos.y, 4);
    EXPECT_TRUE(Tile().RealRoads.contains(Tile().GetTileID() + "minor_road0_BridgeSupport_4"));
}

TEST_F(GraphTest, BorderQueriesFindTheNeighbourWithinTheirTolerance) {
    const float x = Border();
    Road({{x, 0}, {x + 20, 0}}, "minor_road", Structure::Ground, 1);
    const auto found = [&](Vec3 offset, bool ignoreY) {
        return !Graph(1).TryGetCloseArcs(Vec3(x, 0, 0) + offset, ignoreY).empty();
    };
    EXPECT_TRUE(found({0, 9, 0.3f}, true));
    EXPECT_FALSE(found({0, 0, 0.4f}, true));
    // With height counted, this offset is 0.36 m long and the next one 0.40 m, which brackets the
    // limit.
    EXPECT_TRUE(found({0, 0.3f, 0.2f}, false));
    EXPECT_FALSE(found({0, 0.35f, 0.2f}, false));
    EXPECT_FALSE(found({20, 0, 0}, true)) << "only border nodes count";
    Graph(1).NotifyNetworkUnload();
    EXPECT_FALSE(found({0, 0, 0}, true));
}

TEST_F(GraphTest, RandomArcsComeEvenlyFromTheKindsAskedFor) {
    using enum RoadFeatureKind;
    Road({{0, 0}, {10, 0}, {20, 0}, {30, 0}}, "rail");
    Road({{0, 10}, {10, 10}}, "path");
    Road({{0, 20}, {10, 20}}, "ferry");
    EXPECT_FALSE(Graph().CreateRoadKindRouletteWheel(std::array{highway, minor_road}));

    auto wheel = Graph().CreateRoadKindRouletteWheel(std::array{rail, path, highway});
    ASSERT_TRUE(wheel);
    std::map<const Arc*, int> draws;
    for (int i = 0; i < 4000; ++i) ++draws[&Graph().GetWeightedRandomRoadArc(*wheel)];
    // Three rails and one path are four arcs with equal chances, so 4000 / 4 = 1000 draws;
    // choosing the kind first would give the path 2000. The margin of 120 is over four standard
    // deviations of about 27.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(draws[Graph().Arcs()[i]], 1000, 120);
    // Reading draws[] above adds missing keys, so a size of 4 shows that the ferry's arc was never
    // drawn.
    EXPECT_EQ(draws.size(), 4);
}

TEST_F(GraphTest, AnArcSamplesItsSurfaceAndElseItsNodes) {
    Road({{0, 0}, {0, 10}});
    Arc& arc = *Graph().Arcs().front();
    arc.LeftNode->groundHeight = 2;
    arc.RightNode->groundHeight = 4;
    // Without pushed triangles the height runs evenly between the nodes: 2 + 5 / 5 = 3.
    EXPECT_FLOAT_EQ(arc.SampleTriangle({0, 5}, true).height, 3);
    EXPECT_FALSE(arc.SampleTriangle({0, 5}, true).direction);
    // A place that is not a number counts as the left end.
    EXPECT_FLOAT_EQ(arc.GetHeightAtPlaceOnArc(std::nanf(""), true), 2);
    EXPECT_TRUE(test::Near(arc.CalcNodeFace(1).p1, {4.5f, 0, 0}));

    arc.PushTriangleData({0, 9, 0}, {0, 9, 4}, {4, 9, 0});
    arc.PushTriangleData({0, 0, 0}, {4, 0, 0}, {0, 4, 4});  // Takes the place of the first.
    arc.PushTriangleData({0, 7, 6}, {0, 7, 7}, {0, 7, 8});  // Has no area.
    // The triangle lies in the plane y = z, so z = 1 gives a height of 1. The point is 9 cm
    // outside the edge and still found, whereas 11 cm, tried below, is too far.
    const RoadSample on = arc.SampleTriangle({-0.09f, 1}, false);
    EXPECT_FLOAT_EQ(on.height, 1);
    EXPECT_TRUE(test::Near(Normalized(on.normal.value()), Normalized(Vec3(0, 1, -1))));
    EXPECT_TRUE(test::Near(on.direction.value(), Normalized(Vec3(0, -1, -1))));

    // The point (0, 7) lies on the triangle without area, which is ignored. Both points fall back
    // to the nodes, at 2.2 and 3.4 m.
    for (const Vec2& off : {Vec2(-0.11f, 1), Vec2(0, 7)}) {
        const RoadSample sample = arc.SampleTriangle(off, true);
        EXPECT_FLOAT_EQ(sample.height, 2 + off.y / 5);
        EXPECT_FALSE(sample.normal);
        EXPECT_TRUE(test::Near(sample.direction.value(), kForward));
    }
}

}  // namespace
}  // namespace orvane::engine
