/*
 * Orbits the camera around a target. Input changes only wanted_, which is kept within the limits,
 * and current_ trails behind it, so that drags and zooms come out smooth. Start makes both equal,
 * so that the camera does not drift at first.
 */
#include "game/props/camera_rotate.h"

#include "platform/data/fields.h"
#include "platform/input/input.h"
#include "platform/math/scalar.h"
#include "platform/world/clock.h"

namespace orvane::game {
namespace {

constexpr float kDragPixels = 500;
constexpr float kWheelNotches = 400;
constexpr float kIdleDegreesPerSecond = 6;

}  // namespace

void CameraRotate::ListFields(Fields& fields) {
    fields("target", target);
    fields("averageDistance", averageDistance);
    fields("maxDistance", maxDistance);
    fields("minDistance", minDistance);
    fields("xSpeed", xSpeed);
    fields("ySpeed", ySpeed);
    fields("yMinLimit", yMinLimit);
    fields("yMaxLimit", yMaxLimit);
    fields("zoomSpeed", zoomSpeed);
    fields("zoomDampening", zoomDampening);
    fields("rotateOnOff", rotateOnOff);
}

void CameraRotate::Validate(const DataNode& node) {
    if (minDistance > maxDistance || yMinLimit > yMaxLimit) node.Fail("a lower limit is above its upper limit");
}

void CameraRotate::Start() {
    const Vec3 angles = EulerAngles(Object().Rotation());
    // Brings the pitch into the signed range of the limits: 350 degrees becomes -10, where it
    // would otherwise be clamped to 80.
    current_ = wanted_ = {DeltaAngle(0, angles.x), angles.y, averageDistance};
}

void CameraRotate::LateUpdate() {
    if (!target) return;
    const Pointer& pointer = Input().Primary();
    // A pointer held on a widget counts as idle. Elsewhere, 250 pixels sideways at a speed of 200
    // turn the camera by 100 degrees.
    if (pointer.held && !pointer.onWidget)
        wanted_ += Vec3(pointer.delta.y * ySpeed, pointer.delta.x * xSpeed, 0) / kDragPixels;
    else
        wanted_.y += rotateOnOff * kIdleDegreesPerSecond * DeltaTime();
    wanted_.x = std::clamp(wanted_.x, yMinLimit, yMaxLimit);
    // Zooming multiplies, so it is finer close up: one notch at a zoomSpeed of 40 takes a tenth
    // off, from 5 m to 4.5 m.
    wanted_.z = std::clamp(wanted_.z * (1 - Input().Wheel() * zoomSpeed / kWheelNotches), minDistance, maxDistance);

    // At 60 frames a second and a dampening of 5, each frame closes a twelfth of the gap.
    current_ = Lerp(current_, wanted_, zoomDampening * DeltaTime());
    const Quat rotation = Euler({current_.x, current_.y, 0});
    Object().SetPose(target->Position() - rotation * kForward * current_.z, rotation);
}

}  // namespace orvane::game
