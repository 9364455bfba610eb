/*
 * Plays weapons, traffic cars, the driven car and the follow camera in a simulated world and
 * checks where things end up. Each test sets its scene up from content templates, boxes and ground
 * through the fixture's helpers, then runs frames so that forces, keys and shots have time to act.
 * Results are read back from positions, hit points and the objects that are left. Lengths are in
 * metres and angles in degrees, and a body without a turn faces along +z.
 */
#include "game/combat/damage.h"
#include "game/combat/damage_manager.h"
#include "game/kits/car_controller.h"
#include "game/kits/free_look_cam.h"
#include "game/kits/traffic_car.h"
#include "game/kits/weapon_launcher.h"
#include "platform/data/content_folders.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world/scenes.h"
#include "tests/support/terrain.h"
#include "tests/support/world_test.h"

namespace orvane::test {
namespace {

using namespace game;

class Kits : public WorldTest {
protected:
    // The square reaches from -300 to 300 on both axes. The Vec2 that heightAt gets holds the
    // world's x and, as its y, the world's z, so a height that grows with point.y climbs to the
    // north.
    static void AddGround(const std::function<float(Vec2)>& heightAt = {}) {
        AddMeshCollider(GridMesh({-300, -300}, 600, 120, heightAt), LayerFromName("OrvaneLanduse"));
    }

    static SceneObject& Place(std::string_view path, Vec3 position, Vec3 angles = Vec3(0)) {
        return Instantiate(LoadTemplate(path), position, Euler(angles));
    }

    // Puts the controls on a canvas before the car exists; Hold then drives the car by keys.
    static SceneObject& AddDrivenCar(Vec3 position, Vec3 angles = Vec3(0)) {
        BuildObject(R"({"template": "kits/car_controls", "components": {"Canvas": {}}})");
        return Place("kits/player_car", position, angles);
    }

    /// A rigid body, 6 m tall, that holds a weapon inside its own collider.
    static WeaponLauncher& AddShooter(std::string_view weapon) {
        // The sphere of radius 4 encloses the weapon, so a shot starts within its own shooter, and
        // being kinematic the body is not moved by forces.
        return *BuildObject(fmt::format(R"({{"name": "Shooter", "components": {{
            "Rigidbody": {{"isKinematic": true}}, "SphereCollider": {{"radius": 4}}, "DamageManager": {{}}}},
            "children": [{{"template": "{}", "position": [0, 0.6, 0]}}]}})",
                                        weapon))
                    .GetComponentInChildren<WeaponLauncher>();
    }

    void Hold(const std::vector<std::string>& keys, float seconds) {
        for (const std::string& key : keys) Input().Post(KeyEvent{key, true});
        StepSeconds(seconds);
        // No frame runs after the release, so a check right after Hold sees the car as the keys
        // left it.
        for (const std::string& key : keys) Input().Post(KeyEvent{key, false});
    }
};

TEST_F(Kits, EffectsAndProjectilesCleanUpAfterThemselves) {
    AddGround();
    for (const char* path : {"effects", "weapons/projectiles"}) {
        for (const auto& file : std::filesystem::directory_iterator(FindContentFile(path).value())) {
            // The robot removes these two itself.
            const std::string name = file.path().stem();
            if (name != "flying_trail" && name != "ground_impact") Place(fmt::format("{}/{}", path, name), {0, 5, 0});
        }
    }
    // Without this, empty folders would let the last check pass with nothing placed.
    EXPECT_GT(RootObjects().size(), 10u);
    StepSeconds(12);
    // The ground is the one root that stays.
    EXPECT_EQ(RootObjects().size(), 1u);
}

TEST_F(Kits, LauncherKeepsItsRateAndSparesItsShooter) {
    WeaponLauncher& gun = AddShooter("weapons/machine_gun");
    gun.fireInterval = 0.24f;
    const auto& victim = Place("kits/traffic_car", {0, 0, 30}).RequireComponent<DamageManager>();
    gun.Shoot();
    EXPECT_EQ(FindObject("Bullet")->RequireComponent<Damage>().Owner, FindObject("Shooter"));
    // Asks for a shot in each frame, so the interval alone decides how many leave. After the
    // first, the next three are due no sooner than 0.24, 0.48 and 0.72 s later, and a fifth not
    // before 0.96 s, which the 55 frames must not reach.
    for (int frame = 0; frame < 55; ++frame) {
        gun.Shoot();
        StepFrames();
    }
    // Gives the last bullets time to cross the 30 m.
    StepSeconds(1);
    // The base class is spelled out because within Damage the plain name Damage means the class
    // itself and hides the field.
    EXPECT_EQ(victim.HP - victim.hp,
              4 * LoadTemplate("weapons/projectiles/bullet").RequireComponent<Damage>().DamageBase::Damage);
    EXPECT_TRUE(victim.Object().RequireComponent<TrafficCar>().IsDriving());
    EXPECT_EQ(FindObject("Shooter")->RequireComponent<DamageManager>().hp, 100);
}

