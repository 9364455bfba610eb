#pragma once

#include "platform/math/vector.h"
#include "platform/world/component.h"

namespace orvane::game {

/// Shows off an object: dragging orbits it, the wheel zooms, and left alone the camera circles slowly.
class CameraRotate final : public Component {
public:
    void ListFields(Fields& fields) override;
    void Validate(const DataNode& node) override;
    void Start() override;
    void LateUpdate() override;

    Ref<SceneObject> target;
    /// Metres. The camera starts at the average.
    float averageDistance = 5;
    float maxDistance = 20;
    float minDistance = 0.6f;
    /// Degrees for a drag of 500 pixels.
    float xSpeed = 200;
    float ySpeed = 200;
    /// Degrees above the target.
    float yMinLimit = -80;
    float yMaxLimit = 80;
    /// The share of the distance for 400 notches of the wheel.
    float zoomSpeed = 40;
    /// How fast the camera catches up with what is asked of it, per second.
    float zoomDampening = 5;
    /// The pace of the idle circling; 0 for none.
    float rotateOnOff = 1;

private:
    /// Pitch, yaw and distance.
    Vec3 wanted_{0};
    Vec3 current_{0};
};

}  // namespace orvane::game
