#pragma once

#include "platform/math/scalar.h"
#include "platform/world/clock.h"
#include "platform/world/scene_object.h"

namespace orvane::game {

/// Turns an object part of the way to a heading, by this frame's or step's share. Pitch and roll stay.
inline void EaseToHeading(SceneObject& object, float heading) {
    constexpr float kSharePerSecond = 6;
    Vec3 angles = EulerAngles(object.Rotation());
    angles.y = LerpAngle(angles.y, heading, kSharePerSecond * DeltaTime());
    object.SetRotation(Euler(angles));
}

}  // namespace orvane::game