TEST_F(Kits, GunThatReachesThroughAWallHitsTheWall) {
    WeaponLauncher& gun = AddShooter("weapons/machine_gun");
    // The grid lies flat until the turn of -90 stands it up. At 1.5 m it is well inside the
    // shooter's sphere, nearer than the sphere's own surface.
    AddMeshCollider(GridMesh({-5, -5}, 10, 1)).Object().SetPose({0, 0, 1.5f}, Euler({-90, 0, 0}));
    const auto& behind = Place("kits/traffic_car", {0, 0, 20}).RequireComponent<DamageManager>();
    gun.Shoot();
    StepSeconds(0.3f);
    // Both checks are needed: a bullet that struck the car would be gone too, and one still in
    // flight would not have hurt it yet.
    EXPECT_FALSE(FindObject("Bullet"));
    EXPECT_EQ(behind.hp, behind.HP);
}

TEST_F(Kits, AimAssistTakesTheNearestTargetThatIsAheadAndInSight) {
    WeaponLauncher& gun = AddShooter("weapons/machine_gun");
    // The nearest of the three, but some 56 degrees off to the side.
    const auto& beside = Place("kits/traffic_car", {15, 0, 10}).RequireComponent<DamageManager>();
    const auto& hidden = Place("kits/traffic_car", {-4, 0, 25}).RequireComponent<DamageManager>();
    const auto& ahead = Place("kits/traffic_car", {6, 9, 40}).RequireComponent<DamageManager>();
    // The box spans x from -4.5 to -1.5 at z 18, where the line from the gun to the hidden car
    // passes x = -4 * 18 / 25 = -2.88. That leaves the car ahead, though it is the farthest, at
    // about 41 m.
    AddBox({-3, 0, 18}, {3, 9, 1});
    gun.Shoot();
    StepSeconds(1);
    EXPECT_LT(ahead.hp, ahead.HP);
    EXPECT_EQ(beside.hp + hidden.hp, beside.HP + hidden.HP);
}

TEST_F(Kits, KickedTrafficCarStopsDrivingAndGoesSomeTensOfMetres) {
    AddGround();
    SceneObject& car = Place("kits/traffic_car", {0, 0.1f, 0}, {0, 70, 0});
    int stops = 0;
    car.RequireComponent<TrafficCar>().onStoppedDriving.Subscribe(car, [&] { ++stops; });
    auto& body = car.RequireComponent<Rigidbody>();
    // A light push must not count as a kick.
    body.AddForce(kForward * 1000.0f);
    EXPECT_EQ(stops, 0);

    // The reference car would dangle if the kick destroyed the object, so this one is asked before
    // the position is read.
    const Ref<SceneObject> alive = car;
    body.AddForce({0, 1'750'000, 150'000'000});
    StepSeconds(8);
    ASSERT_TRUE(alive);
    EXPECT_EQ(stops, 1);
    EXPECT_NEAR(car.Position().z, 50, 25);
}

TEST_F(Kits, WreckTakesTheCarsPlaceModelAndSize) {
    const Ref<SceneObject> bus = BuildObject(
        R"({"template": "kits/traffic_car", "position": [5, 0, 5], "components": {"MeshRenderer": {"mesh": {"box": [2, 3, 11]}}}})");
    const auto mesh = bus->RequireComponent<MeshRenderer>().GetMesh();
    const SceneObject& wreck = bus->RequireComponent<TrafficCar>().ReplaceWithWreck();
    EXPECT_EQ(wreck.RequireComponent<MeshRenderer>().GetMesh(), mesh);
    // The box of 2 by 3 by 11 around (5, 0, 5) ends at 5 + 1, 0 + 1.5 and 5 + 5.5.
    EXPECT_TRUE(Near(wreck.RequireComponent<Collider>().GetBounds().max, {6, 1.5f, 10.5f}));
    // The replaced car goes away only as the frame runs, so the mesh and the bounds are compared
    // before it.
    StepFrames();
    EXPECT_FALSE(bus);
}

