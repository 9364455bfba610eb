/*
 * Vehicles drive over finished roads frame by frame, and their positions are compared with
 * distances worked out by hand. Drive and SetOff put a car on the first arc of the middle tile,
 * from its left node to its right. AddManager supplies the manager that places traffic and takes
 * cars into its pool when their tile goes. The later tests cover sharing out and pooling traffic,
 * a repeated run, and two small behaviours. The numbers rest on 60 frames to the second, so at 6
 * m/s a frame is 0.1 m.
 */
#include "engine/core/asset_pool.h"
#include "engine/core/data_source/data_source.h"
#include "engine/foundation/notification_manager.h"
#include "engine/transport/behaviours/follower.h"
#include "engine/transport/behaviours/wander.h"
#include "engine/transport/traffic/ground_transport.h"
#include "engine/transport/traffic/trans_sim_manager.h"
#include "platform/assets/material.h"
#include "platform/physics/queries.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/world/scenes.h"
#include "tests/support/road_test.h"

namespace orvane::engine {
namespace {

class VehicleTest : public RoadTest {
protected:
    /// A car that does 6 m/s from the left end of the middle tile's first arc.
    static GroundTransport& Drive(std::vector<RoadFeatureKind> kinds = {}) {
        auto& car = Instantiate(LoadTemplate("vehicles/saloon")).AddComponent<GroundTransport>();
        // Equal limits leave nothing to chance; 0.4 comes out as 6 m/s.
        car.speedMin = car.speedMax = 0.4f;
        SetOff(car, std::move(kinds));
        return car;
    }

    // The graph must already hold an arc. The call also restarts a car that is under way.
    static void SetOff(Vehicle& car, std::vector<RoadFeatureKind> kinds = {}) {
        Arc& arc = *Graph().Arcs().front();
        car.Init(arc, *arc.LeftNode, *arc.RightNode, std::move(kinds));
    }

