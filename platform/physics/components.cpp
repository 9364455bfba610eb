/*
 * Passes the concrete physics component types to RegisterComponents; Collider is abstract and so
 * is not among them.
 */
#include "platform/physics/components.h"

#include "platform/physics/collider.h"
#include "platform/physics/raycast_vehicle.h"
#include "platform/physics/rigidbody.h"

namespace orvane {

void RegisterPhysicsComponents() {
    RegisterComponents<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, Rigidbody, RaycastVehicle>();
}

}  // namespace orvane
