#include "game/kits/car_controller.h"

#include "game/combat/damage_manager.h"
#include "game/kits/traffic_car.h"
#include "game/level/tags.h"
#include "platform/audio/audio.h"
#include "platform/data/fields.h"
#include "platform/input/controls.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/raycast_vehicle.h"
#include "platform/physics/rigidbody.h"
#include "platform/world/clock.h"

namespace orvane::game {
namespace {

/// Metres a second under which the car counts as standing: it parks, and the throttle may change its direction.
constexpr float kStandingSpeed = 1.5f;
/// Metres a second squared.
constexpr float kEngineBraking = 4;
constexpr float kSteeringDegreesPerSecond = 160;
/// The share of the steering lock that is left at top speed.
constexpr float kSteeringAtSpeed = 0.25f;
/// The car is turned back onto its wheels when it leans more than this, or flies.
constexpr float kMostLeanDegrees = 50;
constexpr float kRightingRate = 3;
/// Metres a second from which the police no longer stand in its way.
constexpr float kRammingSpeed = 4;
constexpr float kIdleVolume = 0.35f;

}  // namespace

void CarController::Drive(float throttle, float steer, bool handbrake) {
    const float speed = vehicle_->ForwardSpeed();
    const bool standing = std::abs(speed) < kStandingSpeed;
    const bool stopping = handbrake || (standing ? throttle == 0 : throttle * speed < 0);
    const float shareOfTopSpeed = Clamp01(speed > 0 ? speed / topSpeed : -speed / reverseSpeed);

    vehicle_->acceleration = stopping ? 0 : throttle * acceleration * (1 - shareOfTopSpeed * shareOfTopSpeed);
    vehicle_->braking = stopping ? braking : vehicle_->acceleration == 0 ? kEngineBraking : 0;
    // Tyres answer the pull of a slope one step late, so a parked car would creep downhill.
    if (standing && stopping && vehicle_->WheelsOnGround() > 2)
        body_->AddForce(-ProjectOnPlane(kGravity, Object().Up()), ForceMode::Acceleration);
    const float lock = maxSteering * Lerp(1, kSteeringAtSpeed, std::abs(speed) / topSpeed);
    vehicle_->steering = MoveTowards(vehicle_->steering, steer * lock, kSteeringDegreesPerSecond * DeltaTime());
    if (engineSound_) engineSound_->volume = Lerp(kIdleVolume, 1, shareOfTopSpeed);
}

void CarController::KeepUpright() {
    const Vec3 up = Object().Up();
    const float lean = Angle(up, kUp);
    if (lean < kMostLeanDegrees && vehicle_->WheelsOnGround() > 0) return;
    // Exactly on its roof there is no nearest way up, so it rolls over its side.
    const Vec3 axis = lean > 180 - kMostLeanDegrees ? Object().Forward() : Normalized(glm::cross(up, kUp));
    const float direction = glm::dot(axis, glm::cross(up, kUp)) < 0 ? -1 : 1;
    body_->SetAngularVelocity(axis * (direction * lean * kDegToRad * kRightingRate) + kUp * body_->AngularVelocity().y);
}

void CarController::ListFields(Fields& fields) {
    fields("controls", controls);
    fields("topSpeed", topSpeed);
    fields("reverseSpeed", reverseSpeed);
    fields("acceleration", acceleration);
    fields("braking", braking);
    fields("maxSteering", maxSteering);
}

void CarController::Awake() {
    body_ = Object().RequireComponent<Rigidbody>();
    vehicle_ = Object().RequireComponent<RaycastVehicle>();
    engineSound_ = Object().GetComponent<AudioSource>();
}

void CarController::OnEnable() {
    vehicle_->steering = 0;
}

void CarController::FixedUpdate() {
    Drive(GameInput().Axis("Vertical"), GameInput().Axis("Horizontal"), GameInput().Button("Brake").held);
    KeepUpright();
}

void CarController::OnTriggerEnter(Collider& other) {
    if (auto* car = other.Object().GetComponent<TrafficCar>()) car->StopDriving();
    if (glm::length(body_->Velocity()) < kRammingSpeed) return;
    const SceneObject& hit = other.Object();
    if (hit.Tag() == tags::kPoliceCar) hit.RequireComponent<Rigidbody>().SetKinematic(false);
    if (hit.Tag() == tags::kPoliceMan) {
        auto& man = hit.RequireComponent<DamageManager>();
        man.ApplyDamage(man.HP);
    }
}

}  // namespace orvane::game
