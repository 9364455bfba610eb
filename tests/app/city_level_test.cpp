/*
 * Builds a 400 m by 400 m piece of the city beside an inactive game object that holds start
 * points, spawn points and a ball tagged Player, then checks what the level makes of them. SetUp
 * loads the scene and steps until the level is ready, so each test begins with a generated city.
 * From there the tests move the ball or single cars, step the world and compare positions. The
 * restart test calls Load and SetUp again itself to cut generation short.
 */
#include "app/level/city_level.h"

#include "platform/navigation/nav_mesh.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigidbody.h"
#include "platform/world/scene_object.h"
#include "platform/world/scenes.h"
#include "platform/world/world.h"
#include "tests/support/world_test.h"

namespace orvane::test {
namespace {

/// A small piece of the sample city, and a game that is nothing but a ball.
class CityLevel : public WorldTest {
protected:
    // The game must still be inactive after the first frame; the first test shows that it is
    // active once the level is ready.
    void SetUp() override {
        Load();
        ASSERT_FALSE(level->game->ActiveSelf());
        ASSERT_TRUE(StepUntil([&] { return level->IsReady(); }, 300));
    }

    /// Replaces the scene, and runs the first frame.
    void Load() {
        // Load also runs in the middle of a test, so the old scene goes first. Both references are
        // then fetched anew, as the earlier objects went with it.
        Service<World>().ClearScene();
        SceneObject& scene = BuildObject(R"({"children": [
            {"template": "level/city", "overrides": {"Orvane": {"components": {
                "OrvaneInterface": {"metersNorthToSouth": 400, "metersEastToWest": 400}}}}},
            {"name": "Game", "active": false, "children": [
                {"name": "StartPoints", "children": [{}, {}, {}, {}]},
                {"name": "SpawnPoints", "children": [{}, {}, {}]},
                {"name": "Ball", "tag": "Player", "components": {"SphereCollider": {}, "Rigidbody": {"useGravity": false}}}]}]})");
        level = scene.GetComponentInChildren<app::CityLevel>();
        ball = scene.FindInSubtree("Ball");
        StepFrames();
    }

    // The ray starts 0.05 above the position, so a point lying exactly on the surface still has
    // that surface below it. Finding nothing within 1 throws through value() and fails the test.
    static std::string TagBelow(Vec3 position) {
        return Raycast({position + kUp * 0.05f, kDown}, 1).value().Object().Tag();
    }

    Ref<app::CityLevel> level;
    Ref<SceneObject> ball;
};

TEST_F(CityLevel, PutsStartPointsOnStreetsAndKeepsSpawnPointsWithinReach) {
    EXPECT_TRUE(level->game->ActiveSelf());
    EXPECT_FALSE(level->loadingScreen->ActiveSelf());
    for (const SceneObject* start : level->startPoints->Children()) {
        EXPECT_EQ(TagBelow(start->Position()), "road");
        // From the second pass on, the ball was last put 3 above the previous start point, so this
        // also asks for distance between one start point and the next.
        EXPECT_GT(glm::distance(start->Position(), ball->Position()), 10);
        ball->SetPosition(start->Position() + kUp * 3.0f);
        // Gives the level time to bring the spawn points to the ball's new place before they are
        // measured.
        StepSeconds(4);
        for (const SceneObject* spawn : level->spawnPoints->Children()) {
            EXPECT_EQ(TagBelow(spawn->Position()), "road");
            // Height is left out: the ball hangs 3 above the street. The accepted range is 50 to
            // 90.
            EXPECT_NEAR(glm::distance(XZ(spawn->Position()), XZ(ball->Position())), 70, 20);
            EXPECT_TRUE(FindNavPath(spawn->Position(), ball->Position()).reachesGoal);
        }
    }
}

TEST_F(CityLevel, KeepsThePlayerInsideAndAboveGround) {
    const Vec3 start = level->startPoints->FirstChild()->Position();
    // The ball has no gravity and would stay 20 below the street, so only the level can bring it
    // back.
    ball->SetPosition(start - kUp * 20.0f);
    StepSeconds(0.1f);
    EXPECT_TRUE(Near(ball->Position(), start, 1));

    ball->SetPosition(start + kUp * 60.0f);
    // Unhindered, 200 along each axis for 8 seconds would carry the ball 1600 each way, far past a
    // 400 m city. All three parts are positive, so it has to end in the max corner.
    ball->RequireComponent<Rigidbody>().SetVelocity(Vec3(200));
    StepSeconds(8);
    EXPECT_TRUE(Near(ball->Position(), level->PlayArea().max, 0.01f));
}

TEST_F(CityLevel, TrafficDrivesUntilItIsKnockedLoose) {
    const std::vector<SceneObject*> cars = FindObjectsWithTag("TrafficCar");
    ASSERT_GT(cars.size(), 20u);
    SceneObject& car = *cars.front();
    const Vec3 before = car.Position();
    StepSeconds(1);
    EXPECT_GT(glm::distance(car.Position(), before), 2);

    auto& body = car.RequireComponent<Rigidbody>();
    // Without gravity, an upward velocity of 10 gives 10 of height in one second, whatever the
    // mass. The car should therefore end 60 above where it was hit; one still steered by the
    // traffic would not.
    body.useGravity = false;
    body.AddForce(kUp * 10.0f, ForceMode::VelocityChange);
    const Vec3 kickedAt = car.Position() + kUp * 50.0f;
    car.SetPosition(kickedAt);
    StepSeconds(1);
    EXPECT_TRUE(Near(car.Position(), kickedAt + kUp * 10.0f, 1));
}

TEST_F(CityLevel, TrafficWaitsBehindAParkedPoliceCar) {
    const SceneObject& car = *FindObjectsWithTag("TrafficCar").front();
    StepSeconds(1);
    SceneObject& police =
        Instantiate(LoadTemplate("enemies/police_car"), car.Position() + car.Forward() * 7.0f, car.Rotation());
    // The first second is for braking; only the next one is measured.
    StepSeconds(1);
    const Vec3 stoppedAt = car.Position();
    StepSeconds(1);
    EXPECT_TRUE(Near(car.Position(), stoppedAt));
    Destroy(police);
    StepSeconds(2);
    EXPECT_GT(glm::distance(car.Position(), stoppedAt), 2);
}

TEST_F(CityLevel, RestartsInTheMiddleOfGenerationLeaveNothingBehind) {
    // Counts colliders and cars in a box far larger than the city, so whatever an abandoned
    // generation leaves behind raises a number.
    const auto census = [] {
        return std::pair(CollidersNear(Bounds::Around(Vec3(0), Vec3(1e5f))).size(),
                         FindObjectsWithTag("TrafficCar").size());
    };
    const auto first = census();
    // The first restart comes before any tile has.
    Load();
    for (const char* stage : {"OrvaneLanduse", "OrvaneBuilding", "OrvaneTransportNetwork"}) {
        Load();
        // Waits for the first collider on the layer of this stage. The level must not be ready
        // yet, or the next load would interrupt nothing.
        ASSERT_TRUE(StepUntil([&] { return CheckBox({Vec3(0), Vec3(1e4f)}, LayerMask::Named({stage})); }, 300));
        ASSERT_FALSE(level->IsReady()) << stage;
    }
    // Runs the last generation to its end, which makes the count comparable with the first.
    SetUp();
    EXPECT_EQ(census(), first);
    EXPECT_FALSE(App().IsLoading() || App().HasFailed());
    EXPECT_EQ(LogLines(LogLevel::Error), std::vector<std::string>());
}

}  // namespace
}  // namespace orvane::test
