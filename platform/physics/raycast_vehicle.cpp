/*
 * Measures the vehicle's speed along its heading and names the settings that content may give it
 * and its wheels.
 */
#include "platform/physics/raycast_vehicle.h"

#include "platform/data/fields.h"
#include "platform/physics/rigidbody.h"

namespace orvane {

void Wheel::ListFields(Fields& fields) {
    fields("position", position);
    fields("radius", radius);
    fields("steers", steers);
    fields("drives", drives);
    fields("model", model);
}

float RaycastVehicle::ForwardSpeed() const {
    // Sideways sliding adds nothing: 10 m/s straight to the side gives 0. The object must have a
    // `Rigidbody`.
    return glm::dot(Object().RequireComponent<Rigidbody>().Velocity(), Object().Forward());
}

void RaycastVehicle::ListFields(Fields& fields) {
    fields("wheels", wheels);
    fields("suspensionTravel", suspensionTravel);
    fields("stiffness", stiffness);
    fields("grip", grip);
}

}  // namespace orvane
