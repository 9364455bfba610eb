#include "engine/core/camera/orbiter.h"

#include "platform/data/fields.h"
#include "platform/input/input.h"
#include "platform/math/scalar.h"
#include "platform/world/clock.h"

namespace orvane::engine {

void Orbiter::ListFields(Fields& fields) {
    fields("isOrbiting", isOrbiting);
    fields("target", target);
    fields("targetPosition", targetPosition);
    fields("speed", speed);
    fields("distanceFromTarget", distanceFromTarget);
    fields("altitudeFromTarget", altitudeFromTarget);
    fields("angleFromTarget", angleFromTarget);
    fields("minDistance", minDistance);
    fields("maxDistance", maxDistance);
    fields("scrollSensitivity", scrollSensitivity);
    fields("horizontalDirection", horizontalDirection);
}

void Orbiter::Update() {
    Update_Inputs();
    Update_Orbit();
}

void Orbiter::Update_Inputs() {
    const InputState& input = Input();
    if (input.GetKey("Left").pressed)
        horizontalDirection = horizontalDirection == 1 ? 0 : -1;
    else if (input.GetKey("Right").pressed)
        horizontalDirection = horizontalDirection == -1 ? 0 : 1;

    if (input.GetKey("Up").held)
        ++altitudeDirection;
    else if (input.GetKey("Down").held)
        --altitudeDirection;
    else
        altitudeDirection = 0;

    distanceDirection = input.Wheel() * scrollSensitivity;
}

void Orbiter::Update_Orbit() {
    if (!isOrbiting) return;
    const auto stopAtBounds = [this](float& value, float& rate) {
        if (value >= minDistance && value <= maxDistance) return;
        value = value < minDistance ? minDistance : maxDistance;
        rate = 0;
    };
    stopAtBounds(altitudeFromTarget, altitudeDirection);
    stopAtBounds(distanceFromTarget, distanceDirection);

    angleFromTarget = std::fmod(angleFromTarget + speed * DeltaTime() * horizontalDirection, 360.0f);
    altitudeFromTarget += altitudeDirection * DeltaTime();
    distanceFromTarget += distanceDirection;

    const float radians = angleFromTarget * kDegToRad;
    Object().SetPosition(FromXZ(Vec2(std::cos(radians), std::sin(radians)) * distanceFromTarget, altitudeFromTarget));
    if (target) targetPosition = target->Position();
    Object().LookAt(targetPosition);
}

}  // namespace orvane::engine
