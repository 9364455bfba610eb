/*
 * Runs Bullet's raycast vehicle on the settings of a `RaycastVehicle`. The constructor adds the
 * wheels and registers the vehicle with the world. Then `BeforeStep` sets forces and steering,
 * Bullet calls `castRay` for the wheels during its step, and `AfterStep` reads back where they
 * ended up. Bullet's wheels and those of the settings are matched by index, so the list must keep
 * its order and length.
 */
#include "platform/physics/simulation/suspension.h"

#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

#include "platform/physics/physics_settings.h"
#include "platform/physics/queries.h"
#include "platform/physics/shapes/bullet_math.h"
#include "platform/world/clock.h"
#include "platform/world/scene_object.h"
#include "platform/world/service.h"

namespace orvane::physics {
namespace {

/// Shares of critical damping.
constexpr float kCompressionDamping = 0.3f;
constexpr float kReboundDamping = 0.45f;
/// How much of the tyres' side force rolls the body.
constexpr float kRollInfluence = 0.1f;
constexpr float kCentimetresPerMetre = 100;

}  // namespace

Suspension::Suspension(RaycastVehicle& settings, btRigidBody& chassis, Vec3 centerOfMass, btDynamicsWorld& world)
    : settings_(settings), centerOfMass_(centerOfMass), world_(world), vehicle_({}, &chassis, this) {
    btRaycastVehicle::btVehicleTuning tuning;
    // Bullet scales the suspension force by the chassis mass, so mass drops out here. A stiffness
    // of 25 gives 10, hence 3 for compression and 4.5 for rebound.
    const float criticalDamping = 2 * std::sqrt(settings.stiffness);
    tuning.m_suspensionStiffness = settings.stiffness;
    tuning.m_suspensionCompression = kCompressionDamping * criticalDamping;
    tuning.m_suspensionDamping = kReboundDamping * criticalDamping;
    tuning.m_maxSuspensionTravelCm = settings.suspensionTravel * kCentimetresPerMetre;
    tuning.m_maxSuspensionForce = BT_LARGE_FLOAT;

    vehicle_.setCoordinateSystem(0, 1, 2);
    for (const Wheel& wheel : settings.wheels) {
        // How far the springs give under the car's weight, shared evenly by the wheels. With
        // gravity at 9.8, a stiffness of 24.5 and four wheels it is 0.1 m.
        const float sag = -kGravity.y / (settings.stiffness * static_cast<float>(settings.wheels.size()));
        // At rest the suspension is as long as its travel less the sag, so mounting it that much
        // higher leaves the wheel at its set position. Bullet measures from the centre of mass.
        const Vec3 mount = wheel.position + kUp * (settings.suspensionTravel - sag) - centerOfMass;
        vehicle_
            .addWheel(ToBullet(mount), ToBullet(kDown), ToBullet(-kRight), settings.suspensionTravel, wheel.radius,
                      tuning, wheel.steers)
            .m_rollInfluence = kRollInfluence;
    }
    world_.addAction(&vehicle_);
}

Suspension::~Suspension() {
    // The world holds a bare pointer to the vehicle, so it must let go before the vehicle is
    // destroyed.
    world_.removeAction(&vehicle_);
}

void Suspension::BeforeStep() {
    if (!settings_) return;
    const std::vector<Wheel>& wheels = settings_->wheels;
    const float mass = vehicle_.getRigidBody()->getMass();
    const auto driven = static_cast<float>(std::ranges::count_if(wheels, &Wheel::drives));
    for (int i = 0; i < vehicle_.getNumWheels(); ++i) {
        btWheelInfo& wheel = vehicle_.getWheelInfo(i);
        // The driven wheels share the force: 1000 kg at 4 m/s² over two of them is 2000 N each.
        // With none driven, the division is not reached.
        wheel.m_engineForce = wheels.at(i).drives ? mass * settings_->acceleration / driven : 0;
        // Bullet takes the brake as an impulse for each step.
        wheel.m_brake = mass * settings_->braking * Clock::kFixedStep / static_cast<float>(wheels.size());
        wheel.m_steering = wheels[i].steers ? settings_->steering * kDegToRad : 0;
        wheel.m_frictionSlip = settings_->grip;
    }
    // A sleeping chassis would not respond to the wheels.
    vehicle_.getRigidBody()->activate();
}

void Suspension::AfterStep() {
    if (!settings_) return;
    settings_->wheelsOnGround_ = 0;
    for (int i = 0; i < vehicle_.getNumWheels(); ++i) {
        const btWheelInfo& wheel = vehicle_.getWheelInfo(i);
        settings_->wheelsOnGround_ += wheel.m_raycastInfo.m_groundObject ? 1 : 0;
        SceneObject* model = settings_->wheels.at(i).model.Get();
        if (!model) continue;
        // Undoes the constructor's shift by the centre of mass, as models are placed along the
        // object's own axes.
        const Vec3 mount = FromBullet(wheel.m_chassisConnectionPointCS) + centerOfMass_;
        model->SetLocalPosition(mount + kDown * wheel.m_raycastInfo.m_suspensionLength);
        model->SetLocalRotation(Euler(Vec3(wheel.m_rotation, wheel.m_steering, 0) * kRadToDeg));
    }
}

void* Suspension::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    if (!settings_) return nullptr;
    const SceneObject& car = settings_->Object();
    const float length = from.distance(to);
    const std::optional<RaycastHit> hit = Raycast(
        {FromBullet(from), FromBullet(to - from)}, length, Service<LayerCollisionTable>().CollidingWith(car.Layer()),
        [&](const Collider& collider) { return !collider.Object().IsWithin(car); });
    if (!hit) return nullptr;
    result.m_hitPointInWorld = ToBullet(hit->point);
    result.m_hitNormalInWorld = ToBullet(hit->normal);
    result.m_distFraction = hit->distance / length;
    // Bullet only asks whether this is null: it takes all ground as fixed.
    return hit->collider;
}

}  // namespace orvane::physics
