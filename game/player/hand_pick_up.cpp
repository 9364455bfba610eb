/*
 * Picks up one car at a time and throws it when the robot's animation reaches the release point. A
 * trigger contact leads to Grab, which makes the car a passive child of the hand; Update then
 * watches the animator's carry layer and calls Throw to launch it. Car links the steps: while it
 * is set, the hand is full and further contacts are ignored.
 */
#include "game/player/hand_pick_up.h"

#include "game/kits/traffic_car.h"
#include "game/level/tags.h"
#include "game/player/robot_states.h"
#include "platform/animation/animator.h"
#include "platform/data/fields.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace orvane::game {
namespace {

/// The normalised time of the throw at which the hand opens.
constexpr float kReleaseAt = 0.21f;
constexpr float kThrownMass = 2500;        // kg
constexpr float kThrowForce = 8'000'000;   // N
constexpr float kThrowTorque = 1'000'000;  // N m

}  // namespace

void HandPickUp::ListFields(Fields& fields) {
    fields("ParentAnim", ParentAnim);
    fields("Ref", Ref);
}

void HandPickUp::OnTriggerEnter(Collider& other) {
    SceneObject& car = other.Object();
    const bool isCar = car.Tag() == tags::kTrafficCar || car.Tag() == tags::kPoliceCar;
    if (Car || !isCar || !car.GetComponent<Rigidbody>()) return;
    // A traffic car is swapped for its wreck, which is then what the hand holds, and Grab requires
    // a Rigidbody on it too.
    TrafficCar* traffic = car.GetComponent<TrafficCar>();
    Grab(traffic ? traffic->ReplaceWithWreck() : car);
}

void HandPickUp::Grab(SceneObject& car) {
    Rigidbody& body = car.RequireComponent<Rigidbody>();
    body.SetKinematic(true);
    body.mass = 1;
    body.useGravity = false;
    // In the hand it must neither drive on nor shove the robot about.
    if (NavAgent* agent = car.GetComponent<NavAgent>()) agent->SetEnabled(false);
    for (Collider* collider : car.GetComponents<Collider>()) collider->SetEnabled(false);

    car.SetParent(&Object());
    car.SetPose(Ref->Position(), Ref->Rotation());
    Car = car;
}

void HandPickUp::Update() {
    // Throw empties Car before the flag is set, so Holding turns false in the same frame.
    if (Car && ParentAnim->CurrentState(robot_states::kCarryLayer).IsPast(robot_states::kThrow, kReleaseAt)) Throw();
    ParentAnim->SetBool("Holding", bool(Car));
}

void HandPickUp::Throw() {
    SceneObject& car = *std::exchange(Car, nullptr);
    const SceneObject& robot = ParentAnim->Object();
    car.SetParent(nullptr);
    for (Collider* collider : car.GetComponents<Collider>()) {
        collider->SetEnabled(true);
        // The car starts out in the robot's hand, where the two colliders could otherwise push
        // each other apart.
        if (Collider* thrower = robot.GetComponent<Collider>()) IgnoreCollision(*collider, *thrower);
    }

    Rigidbody& body = car.RequireComponent<Rigidbody>();
    // A kinematic body ignores forces, so mass and motion are restored before the push: 8,000,000
    // N on 2500 kg is 3200 m/s², or 64 m/s after a 0.02 s step.
    body.mass = kThrownMass;
    body.useGravity = true;
    body.SetKinematic(false);
    body.AddForce(robot.Forward() * kThrowForce);
    body.AddTorque(-car.Forward() * kThrowTorque);
}

}  // namespace orvane::game
