/*
 * Builds small scenes from JSON, drives them with posted input, moved objects or direct calls,
 * steps simulated time and reads back what the gameplay components did. Posted events are acted on
 * as frames are stepped, so the order of posts and steps in a test is its timeline. FindObject
 * doubles as the check for activity, because it returns null for an object that is inactive.
 */
#include "game/combat/damage_manager.h"
#include "game/level/global_scripts.h"
#include "game/props/guns.h"
#include "game/props/widgets.h"
#include "platform/input/controls.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/light.h"
#include "platform/ui/graphics.h"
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
    // Press and release are both posted before a frame runs. The first frame still reports
    // nothing, the second reports down and up together, and the third must have cleared both.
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
    // The idle second is twice the delay, so the first shot does not have to wait. Holding for 1.3
    // s at one shot per 0.5 s then fires at about 0, 0.5 and 1.0 s.
    StepSeconds(1);
    SetPointer(true);
    StepSeconds(1.3f);
    SetPointer(false);

    const std::vector<Rigidbody*> rockets = FindComponents<Rigidbody>();
    // Three shots and the Rocket they are copied from make four bodies. Index 0 is that original,
    // so 1, 2 and 3 are the shots from Low, High and Low again, which gives the heights 5 and 0
    // below.
    ASSERT_EQ(rockets.size(), 4u);
    EXPECT_EQ(rockets[2]->Object().Position().y, 5);
    EXPECT_EQ(rockets[3]->Object().Position().y, 0);
    EXPECT_TRUE(test::Near(rockets[3]->Velocity(), {-1, 0, 0}, 0.01f));
    StepSeconds(5);
    // The original Rocket carries a Projectile too, so it must be gone along with its copies.
    EXPECT_TRUE(FindComponents<Rigidbody>().empty());
}

TEST_F(PropsTest, WingsFoldOnRoadsOnly) {
    test::AddBox({10, 0, 0}, Vec3(2)).Object().SetTag("road");
    test::AddBox({20, 0, 0}, Vec3(2));
    SceneObject& flyer = BuildObject(R"({"children": [{"name": "Left"}, {"name": "Right"}], "components": {
        "Rigidbody": {"isKinematic": true}, "BoxCollider": {"isTrigger": true}, "TriggerWings": {"wing1": "@Left", "wing2": "@Right"}}})");
    // The road comes first, so the second stop also proves that folded wings come back. Over the
    // untagged box both must be found; over the road it is enough that one is missing.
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
    // The press gets a frame to itself, so that the jump to 700 counts as a drag from the first
    // position.
    StepFrames();
    Input().Post(PointerEvent{.position = {0, 700}});
    Input().Post(WheelEvent{-100});
    StepSeconds(3);
    // The Hub sits at the origin, so the length of the position is the orbit distance. Drag and
    // wheel both ask for far more than is allowed, and the camera has to stop at 20 units and 10
    // degrees from straight up.
    EXPECT_NEAR(glm::length(camera.Position()), 20, 0.01f);
    EXPECT_NEAR(Angle(camera.Position(), kUp), 10, 0.1f);
}

TEST_F(PropsTest, AHeldGunFlashesForAFifthOfEachShot) {
    BuildObject(
        R"({"children": [{"name": "Flash", "active": false}], "components": {"AudioSource": {}, "Light": {"enabled": false},
        "GunController": {"audio": "@", "shoot": "sounds/gunshot", "FireParticle": "@Flash", "fireLight": "@", "delay": 0.5}}})");
    StepSeconds(1);
    SetPointer(true);
    // With a delay of 0.5 the flash lasts 0.1 s. The steps add up to 0.05, 0.15, 0.45 and 0.55 s
    // after the press: inside the first flash, twice after it, and inside the flash of the second
    // shot at 0.5 s.
    for (const auto& [seconds, flashes] : {std::pair(0.05f, true), {0.1f, false}, {0.3f, false}, {0.1f, true}}) {
        StepSeconds(seconds);
        EXPECT_EQ(FindObject("Flash") != nullptr, flashes);
        EXPECT_EQ(FindComponents<Light>().at(0)->IsEnabled(), flashes);
    }
}

TEST_F(PropsTest, TheCrosshairFollowsTheAimUpToItsLimits) {
    const SceneObject& screen = BuildObject(R"({"components": {"Canvas": {}}, "children": [
        {"components": {"RectTransform": {}, "CrosshairMovment": {}}},
        {"template": "ui/joystick", "components": {"UiJoystick": {"horizontalAxis": "LookHorizontal", "verticalAxis": "LookVertical"}}}]})");
    for (const char* key : {"W", "A"}) Input().Post(KeyEvent{key, true});
    StepSeconds(5);
    // Five seconds of held keys run into the limits. The comparison can be exact because the
    // position is held at the limit itself.
    EXPECT_EQ(screen.FirstChild()->RequireComponent<RectTransform>().position, Vec2(-467.99f, -700));
}

TEST_F(PropsTest, APopUpShowsItsTextEachTimeAndARotorSpinsAboutItsOwnAxis) {
    SceneObject& prop = BuildObject(R"({"rotation": [0, 90, 0],
        "children": [{"name": "Panel", "active": false, "components": {"UiText": {}}}],
        "components": {"Movewings": {"speed": 90}, "PopUp": {"pop_up_panel": "@Panel", "pop_up_text": "@Panel", "text_to_show": "Hello"}}})");
    // The panel is hidden by hand, so it can be found again only if switching the prop off and on
    // shows it anew.
    prop.FirstChild()->SetActive(false);
    for (const bool active : {false, true}) prop.SetActive(active);
    ASSERT_TRUE(FindObject("Panel"));
    EXPECT_EQ(FindObject("Panel")->RequireComponent<UiText>().text, "Hello");
    StepSeconds(1);
    // One second at speed 90 is a quarter turn. Up tips towards the prop's own forward, which its
    // 90 degree yaw points to world right; a turn about the world's x axis could not bring it
    // there.
    EXPECT_TRUE(test::Near(prop.Up(), kRight, 0.01f));
}

TEST_F(PropsTest, SceneryGivesWayToItsEffectAndCountsForNothing) {
    SceneObject& crate = BuildObject(R"({"components": {"DamageManager2": {"Effect": "effects/car_explosion"}}})");
    // The first 50 points leave the crate standing and the second 50 finish it. No frame is
    // stepped in between, so the change has to happen within ApplyDamage.
    for (const bool survives : {true, false}) {
        crate.RequireComponent<DamageManager2>().ApplyDamage(50);
        EXPECT_EQ(crate.ActiveSelf(), survives);
    }
    EXPECT_TRUE(FindObject("BurntCar"));
    EXPECT_EQ(GlobalScripts::Instance().enemycount, 0);
}

TEST_F(PropsTest, OnlyATrafficCarTurnsIntoItsEffectOnContact) {
    test::AddBox(Vec3(0), {20, 1, 20});
    // The untagged car must come first: the BurntCar left by the other one would still be found
    // and spoil its check.
    for (const char* tag : {"Untagged", "TrafficCar"}) {
        SceneObject& car = BuildObject(R"({"position": [0, 2, 0], "components": {
            "BoxCollider": {}, "Rigidbody": {}, "CollisionDetect": {"Effect": "effects/car_explosion"}}})");
        car.SetTag(tag);
        StepSeconds(1);
        EXPECT_EQ(FindObject("BurntCar") != nullptr, car.Tag() == "TrafficCar");
        EXPECT_EQ(car.ActiveSelf(), car.Tag() != "TrafficCar");
    }
}

}  // namespace
}  // namespace orvane::game
