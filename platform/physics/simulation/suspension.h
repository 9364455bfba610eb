#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "platform/physics/raycast_vehicle.h"

namespace orvane::physics {

/// Bullet's side of a `RaycastVehicle`. Its rays go through the scene's queries.
class Suspension final : private btVehicleRaycaster {
public:
    /// `centerOfMass` is in metres along the object's axes.
    Suspension(RaycastVehicle& settings, btRigidBody& chassis, Vec3 centerOfMass, btDynamicsWorld& world);
    ~Suspension() override;
    Suspension(const Suspension&) = delete;
    Suspension& operator=(const Suspension&) = delete;

    /// Hands the driver's wishes to the wheels.
    void BeforeStep();
    /// Puts the wheels' models where the wheels are.
    void AfterStep();

private:
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

    Ref<RaycastVehicle> settings_;
    Vec3 centerOfMass_;
    btDynamicsWorld& world_;
    btRaycastVehicle vehicle_;
};

}  // namespace orvane::physics
