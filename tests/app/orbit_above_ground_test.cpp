/*
 * Places a camera over ground made of a single box and checks the height at which its orbit is
 * held. No city is generated: after a few frames the tests announce a finished map themselves,
 * which is what makes the orbit take the ground into account.
 */
#include "engine/core/camera/orbiter.h"
#include "engine/core/orvane.h"
#include "platform/input/input.h"
#include "platform/math/scalar.h"
#include "platform/world/scene_object.h"
#include "platform/world/scenes.h"
#include "tests/support/world_test.h"

namespace orvane::app {
namespace {

using OrbitAboveGroundTest = test::WorldTest;

TEST_F(OrbitAboveGroundTest, AMountainTownLiftsTheOrbitOnceHoweverOftenItIsGenerated) {
    // The box is 1 high around 1599.5, so its top is at 1600. The target belongs there, and the
    // camera 150 higher, at 1750.
    BuildObject(R"({"layer": "OrvaneLanduse", "position": [0, 1599.5, 0], "scale": [1000, 1, 1000],
                    "components": {"BoxCollider": {}}})");
    const SceneObject& camera =
        BuildObject(R"({"components": {"CameraDrone": {"altitudeFromTarget": 150}, "OrbitAboveGround": {}}})");
    // The second announcement must change nothing; lifting the orbit again would put the target
    // far above 1600.
    for (int run = 0; run < 2; ++run) {
        StepFrames();
        engine::Orvane::Instance().Notify_MapRenderComplete();
    }
    StepFrames();
    EXPECT_NEAR(camera.Position().y, 1750, 0.01);
    EXPECT_NEAR(camera.RequireComponent<engine::Orbiter>().targetPosition.y, 1600, 0.01);
}

TEST_F(OrbitAboveGroundTest, HeldDownTheOrbitStaysItsLeastHeightAboveTheGroundBeneathIt) {
    // A hill 100 m high under the first thirteen degrees of the circle, and no ground beyond it.
    BuildObject(R"({"layer": "OrvaneLanduse", "position": [450, 50, 0], "scale": [200, 100, 200],
                    "components": {"BoxCollider": {}}})");
    const SceneObject& camera =
        BuildObject(R"({"components": {"CameraDrone": {"altitudeFromTarget": 150}, "OrbitAboveGround": {}}})");
    const auto& orbiter = camera.RequireComponent<engine::Orbiter>();
    StepFrames();
    engine::Orvane::Instance().Notify_MapRenderComplete();
    Input().Post(KeyEvent{"Down", true});

    // If the camera never came over the hill, this would stay infinite and the check below would
    // fail.
    float lowestOverTheHill = kInfinity;
    for (long frame = std::lround(8 / Application::kHeadlessFrame); frame > 0; --frame) {
        StepFrames();
        const Vec3 position = camera.Position();
        // The hill reaches 100 to each side of its centre. Stopping at 99 leaves out frames at its
        // very edge.
        if (std::abs(position.x - 450) < 99 && std::abs(position.z) < 99)
            lowestOverTheHill = std::min(lowestOverTheHill, position.y);
    }
    EXPECT_NEAR(lowestOverTheHill, 100 + orbiter.minDistance, 1e-3);
    // Beyond the hill it sinks to the least height above sea level, as without ground.
    EXPECT_GT(orbiter.angleFromTarget, 30);
    EXPECT_NEAR(camera.Position().y, orbiter.minDistance, 0.1);
}

}  // namespace
}  // namespace orvane::app
