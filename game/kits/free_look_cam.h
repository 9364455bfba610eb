#pragma once

#include <optional>

#include "platform/math/bounds.h"
#include "platform/world/scene_object.h"

namespace orvane::game {

/// How a `FreeLookCam` frames the object that carries this, or any of its descendants. Lengths are metres.
class CameraFraming final : public Component {
public:
    void ListFields(Fields& fields) override;

    float distance = 14;
    /// Of the point that is looked at, above the target.
    float height = 1.5f;
    /// How far to the right of the target it looks, so that the target does not hide what lies ahead. Left out
    /// where it would bring the camera closer, as against a wall on that side.
    float side = 0;
    /// How eagerly the camera swings in behind the object when the player is not turning it, per second; 0 for never.
    float chase = 0;
};

/// Circles its object round a target and keeps it in front of walls. The player turns it by dragging over the scene
/// with the mouse or a finger, with the arrow keys, or with the virtual axes "LookHorizontal" and "LookVertical". It
/// starts behind the target. Where walls bring it close, the whole framing shrinks, so that the target keeps its place
/// in the picture; where they bring it closer than half its distance, it swings, once the player has stopped turning
/// it, to the nearest view that has room.
class FreeLookCam final : public Component {
public:
    /// The camera glides over to it.
    void SetTarget(SceneObject* newTarget) { target = newTarget; }

    void ListFields(Fields& fields) override;
    void LateUpdate() override;

    Ref<SceneObject> target;
    LayerMask obstacleLayers;
    /// Degrees a second with an axis at its end.
    float turnSpeed = 120;
    /// Degrees for a drag over the screen's height.
    float dragTurn = 180;
    /// Degrees below the horizon.
    float restPitch = 12;
    float minPitch = -25;
    float maxPitch = 70;

private:
    void Turn(const CameraFraming& framing, float distance, float targetHeading);
    void SwingToRoom(const CameraFraming& framing, float distance, float room);
    /// The share of a boom along `arm` from the pivot that is clear.
    float Room(Vec3 arm) const;
    float ClearDistance(const Ray& ray, float wanted) const;

    bool placed_ = false;
    /// Where the boom starts: the target, trailed.
    Vec3 pivot_{0};
    float yaw_ = 0;
    float pitch_ = 0;
    /// How much of the framing's sideways shift is in use.
    float sideShare_ = 1;
    /// The boom's length.
    float reach_ = 0;
    float secondsUntilChase_ = 0;
    /// The yaw and pitch that the camera swings to for room.
    std::optional<Vec2> swing_;
};

}  // namespace orvane::game
