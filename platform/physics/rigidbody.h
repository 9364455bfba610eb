#pragma once

#include <memory>

#include "platform/math/bounds.h"
#include "platform/world/component.h"
#include "platform/world/event.h"

namespace orvane {

namespace physics {
class Body;
}  // namespace physics

enum class ForceMode {
    Force,           ///< Newtons, for one physics step.
    Acceleration,    ///< The same, whatever the mass.
    Impulse,         ///< Newton seconds.
    VelocityChange,  ///< The same, whatever the mass.
};

/// Moves its object by physics. Its shape is every enabled collider on the object and on those descendants that have no
/// body of their own. Setting the object's position or rotation moves the body there. Vectors are in world space.
class Rigidbody final : public Component {
public:
    /// Radians a second.
    static constexpr float kMaxAngularSpeed = 7;

    Rigidbody();
    ~Rigidbody() override;

    /// A kinematic body is moved by its object, stands in the way of others and costs a step nothing.
    /// In content, "isKinematic".
    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool isKinematic);

    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(Vec3 velocity);
    /// Radians a second.
    Vec3 AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vec3 velocity);

    /// Forces act in the next step, with the mass that the body has then.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// `torque` is in the object's own axes.
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from a point `upwardsModifier` metres below `center`, with a force that fades to nothing at
    /// `radius`, measured to the nearest point of the body's bounds.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    void ListFields(Fields& fields) override;
    void Validate(const DataNode& node) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Kilograms, above 0.
    float mass = 1;
    /// The share of the speed that is lost each second, roughly.
    float drag = 0;
    float angularDrag = 0.05f;
    /// Metres a second. It lets a light body take a force that is meant to move any.
    float maxSpeed = 500;
    bool useGravity = true;
    /// Physics does not turn the object; its scripts still can.
    bool freezeRotation = false;
    /// The body only turns, like a wheel on its axle.
    bool freezePosition = false;
    /// Shows the object between its last two steps from `LateUpdate` on, for what a camera follows.
    bool interpolate = false;
    /// From the middle of the colliders' bounds, in metres along the object's axes.
    Vec3 centerOfMassOffset{0};

    /// A force is about to be added to the body while it is kinematic: this is the change of velocity that it asks for.
    /// The force is lost unless a handler sets the body free.
    Event<Vec3> onPushedWhileKinematic;

private:
    friend class physics::Body;

    /// What the next step adds: one part that is divided by the mass or the inertia, and one that is not.
    struct Push {
        Vec3 impulse{0};
        Vec3 velocityChange{0};

        void Add(Vec3 amount, ForceMode mode);
    };

    bool isKinematic_ = false;
    Vec3 velocity_{0};
    Vec3 angularVelocity_{0};
    Push linearPush_;
    Push angularPush_;
    /// Null while kinematic or disabled.
    std::unique_ptr<physics::Body> body_;
};

}  // namespace orvane
