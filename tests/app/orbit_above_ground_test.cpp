#include "engine/core/camera/orbiter.h"
#include "engine/core/orvane.h"
#include "platform/world/scene_object.h"
#include "platform/world/scenes.h"
#include "tests/support/world_test.h"

namespace orvane::app {
namespace {

using OrbitAboveGroundTest = test::WorldTest;

TEST_F(OrbitAboveGroundTest, AMountainTownLiftsTheOrbitOnceHoweverOftenItIsGenerated) {
    BuildObject(R"({"layer": "OrvaneLanduse", "position": [0, 1599.5, 0], "scale": [1000, 1, 1000],
                    "components": {"BoxCollider": {}}})");
    const SceneObject& camera =
        BuildObject(R"({"components": {"CameraDrone": {"altitudeFromTarget": 150}, "OrbitAboveGround": {}}})");
    for (int run = 0; run < 2; ++run) {
        StepFrames();
        engine::Orvane::Instance().Notify_MapRenderComplete();
    }
    StepFrames();
    EXPECT_NEAR(camera.Position().y, 1750, 0.01);
    EXPECT_NEAR(camera.RequireComponent<engine::Orbiter>().targetPosition.y, 1600, 0.01);
}

}  // namespace
}  // namespace orvane::app
