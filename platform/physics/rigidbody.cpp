/*
 * Holds a body's velocities and gathers the pushes that the next physics step will use. The
 * simulated body exists only while the component is enabled and not kinematic, so enabling,
 * disabling and switching kinematic all go through the same two methods. Input that is not finite
 * is dropped before it can spread into that state.
 */
#include "platform/physics/rigidbody.h"

#include "platform/data/fields.h"
#include "platform/physics/simulation/body.h"
#include "platform/physics/simulation/simulation.h"
#include "platform/world/clock.h"
#include "platform/world/service.h"

namespace orvane {

// Defined here because the header only declares `Body`, and the owning pointer needs the whole
// type to delete it.
Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::Push::Add(Vec3 amount, ForceMode mode) {
    if (!IsFinite(amount)) return;
    // Lasting modes are scaled by the step, which turns a force into an impulse: with a step of
    // 0.02 s, 50 N adds 1 N s.
    const bool lastsOneStep = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool dependsOnMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    (dependsOnMass ? impulse : velocityChange) += lastsOneStep ? amount * Clock::kFixedStep : amount;
}

void Rigidbody::SetKinematic(bool isKinematic) {
    if (isKinematic == isKinematic_) return;
    // Set before the calls below, because `OnEnable` reads it to decide whether to make a body.
    isKinematic_ = isKinematic;
    if (isKinematic)
        OnDisable();
    else if (IsActiveAndEnabled())
        OnEnable();
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (!isKinematic_ && IsFinite(velocity)) velocity_ = velocity;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (!isKinematic_ && IsFinite(velocity)) angularVelocity_ = velocity;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (isKinematic_) {
        Push push;
        push.Add(force, mode);
        onPushedWhileKinematic.Raise(push.impulse / mass + push.velocityChange);
    }
    // Asked again because a handler may have just set the body free; the same force then still
    // counts.
    if (!isKinematic_) linearPush_.Add(force, mode);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!isKinematic_) angularPush_.Add(torque, mode);
}

void Rigidbody::AddRelativeTorque(Vec3 torque, ForceMode mode) {
    AddTorque(Object().Rotation() * torque, mode);
}

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier, ForceMode mode) {
    Bounds bounds;
    for (const Collider* collider : physics::SolidCollidersOf(Object())) bounds.Encapsulate(collider->GetBounds());
    // Without solid colliders there are no bounds to measure to, so the object's position stands
    // in.
    if (bounds.IsEmpty()) bounds.Encapsulate(Object().Position());

    const Vec3 nearest = glm::clamp(center, bounds.min, bounds.max);
    // With a radius of 10 and the nearest point 4 m away, the strength is 0.6. A centre within the
    // bounds gives 1, as does a radius of 0 or less.
    const float strength = radius > 0 ? 1 - glm::distance(nearest, center) / radius : 1;
    if (strength <= 0) return;
    AddForce(Normalized(bounds.Center() - (center - kUp * upwardsModifier)) * force * strength, mode);
}

void Rigidbody::ListFields(Fields& fields) {
    fields("isKinematic", isKinematic_);
    fields("mass", mass);
    fields("drag", drag);
    fields("angularDrag", angularDrag);
    fields("maxSpeed", maxSpeed);
    fields("useGravity", useGravity);
    fields("freezeRotation", freezeRotation);
    fields("freezePosition", freezePosition);
    fields("interpolate", interpolate);
    fields("centerOfMassOffset", centerOfMassOffset);
}

void Rigidbody::Validate(const DataNode& node) {
    if (!(mass > 0)) node.Fail("the mass must be above 0");
}

void Rigidbody::OnEnable() {
    // Kinematic bodies need the simulation too, for their triggers.
    auto& simulation = Service<physics::Simulation>();
    if (!isKinematic_) body_ = std::make_unique<physics::Body>(*this, simulation);
}

void Rigidbody::OnDisable() {
    body_.reset();
    // Motion and waiting pushes are dropped, so a body enabled again starts from rest.
    velocity_ = angularVelocity_ = Vec3(0);
    linearPush_ = angularPush_ = {};
}

}  // namespace orvane