TEST_F(Kits, CarParksClimbsAndReversesOnASteepHill) {
    AddGround([](Vec2 point) { return point.y * 0.3f; });
    const SceneObject& car = AddDrivenCar({0, 1, 0});
    // Lets the car drop and settle first; after that it may creep no more than 5 cm in 5 s.
    StepSeconds(3);
    const Vec3 parked = car.Position();
    StepSeconds(5);
    EXPECT_TRUE(Near(car.Position(), parked, 0.05f));

    Hold({"W"}, 4);
    EXPECT_GT(car.Position().z, 40);
    Hold({"S"}, 4);
    EXPECT_LT(car.RequireComponent<Rigidbody>().Velocity().z, -5);
}

TEST_F(Kits, CarRightsItselfAndCornersFlatOutWithoutRolling) {
    AddGround();
    // Dropped on its roof. An upward axis with y over 0.99 means a tilt of less than about 8
    // degrees.
    const SceneObject& car = AddDrivenCar({0, 2, 0}, {0, 0, 180});
    StepSeconds(4);
    ASSERT_GT(car.Up().y, 0.99f);

    Hold({"W"}, 5);
    const float heading = Heading(car.Forward());
    // The 1.5 s of cornering are cut into slices so that the tilt is checked on the way and not
    // just at the end; 0.95 allows about 18 degrees.
    for (int i = 0; i < 15; ++i) {
        Hold({"W", "D"}, 0.1f);
        ASSERT_GT(car.Up().y, 0.95f);
    }
    EXPECT_GT(DeltaAngle(heading, Heading(car.Forward())), 40);
    EXPECT_GT(glm::length(car.RequireComponent<Rigidbody>().Velocity()), 15);
}

TEST_F(Kits, CarShovesTrafficAside) {
    AddGround();
    const SceneObject& car = AddDrivenCar({0, 0.1f, 0});
    Place("kits/traffic_car", {0, 0.1f, 40});
    Hold({"W"}, 4.5f);
    EXPECT_GT(car.Position().z, 55);
}

TEST_F(Kits, CameraTurnsByKeysAndDragAndStaysInFrontOfWalls) {
    // The target faces +x, so a camera 10 m behind it rests at x = -10.
    SceneObject& target =
        BuildObject(R"({"rotation": [0, 90, 0], "components": {"CameraFraming": {"distance": 10, "height": 0}}})");
    SceneObject& camera = Place("kits/camera_rig", Vec3(0));
    auto& rig = camera.RequireComponent<FreeLookCam>();
    rig.SetTarget(&target);
    rig.restPitch = 0;
    // Two metres thick around z = 5, so the near face is at z = 4. The camera has to stop half a
    // metre short of it.
    AddBox({0, 0, 5}, {50, 50, 2}, LayerFromName("OrvaneBuilding"));
    StepFrames();
    EXPECT_TRUE(Near(camera.Position(), {-10, 0, 0}));

    Input().Post(KeyEvent{"Right", true});
    // The 45 frames make a quarter turn. Unhindered, the camera would end at z = 10, and the limit
    // is checked in each frame because the wall must hold it during the swing as well.
    for (int frame = 0; frame < 45; ++frame) {
        StepFrames();
        ASSERT_LT(camera.Position().z, 3.6f);
    }
    Input().Post(KeyEvent{"Right", false});
    EXPECT_TRUE(Near(camera.Position(), {0, 0, 3.5f}, 0.01f));

    constexpr long long kFinger = 1;
    Input().Post(PointerEvent{kFinger, {200, 300}, true});
    StepFrames();
    // The drag of 360 pixels adds another quarter turn, which brings the camera round to the front
    // of the target and, clear of the wall, back to the full 10 m.
    Input().Post(PointerEvent{kFinger, {560, 300}});
    StepSeconds(3);
    EXPECT_TRUE(Near(camera.Position(), {10, 0, 0}, 0.05f));
}

}  // namespace
}  // namespace orvane::test
