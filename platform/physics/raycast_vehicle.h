#pragma once

#include <vector>

#include "platform/math/rotation.h"
#include "platform/world/component.h"

namespace orvane {

namespace physics {
class Suspension;
}

struct Wheel {
    /// The hub when the car stands still, in metres along the object's axes.
    Vec3 position{0};
    float radius = 0.4f;
    bool steers = false;
    bool drives = true;
    /// Follows the hub, turning and rolling about its own x axis. May be unset.
    Ref<SceneObject> model;

    void ListFields(Fields& fields);
};

/// Carries the object's `Rigidbody` on sprung wheels, each a ray to the ground.
class RaycastVehicle final : public Component {
public:
    /// Metres a second, negative in reverse.
    float ForwardSpeed() const;
    int WheelsOnGround() const { return wheelsOnGround_; }

    void ListFields(Fields& fields) override;

    std::vector<Wheel> wheels;
    /// How far a wheel can drop or rise, in metres.
    float suspensionTravel = 0.35f;
    /// Of each spring, for each kilogram of the car.
    float stiffness = 30;
    /// The tyres' coefficient of friction.
    float grip = 2.5f;

    /// What the driver asks for. Metres a second squared, negative to reverse.
    float acceleration = 0;
    /// Metres a second squared.
    float braking = 0;
    /// Degrees, positive to the right.
    float steering = 0;

private:
    friend class physics::Suspension;

    int wheelsOnGround_ = 0;
};

}  // namespace orvane
