/*
 * Lets the world run with rigid bodies in it and checks where they end up and what they report.
 * Tests drop, push or drive bodies, mostly over or above a flat ground mesh, and then step seconds
 * or frames. A component that writes down its collision and trigger callbacks serves as evidence
 * of contacts. The expected numbers follow from simple mechanics, with physics steps of 0.02 s
 * under frames of 1/60 s.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/contacts.h"
#include "platform/physics/raycast_vehicle.h"
#include "platform/world/scenes.h"
#include "tests/support/terrain.h"
#include "tests/support/world_test.h"

namespace orvane::test {
namespace {

struct Witness final : Component, CollisionListener, TriggerListener {
    void OnCollisionEnter(const Collision& collision) override {
        heard.push_back("hit " + collision.object.Name());
        normal = collision.normal;
    }
    void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.Object().Name()); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Object().Name()); }

    std::vector<std::string> heard;
    Vec3 normal{0};
};

using Heard = std::vector<std::string>;

class Bodies : public WorldTest {
protected:
    Bodies() { ground->Object().SetName("Ground"); }

    static Rigidbody& AddBody(Vec3 position, Vec3 size = Vec3(1)) {
        return AddBox(position, size).Object().AddComponent<Rigidbody>();
    }

    Ref<MeshCollider> ground = AddMeshCollider(GridMesh({-200, -200}, 400, 80));
};

TEST_F(Bodies, FallsComesToRestAndReportsOneContact) {
    Rigidbody& body = AddBody({1, 5, 2});
    const auto& witness = body.Object().AddComponent<Witness>();
    const auto& groundWitness = ground->Object().AddComponent<Witness>();
    StepSeconds(5);
    EXPECT_TRUE(Near(body.Object().Position(), {1, 0.5f, 2}, 0.1f));
    // Exactly zero, since a body at rest must not keep trembling.
    EXPECT_EQ(body.Velocity(), Vec3(0));
    EXPECT_EQ(witness.heard, Heard{"hit Ground"});
    EXPECT_TRUE(Near(witness.normal, kUp));
    EXPECT_EQ(groundWitness.heard, Heard{"hit Box"});
}

TEST_F(Bodies, SleepingBodyFallsWhenItsSupportGoesOrItsLayerStopsColliding) {
    BoxCollider& table = AddBox({0, 5, 0}, {4, 1, 4});
    SceneObject& object = AddBody({0, 6, 0}).Object();
    StepSeconds(4);
    EXPECT_NEAR(object.Position().y, 6, 0.05f);
    // Nothing acts on the resting body itself, so the loss of its support has to wake it.
    Destroy(table.Object());
    StepSeconds(5);
    EXPECT_NEAR(object.Position().y, 0.5f, 0.05f);
    object.SetLayer(LayerFromName("Ghost"));
    StepSeconds(1);
    EXPECT_LT(object.Position().y, -3);
}

TEST_F(Bodies, ForcesActForOneStep) {
    // With a mass of 4 and a step of 0.02 s, 100 gives 100 / 4 * 0.02 = 0.5 as a force and 100 *
    // 0.02 = 2 as an acceleration. As an impulse it gives 100 / 4 = 25, and as a change of
    // velocity 100, cut to the maxSpeed of 40.
    const struct {
        ForceMode mode;
        float speed;
    } cases[] = {{ForceMode::Force, 0.5f},
                 {ForceMode::Acceleration, 2},
                 {ForceMode::Impulse, 25},
                 {ForceMode::VelocityChange, 40}};
    for (const auto& c : cases) {
        Rigidbody& body = AddBody({0, 50, c.speed * 10});
        body.useGravity = false;
        body.mass = 4;
        body.maxSpeed = 40;
        body.AddForce(kRight * 100.0f, c.mode);
        // Ten steps pass, so a force that went on acting would show as a higher speed.
        StepSeconds(0.2f);
        EXPECT_TRUE(Near(body.Velocity(), kRight * c.speed));
    }
}

TEST_F(Bodies, ExplosionFadesWithDistanceAndLifts) {
    Rigidbody& near = AddBody({4, 50, 0}, Vec3(2));
    Rigidbody& beyond = AddBody({-8, 50, 0}, Vec3(2));
    for (Rigidbody* body : {&near, &beyond}) {
        body->useGravity = false;
        // The near box's face is 3 from the blast, half the radius of 6, which leaves 5 of the 10.
        // The lift aims as if the blast were 3 lower, along (4, 3) / 5, and so gives (4, 3). The
        // other box's face is 7 away, out of reach.
        body->AddExplosionForce(10, {0, 50, 0}, 6, 3, ForceMode::Impulse);
    }
    StepSeconds(0.1f);
    EXPECT_TRUE(Near(near.Velocity(), {4, 3, 0}));
    EXPECT_EQ(beyond.Velocity(), Vec3(0));
}

TEST_F(Bodies, KinematicBodyIgnoresAPushUnlessItIsSetFree) {
    Rigidbody& body = AddBody({0, 50, 0});
    body.SetKinematic(true);
    body.AddForce(kRight, ForceMode::Impulse);
    StepSeconds(0.5f);
    EXPECT_EQ(body.Object().Position(), Vec3(0, 50, 0));

    // The handler frees the body, and the very push that called it must then count.
    body.onPushedWhileKinematic.Subscribe(body, [&](Vec3) { body.SetKinematic(false); });
    body.AddForce(kForward, ForceMode::Impulse);
    StepSeconds(0.1f);
    EXPECT_EQ(XZ(body.Velocity()), Vec2(0, 1));
}

TEST_F(Bodies, FastBodyStopsAtAThinWallUnlessToldToIgnoreIt) {
    // Turned by -90 about X, the mesh has its front towards -z, where the bullet comes from.
    AddMeshCollider(GridMesh({-10, -10}, 20, 1)).Object().SetPose({0, 10, 50}, Euler({-90, 0, 0}));
    BoxCollider& shooter = AddBox({0, 10, 5}, Vec3(3));
    Rigidbody& bullet = AddBody({0, 10, 0}, Vec3(0.2f));
    const auto& witness = bullet.Object().AddComponent<Witness>();
    IgnoreCollision(shooter, bullet.Object().RequireComponent<Collider>());
    // This is 6 units a step, thirty times the bullet's size, so looking at its place after each
    // step would miss the wall.
    bullet.SetVelocity(kForward * 300.0f);
    StepSeconds(0.4f);
    EXPECT_EQ(witness.heard, Heard{"hit Mesh"});
    EXPECT_LT(bullet.Object().Position().z, 50);
}

TEST_F(Bodies, CarThatAppearsWithItsNoseInAWallEndsUpBeforeIt) {
    // The car's nose is at z = 4.7 / 2 = 2.35, already past the wall at 1. With its center below
    // -1.2 the nose is back at 1.15 or less.
    AddMeshCollider(GridMesh({-10, -10}, 20, 1)).Object().SetPose({0, 0, 1}, Euler({-90, 0, 0}));
    Rigidbody& car = AddBody({0, 2, 0}, {2, 0.9f, 4.7f});
    car.SetVelocity(kForward * 3.0f);
    StepSeconds(2);
    EXPECT_LT(car.Object().Position().z, -1.2f);
}

TEST_F(Bodies, SlidesOverSeamsAndRoadEdgesWithoutTripping) {
    AddMeshCollider(GridMesh({-10, 10}, 20, 4, [](Vec2) { return 0.05f; }));
    Rigidbody& body = AddBody({0.3f, 0.75f, 0}, {2, 1.5f, 4.5f});
    body.SetVelocity(kForward * 25.0f);
    for (int i = 0; i < 300; ++i) {
        StepFrames();
        ASSERT_GT(body.Object().Up().y, 0.98f);
    }
    // The sliding distance is v² / (2 * friction * g), about 49.8 with a friction of 0.64.
    EXPECT_NEAR(body.Object().Position().z, 25 * 25 / (2 * 0.64f * 9.81f), 6);
}

TEST_F(Bodies, ChildCollidersMakeOneShapeThatFollowsChanges) {
    SceneObject& robot = BuildObject(R"({"position": [0, 4, 0], "components": {"Rigidbody": {"freezeRotation": true}},
        "children": [{"position": [2, -1, 0], "components": {"CapsuleCollider": {"height": 4}}}]})");
    // The capsule's center is 1 below the robot and its end another 4 / 2 = 2, so the robot stands
    // at 3. A height of 2 makes that 1 + 1 = 2.
    StepSeconds(2);
    EXPECT_TRUE(Near(robot.Position(), {0, 3, 0}, 0.05f));
    robot.GetComponentInChildren<CapsuleCollider>()->SetHeight(2);
    StepSeconds(2);
    EXPECT_TRUE(Near(robot.Position(), {0, 2, 0}, 0.05f));
}

TEST_F(Bodies, InterpolatedBodyMovesEvenlyAndObeysItsScripts) {
    Rigidbody& body = AddBody({0, 50, 0});
    SceneObject& object = body.Object();
    body.useGravity = false;
    body.interpolate = body.freezeRotation = true;
    body.SetVelocity(kRight * 6.0f);
    StepFrames(5);
    for (int i = 0; i < 12; ++i) {
        const float before = object.Position().x;
        object.Rotate({0, 5, 0});
        StepFrames();
        // An even pace is 6 / 60 = 0.1 a frame; moved by bare physics steps, the object would go 0
        // or 0.12.
        ASSERT_NEAR(object.Position().x - before, 0.1f, 1e-3f);
    }
    // Twelve turns of 5 degrees: interpolation must not undo a script's rotation.
    EXPECT_NEAR(Heading(object.Forward()), 60, 0.01f);
    // A jump must take effect at once and not be blended from the old place.
    object.SetPosition({-100, 50, 0});
    StepFrames(3);
    EXPECT_NEAR(object.Position().x, -99.8f, 0.15f);
}

TEST_F(Bodies, TriggerTellsBothSidesAndStartsAnewWhenEnabledAgain) {
    SceneObject& robot = BuildObject(R"({"position": [0, 9, 0],
        "components": {"Rigidbody": {"isKinematic": true}, "BoxCollider": {}},
        "children": [{"name": "Foot", "components": {"BoxCollider": {"isTrigger": true}}}]})");
    auto& foot = robot.FindChild("Foot")->RequireComponent<Collider>();
    const auto& kicker = robot.AddComponent<Witness>();
    const auto& kicked = AddBox({5, 9, 0}, Vec3(1)).Object().AddComponent<Witness>();

    robot.SetPosition({4.5f, 9, 0});
    StepSeconds(0.1f);
    foot.SetEnabled(false);
    StepSeconds(0.1f);
    foot.SetEnabled(true);
    StepSeconds(0.1f);
    robot.SetPosition({0, 9, 0});
    StepSeconds(0.1f);
    // Disabling the foot tells no exit, and enabling it while still inside the box tells a second
    // enter.
    EXPECT_EQ(kicker.heard, (Heard{"enter Box", "enter Box", "exit Box"}));
    EXPECT_EQ(kicked.heard, (Heard{"enter Foot", "enter Foot", "exit Foot"}));
}

TEST_F(Bodies, VehicleStandsOnItsWheelsDrivesSteersAndBrakes) {
    SceneObject& car = BuildObject(R"({"position": [0, 1, 0], "components": {
        "Rigidbody": {"mass": 1500}, "BoxCollider": {"center": [0, 0.8, 0], "size": [2, 0.8, 4]},
        "RaycastVehicle": {"wheels": [
            {"position": [-1, 0.4, 1.4], "steers": true}, {"position": [1, 0.4, 1.4], "steers": true},
            {"position": [-1, 0.4, -1.4]}, {"position": [1, 0.4, -1.4]}]}}})");
    auto& vehicle = car.RequireComponent<RaycastVehicle>();
    StepSeconds(3);
    // The box collider's underside is 0.8 - 0.4 = 0.4 above the origin, so at y = 0 the wheels
    // carry the car.
    EXPECT_TRUE(Near(car.Position(), Vec3(0), 0.03f));
    EXPECT_EQ(vehicle.WheelsOnGround(), 4);

    vehicle.acceleration = 5;
    StepSeconds(2);
    EXPECT_NEAR(vehicle.ForwardSpeed(), 10, 0.5f);
    vehicle.acceleration = 0;
    vehicle.steering = 15;
    StepSeconds(1);
    EXPECT_GT(Heading(car.Forward()), 30);
    vehicle.braking = 10;
    // Braking at 10 for 1.5 s could take 15 off a speed of about 10; the surplus must not become
    // reversing.
    StepSeconds(1.5f);
    EXPECT_NEAR(vehicle.ForwardSpeed(), 0, 0.1f);
}

}  // namespace
}  // namespace orvane::test