    static TransSimManager& AddManager() {
        auto& manager = Instantiate(LoadTemplate("traffic/traffic")).RequireComponent<TransSimManager>();
        manager.Init(Orvane::Instance());
        return manager;
    }
};

TEST_F(VehicleTest, KeepsLeftAndTurnsBackAtADeadEnd) {
    Road({{0, 0}, {0, 12}});
    Road({{0, 12}, {0, 40}}, "rail");
    RunTransportPass();
    const SceneObject& car = Drive({RoadFeatureKind::minor_road}).Object();
    // The lane is a quarter of the 7 m width from the centre line, and left of a car heading along
    // +z is -x.
    EXPECT_TRUE(test::Near(car.Position(), {-1.75f, 0.1f, 0}));

    StepFrames(60);
    EXPECT_TRUE(test::Near(car.Position(), {-1.75f, 0, 6}, 0.01f));
    EXPECT_TRUE(test::Near(car.Forward(), kForward));
    // 150 frames in all make 15 m: 12 m to the dead end and 3 m back. Hence z = 9, in the lane on
    // the other side.
    StepFrames(90);
    EXPECT_TRUE(test::Near(car.Position(), {1.75f, 0, 9}, 0.01f)) << "the railway is not for it";
    EXPECT_TRUE(test::Near(car.Forward(), -kForward));
}

TEST_F(VehicleTest, CrossesATileBorderAndIsPooledWithTheTileItIsOn) {
    const float x = Border();
    Road({{x - 6, 0}, {x, 0}});
    // This line is drawn towards the border, so the car has to drive its arcs from right to left.
    Road({{x + 60, 0.05f}, {x + 6, 0.05f}, {x, 0.05f}}, "minor_road", Structure::Ground, 1);
    RunTransportPass();
    TransSimManager& manager = AddManager();
    const GroundTransport& car = Drive();

    StepFrames(180);
    // The car has driven 18 m in 3 s, 6 of them before the border. Left of +x is +z, so its lane
    // lies at 0.05 + 1.75 = 1.8.
    EXPECT_TRUE(test::Near(car.Object().Position(), {x + 12, 0, 1.8f}, 0.05f));
    // The car must have let go of the tile it left, or the unloading of that tile would still act
    // on it.
    EXPECT_EQ(Graph().NetworkUnloadE.Count(), 0);
    OrvaneRenderedTile::DestroyOrvaneTileSceneObject(Tile(1).GetTileID());
    EXPECT_FALSE(car.Object().ActiveSelf());
    EXPECT_EQ(manager.PooledCount(), 1);
}

TEST_F(VehicleTest, TheTownsTrafficStandsOnTheRoadAndCrossesASmallGapAtABorder) {
    Road({{Border() - 6, 0}, {Border(), 0}});
    Road({{Border(), 0.8f}, {Border() + 60, 0.8f}}, "minor_road", Structure::Ground, 1);
    RunTransportPass();
    auto& taxi = Instantiate(LoadTemplate("traffic/taxi")).RequireComponent<GroundTransport>();
    SetOff(taxi);
    StepFrames(180);
    // The ends of the two roads are 0.8 m apart at the border, and the taxi must still have passed
    // to the neighbour's arc. The next check has it ride at the height of the road's surface and
    // not at 0.
    EXPECT_EQ(taxi.CurrentArc(), Graph(1).Arcs().front());
    EXPECT_NEAR(taxi.Object().Position().y, Graph(1).Arcs().front()->Offset(), 1e-3f);
}

TEST_F(VehicleTest, IsPooledWhenTheTileThatItHasJustEnteredGoes) {
    Road({{Border() - 3, 0}, {Border(), 0}});
    Road({{Border(), 0}, {Border() + 60, 0}}, "minor_road", Structure::Ground, 1);
    RunTransportPass();
    const TransSimManager& manager = AddManager();
    const GroundTransport& car = Drive();
    // The car drives 6 m, 3 of them before the border, so it is 3 m into the neighbour when that
    // tile is destroyed.
    StepFrames(60);
    OrvaneRenderedTile::DestroyOrvaneTileSceneObject(Tile(1).GetTileID());
    StepFrames(2);
    EXPECT_EQ(manager.PooledCount(), 1);
    EXPECT_EQ(car.CurrentArc(), nullptr);
}

TEST_F(VehicleTest, GoesByGameTimeWhateverTheFrames) {
    // The second arc is 0.1 m long, no more than one frame's travel, so the car can run through it
    // within a single frame.
    Road({{0, 0}, {0, 1.2f}, {0, 1.3f}, {0, 100}});
    RunTransportPass();
    Time().deltaTime = 0;
    GroundTransport& car = Drive();
    const auto driven = [&] { return car.Object().Position().z; };

    App().Step(0);
    Time().timeScale = 0;
    StepFrames(10);
    EXPECT_EQ(driven(), 0);
    Time().timeScale = 1;
    // A step of 30 s counts only as the longest frame allowed. That is 0.2 s, as it yields the 1.2
    // m to which the next 60 frames add 6.
    App().Step(30);
    EXPECT_NEAR(driven(), 6 * Clock::kLongestFrame, 1e-3f);
    App().Step(0);
    StepFrames(60);
    EXPECT_NEAR(driven(), 7.2f, 0.01f);

    car.isBlocked = true;
    StepFrames(30);
    car.isBlocked = false;
    // The pause lasts one second, which the first 55 frames do not use up. With the 65 that
    // follow, two seconds have passed, one standing and one driving, so 7.2 + 6 = 13.2. The margin
    // of 0.15 is a frame and a half.
    car.DoPause(1, 1);
    StepFrames(55);
    EXPECT_NEAR(driven(), 7.2f, 0.01f);
    StepFrames(65);
    EXPECT_NEAR(driven(), 13.2f, 0.15f);
}

TEST_F(VehicleTest, LerpTakesAFixedTimeAndEasesIntoADeadEnd) {
    Road({{0, 0}, {0, 100}});
    RunTransportPass();
    GroundTransport& car = Drive();
    car.motionStyle = MotionStyle::Lerp;
    // The car is set off again so that the new style applies from the start of the arc.
    SetOff(car);
    StepFrames(50);
    // Half of the 100 m is done after 50 frames, where 6 m/s would give 5 m, so the arc's length
    // and not the speed sets the pace.
    EXPECT_TRUE(test::Near(car.Object().Position(), {-1.75f, 0.1f, 50}, 0.01f));
    // Turning changes heading and lane at once, with no frame in between.
    car.TurnAround();
    EXPECT_TRUE(test::Near(car.Object().Forward(), -kForward));
    EXPECT_NEAR(car.Object().Position().x, 1.75f, 1e-3f);
}

TEST_F(VehicleTest, SwingsRoundCornersAndFollowsTheSurfaceOverABridge) {
    Road({{0, 0}, {0, 20}, {20, 20}, {20, 40}});
    Road({{20, 40}, {20, 100}}, "minor_road", Structure::Bridge);
    Road({{20, 100}, {20, 110}});
    RunTransportPass();
    Orvane::Instance().dataSource->useTerrainHeightServer = true;
    GroundTransport& car = Drive();
    car.animateTurns = true;
    car.turnSpeed = 1.5f;

    float highest = 0;
    float steepest = 0;
    // The route is 130 m long, and 40 s at 6 m/s would be 240 m, which is time to turn at the end
    // and cross the bridge again.
    for (int frame = 0; frame < 2400; ++frame) {
        const Vec3 before = car.Object().Position();
        const Quat heading = car.Object().Rotation();
        StepFrames();
        const Vec3 at = car.Object().Position();
        // A frame at full speed is 0.1 m, so this allows twice that, also in the corners and where
        // the car turns back.
        ASSERT_LT(glm::distance(before, at), 0.2f) << "a leap at " << ToString(at);
        ASSERT_LT(Angle(heading, car.Object().Rotation()), 30) << "a jerk at " << ToString(at);
        // The ray starts 1 m above the car and so finds the surface it stands on, be it street or
        // bridge deck.
        ASSERT_NEAR(at.y, Raycast({at + Vec3(0, 1, -0.01f), kDown}).value().point.y, 0.15f) << ToString(at);
        highest = std::max(highest, at.y);
        steepest = std::max(steepest, car.Object().Forward().y);
    }
    EXPECT_NEAR(highest, 4 + Graph().Arcs().front()->Offset(), 1e-3f);
    // 0.2 is the sine of about 11.5 degrees: the car has to pitch with the ramp and not just rise.
    EXPECT_GT(steepest, 0.2f);
}

TEST_F(VehicleTest, PaintsOnlyThePartsAskedForAndOnlyItself) {
    Road({{0, 0}, {0, 100}});
    AddManager();
    GroundTransport& car = Drive();
    car.useRandomBodyColor = false;
    car.useRandomRimColor = true;
    StepFrames();

    // The comparison is with the template's own materials. Had the car painted those instead of
    // its own, both colours would be equal and the check of the rim would fail.
    const auto& model = LoadTemplate("vehicles/saloon").RequireComponent<MeshRenderer>().Materials();
    const auto& painted = car.Object().RequireComponent<MeshRenderer>().Materials();
    for (std::size_t slot = 0; slot < model.size(); ++slot)
        EXPECT_EQ(painted[slot]->color != model[slot]->color, model[slot]->name == "rim") << model[slot]->name;
}

TEST_F(VehicleTest, ATileTakesItsShareFromTheFirstGroupsThatFitIt) {
    using enum RoadFeatureKind;
    Road({{0, 0}, {0, 20}, {0, 40}});
    Road({{50, 0}, {50, 20}});
    TransSimManager& manager = AddManager();
    const auto group = [](std::string_view model, int count, RoadFeatureKind kind) {
        return VehicleMetaData{{LoadTemplate(model)}, count, {kind}};
    };
    manager.groundVehiclesToPlace = {group("traffic/bus", 17, rail), group("traffic/van", 3, minor_road),
                                     group("traffic/taxi", 20, minor_road)};
    std::map<std::string, int> placed;
    manager.VehiclePlacedE.Subscribe(manager, [&](GroundTransport& car) {
        ++placed[car.Object().Name()];
        EXPECT_LT(car.Object().Position().x, 10) << "the lone piece of road leads nowhere";
    });
    // The groups add up to 17 + 3 + 20 = 40, and a quarter of that is 10. There is no rail for the
    // buses, so the 3 vans come first and taxis fill the other 7 places.
    EXPECT_EQ(manager.PopulateGroundTransport(Tile(), 4, 0), 10);
    // This has to be checked before the next call, which adds to the same counts.
    EXPECT_EQ(placed, (std::map<std::string, int>{{"Taxi", 7}, {"Van", 3}}));
    // 40 / 6 is 6 with 4 left over, and both accepted totals include those 4.
    EXPECT_THAT(manager.PopulateGroundTransport(Tile(), 6, 5), testing::AnyOf(6 + 4, 7 + 4));

    // One empty slot stops the whole placement, taxis included, and is logged once.
    manager.groundVehiclesToPlace[1].vehicles = {nullptr};
    EXPECT_EQ(manager.PopulateGroundTransport(Tile(), 4, 0), 0);
    EXPECT_EQ(Logged("The TransSimManager contains empty prefab slots."), 1);
}

TEST_F(VehicleTest, ANewTileTakesHalfOfALargePoolAndAllOfASmallOne) {
    Road({{0, 0}, {0, 20}, {0, 40}});
    Road({{Border() + 9, 0}, {Border() + 9, 20}}, "minor_road", Structure::Ground, 1);
    Road({{-Border() - 9, 0}, {-Border() - 9, 20}}, "rail", Structure::Ground, -1);
    TransSimManager& manager = AddManager();
    manager.groundVehiclesToPlace[0].numberOfInstances = 30;
    ASSERT_EQ(manager.PopulateGroundTransport(Tile(), 1, 0), 30);
    Graph().NotifyNetworkUnload();

    // The cases build on one another. The rail tile suits none of the 30 waiting cars. The road
    // tile takes half of them, and loading it again takes the remaining 15 in one go.
    for (const auto& [tilesEast, waiting] : {std::pair{-1, 30}, {1, 15}, {1, 0}}) {
        manager.OnNewTileLoadComplete(Tile(tilesEast));
        EXPECT_EQ(manager.PooledCount(), waiting);
    }
    StepFrames(30);
    // Lanes lie 1.75 m from the centre line, so a margin of 2 m fits cars in either direction.
    for (const Ref<GroundTransport>& car : manager.GroundTransportInstances())
        EXPECT_NEAR(car->Object().Position().x, Border() + 9, 2);
}

using TrafficRunTest = test::GenerationTest;

TEST_F(TrafficRunTest, ASecondRunPlacesTheSameTrafficAndLeavesNothingOfTheFirst) {
    metres = 400;
    tile.Line("roads", {{0, 2048}, {2048, 2048}, {4096, 2048}}, {{"class", "street"}});
    auto& manager = Instantiate(LoadTemplate("traffic/traffic")).RequireComponent<TransSimManager>();
    manager.groundVehiclesToPlace[0].numberOfInstances = 27;
    const auto objectCount = [] {
        // Inactive objects are counted too, so a leftover that is merely switched off or pooled
        // would show.
        std::size_t count = 0;
        for (SceneObject* root : RootObjects()) count += root->Subtree(Inactive::Include).size();
        return count;
    };
    ASSERT_EQ(Generate(), RunState::Whole);
    StepSeconds(30);
    const std::vector<Ref<GroundTransport>> first = manager.GroundTransportInstances();
    ASSERT_EQ(first.size(), 27);
    // Asked for before the count, so that whatever this call creates is in both totals.
    AssetPoolManager::Instance();
    const std::size_t objects = objectCount();

    Orvane::Instance().RenderScene();
    ASSERT_TRUE(StepUntil([] { return Orvane::Instance().HasEnded(); }));
    StepFrames(2);
    EXPECT_EQ(FindComponents<GroundTransport>().size(), 27);
    EXPECT_THAT(first, testing::Each(testing::IsFalse()));
    EXPECT_EQ(objectCount(), objects);
    EXPECT_EQ(manager.PooledCount(), 0);
    // The second run must not add its handlers on top of those of the first, so one subscriber
    // remains.
    EXPECT_EQ(Orvane::Instance().onMapRenderCompleteE.Count(), 1);
    EXPECT_EQ(NotificationManager::Instance().TileRendererdE.Count(), 1);
}

using BehaviourTest = test::WorldTest;

TEST_F(BehaviourTest, AWandererHeadsForItsWaypointAndThenPicksAnother) {
    SceneObject& object =
        BuildObject(R"({"position": [0, 1, 0], "components": {"Wander": {"Speed": 2, "Range": 50}}})");
    auto& wander = object.RequireComponent<Wander>();
    StepFrames(60);
    const Vec3 waypoint = wander.wayPoint;
    // After the first 2 m the goal must still be more than 3 m away, the distance at which the
    // next one is picked.
    ASSERT_GT(glm::length(XZ(waypoint)), 5);
    // kUp is also the starting position (0, 1, 0), so this is 2 m along the straight line, one
    // second at speed 2.
    EXPECT_TRUE(test::Near(object.Position(), kUp + Normalized(waypoint - kUp) * 2.0f, 0.01f));

    wander.DoPause(2, 3);
    const Vec3 paused = object.Position();
    StepSeconds(1.9f);
    EXPECT_EQ(object.Position(), paused);
    ASSERT_TRUE(StepUntil([&] { return wander.wayPoint != waypoint; }, 60));
    // The next waypoint is chosen 3 m short of the old one. The margin covers a frame's step of
    // 0.033 m.
    EXPECT_NEAR(glm::distance(object.Position(), waypoint), 3, 0.05f);
}

TEST_F(BehaviourTest, ParticlesFollowTheChainAsTheyAge) {
    SceneObject& object = BuildObject(R"({
        "components": {"ParticleSystem": {"rate": 0}, "follower": {
            "target1": "@a", "target2": "@b", "target3": "@c", "target4": "@d", "target5": "@e", "target6": "@f"}},
        "children": [{"name": "a", "position": [2, 0, 0], "rotation": [0, 10, 0]}, {"name": "b", "position": [2, 4, 0]},
                     {"name": "c", "position": [2, 4, 6], "rotation": [0, 30, 0]}, {"name": "d", "position": [3, 4, 6]},
                     {"name": "e", "position": [3, 5, 6]}, {"name": "f", "position": [3, 5, 9], "rotation": [0, 60, 0]}]})");
    const auto& chain = object.RequireComponent<follower>();
    std::vector<Particle>& particles = object.RequireComponent<ParticleSystem>().Particles();
    // Six legs over a life of 6 s take 1 s each, and a leg's velocity is the way from one target
    // to the next. Near a change of leg the two are blended: age 1 is the even mix of (2, 0, 0)
    // and (0, 4, 0), and age 3.25 has a quarter of (0, 0, 6) and three quarters of (1, 0, 0). The
    // turns of 10, 30 and 60 are those of a, c and f.
    const std::tuple<float, Vec3, float> cases[] = {
        {5.5f, {2, 0, 0}, 0}, {5, {1, 2, 0}, 10}, {2.75f, {0.75f, 0, 1.5f}, 30}, {0.3f, {0, 0, 3}, 60}};
    for (const auto& [remaining, velocity, rotation] : cases) {
        particles = {{.startLifetime = 6, .remainingLifetime = remaining}};
        chain.Trail();
        EXPECT_TRUE(test::Near(particles[0].velocity, velocity, 1e-3f)) << remaining;
        EXPECT_NEAR(particles[0].rotation, rotation, 1e-2f) << remaining;
    }

    // With one link of the chain gone, Trail leaves the particles as they are.
    DestroyImmediate(*object.FindChild("d"));
    particles[0].velocity = kUp;
    chain.Trail();
    EXPECT_EQ(particles[0].velocity, kUp);
}

}  // namespace
}  // namespace orvane::engine
