#pragma once

#include "platform/math/vector.h"
#include "platform/world/component.h"

namespace orvane::engine {

/// Flies its object in a circle around the world's origin, looking at a target. The left and right arrow keys stop
/// and turn it, up and down make it climb and sink, and the wheel widens the circle.
class Orbiter : public Component {
public:
    void ListFields(Fields& fields) override;
    void Update() override;

    virtual void Update_Inputs();
    void Update_Orbit();

    bool isOrbiting = true;
    /// When set, `targetPosition` follows it.
    Ref<SceneObject> target;
    Vec3 targetPosition{0};

    float speed = 5;                 ///< Degrees a second.
    float distanceFromTarget = 450;  ///< The circle's radius in metres.
    float altitudeFromTarget = 420;  ///< Metres above the origin.
    float angleFromTarget = 0;       ///< Degrees from +x towards +z.
    float minDistance = 8;           ///< Metres, for both radius and altitude.
    float maxDistance = 10000;
    float scrollSensitivity = 4;  ///< Metres for a notch of the wheel.

    float horizontalDirection = 1;  ///< 1, 0 or -1.
    float altitudeDirection = 0;    ///< Metres a second.
    float distanceDirection = 0;    ///< Metres a frame.
};

/// The orbiter that the engine puts on the main camera.
class CameraDrone final : public Orbiter {};

}  // namespace orvane::engine
