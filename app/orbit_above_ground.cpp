/*
 * Raises an orbiter's heights to the terrain once the map is complete, and from then on stops it
 * from sinking too near the ground. `Start` subscribes `Settle` to the engine's event, and
 * `LateUpdate` does nothing until `Settle` has run. Both change the `Orbiter` on the same object,
 * which must have one.
 */
#include "app/orbit_above_ground.h"

#include "engine/core/camera/orbiter.h"
#include "engine/core/orvane.h"
#include "engine/transport/ground/ground_probes.h"
#include "platform/math/scalar.h"
#include "platform/world/scene_object.h"

namespace orvane::app {
namespace {

constexpr int kProbeStepDegrees = 15;

/// 0 when there is no ground at all.
float HighestGroundWithin(float radius) {
    float highest = -kInfinity;
    for (const float distance : {0.0f, radius / 2, radius}) {
        for (int heading = 0; heading < 360; heading += kProbeStepDegrees) {
            // The probes circle the world's origin, not the object, on 24 headings.
            Vec3 probe = AngleAxis(static_cast<float>(heading), kUp) * kForward * distance;
            if (engine::MiscTools::NailVertToGround(probe)) highest = std::max(highest, probe.y);
        }
    }
    return highest > -kInfinity ? highest : 0;
}

}  // namespace

void OrbitAboveGround::Start() {
    engine::Orvane::Instance().onMapRenderCompleteE.Subscribe(*this, [this] { Settle(); });
}

void OrbitAboveGround::LateUpdate() {
    auto& orbiter = Object().RequireComponent<engine::Orbiter>();
    if (!settled_ || !orbiter.isOrbiting) return;
    Vec3 position = Object().Position();
    Vec3 ground = position;
    if (!engine::MiscTools::NailVertToGround(ground) || position.y >= ground.y + orbiter.minDistance) return;
    // As at the orbiter's own floor: the descent stops there.
    position.y = orbiter.altitudeFromTarget = ground.y + orbiter.minDistance;
    orbiter.altitudeDirection = 0;
    Object().SetPosition(position);
    Object().LookAt(orbiter.targetPosition);
}

void OrbitAboveGround::Settle() {
    auto& orbiter = Object().RequireComponent<engine::Orbiter>();
    const float ground = HighestGroundWithin(orbiter.distanceFromTarget);
    // Only the change since the last call is added, so a repeated event does not raise the orbiter
    // twice: ground at 30 m and later at 35 m adds 30 and then 5.
    const float rise = ground - std::exchange(ground_, ground);
    orbiter.altitudeFromTarget += rise;
    orbiter.targetPosition.y += rise;
    settled_ = true;
}

}  // namespace orvane::app
