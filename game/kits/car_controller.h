#pragma once

#include "platform/physics/contacts.h"
#include "platform/world/component.h"

namespace orvane {
class AudioSource;
class RaycastVehicle;
class Rigidbody;
}  // namespace orvane

namespace orvane::game {

/// Drives the object's `RaycastVehicle` by the virtual axes "Horizontal" and "Vertical" and the button "Brake".
class CarController final : public Component, public TriggerListener {
public:
    /// Each from -1 to 1. Throttle against the way the car rolls brakes first.
    void Drive(float throttle, float steer, bool handbrake);

    void ListFields(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    /// Traffic that enters a trigger of the car is knocked loose, so that it gives way when it is hit.
    void OnTriggerEnter(Collider& other) override;

    /// The on-screen driving buttons. May be unset.
    Ref<SceneObject> controls;
    /// Metres, seconds and degrees.
    float topSpeed = 30;
    float reverseSpeed = 12;
    float acceleration = 12;
    float braking = 20;
    float maxSteering = 36;

private:
    void KeepUpright();

    Ref<Rigidbody> body_;
    Ref<RaycastVehicle> vehicle_;
    Ref<AudioSource> engineSound_;
};

}  // namespace orvane::game
