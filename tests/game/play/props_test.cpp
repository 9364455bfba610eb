#include "game/props/guns.h"
#include "game/props/widgets.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/world/scenes.h"
#include "tests/support/terrain.h"
#include "tests/support/world_test.h"

namespace orvane::game {
namespace {

class PropsTest : public test::WorldTest {
protected:
    static void SetPointer(bool down, Vec2 position = {640, 360}) {
        Input().Post(PointerEvent{.position = position, .down = down});
    }
};

TEST_F(PropsTest, AQuickTapIsReportedWholeInTheNextFrame) {
    const MyButton& button =
        BuildObject(R"({"components": {"Canvas": {}, "UiImage": {}, "MyButton": {}}})").RequireComponent<MyButton>();
    SetPointer(true);
    SetPointer(false);
    for (const bool reported : {false, true, false}) {
        StepFrames();
        EXPECT_EQ(button.GetButtonDown(), reported);
        EXPECT_EQ(button.GetButtonUp(), reported);
    }
}

TEST_F(PropsTest, TheTurretKeepsItsRateAndGoesRoundItsTubes) {
    BuildObject(R"({"components": {"TurretController": {
                        "rocket": "@Rocket", "rocketSpawn": ["@Low", "@High"], "rocketSpeed": 3000, "delay": 0.5}},
                    "children": [{"name": "Low"}, {"name": "High", "position": [0, 5, 0]},
                                 {"name": "Rocket", "components": {"Rigidbody": {"useGravity": false}, "Projectile": {}}}]})");
    StepSeconds(1);
    SetPointer(true);
    StepSeconds(1.3f);
    SetPointer(false);

    const std::vector<Rigidbody*> rockets = FindComponents<Rigidbody>();
    ASSERT_EQ(rockets.size(), 4u);
    EXPECT_EQ(rockets[2]->Object().Position().y, 5);
    EXPECT_EQ(rockets[3]->Object().Position().y, 0);
    EXPECT_TRUE(test::Near(rockets[3]->Velocity(), {-1, 0, 0}, 0.01f));
    StepSeconds(5);
    EXPECT_TRUE(FindComponents<Rigidbody>().empty());
}

TEST_F(PropsTest, WingsFoldOnRoadsOnly) {
    test::AddBox({10, 0, 0}, Vec3(2)).Object().SetTag("road");
    test::AddBox({20, 0, 0}, Vec3(2));
    SceneObject& flyer = BuildObject(R"({"children": [{"name": "Left"}, {"name": "Right"}], "components": {
        "Rigidbody": {"isKinematic": true}, "BoxCollider": {"isTrigger": true}, "TriggerWings": {"wing1": "@Left", "wing2": "@Right"}}})");
    for (const float east : {10.0f, 20.0f}) {
        flyer.SetPosition({east, 0, 0});
        StepSeconds(0.1f);
        EXPECT_EQ(FindObject("Left") && FindObject("Right"), east == 20);
    }
}

TEST_F(PropsTest, TheOrbitCameraKeepsWithinItsLimits) {
    const SceneObject& camera =
        *BuildObject(R"({"name": "Hub", "children": [{"components": {"CameraRotate": {"target": "@Hub"}}}]})")
             .FirstChild();
    SetPointer(true, {0, 0});
    StepFrames();
    Input().Post(PointerEvent{.position = {0, 700}});
    Input().Post(WheelEvent{-100});
    StepSeconds(3);
    EXPECT_NEAR(glm::length(camera.Position()), 20, 0.01f);
    EXPECT_NEAR(Angle(camera.Position(), kUp), 10, 0.1f);
}

}  // namespace
}  // namespace orvane::game
