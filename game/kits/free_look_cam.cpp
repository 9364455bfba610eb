#include "game/kits/free_look_cam.h"

#include "platform/data/fields.h"
#include "platform/input/controls.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/world/clock.h"

namespace orvane::game {
namespace {

// Per second.
constexpr float kFollowRate = 10;
constexpr float kBackOffRate = 3;
constexpr float kSecondsBeforeChasing = 0.8f;
/// Up and down go slower than round.
constexpr float kPitchShare = 0.5f;
/// Metres kept clear around the lens; more than the near plane needs.
constexpr float kClearance = 0.5f;

/// The share of a gap that closes in this frame, whatever the frame rate.
float Easing(float rate) {
    return 1 - std::exp(-rate * DeltaTime());
}

float LookAxis(std::string_view axis, std::string_view lessKey, std::string_view moreKey) {
    const int keys = int(Input().GetKey(moreKey).held) - int(Input().GetKey(lessKey).held);
    return std::clamp(GameInput().Axis(axis) + static_cast<float>(keys), -1.0f, 1.0f);
}

/// In heights of the screen, right and down.
Vec2 SceneDrag() {
    Vec2 pixels(0);
    for (const Pointer& pointer : Input().Pointers())
        if (pointer.held && !pointer.pressed && !pointer.onWidget) pixels += pointer.delta;
    return pixels / ScreenSize().y;
}

}  // namespace

void CameraFraming::ListFields(Fields& fields) {
    fields("distance", distance);
    fields("height", height);
    fields("side", side);
    fields("chase", chase);
}

void FreeLookCam::ListFields(Fields& fields) {
    fields("target", target);
    fields("obstacleLayers", obstacleLayers);
    fields("turnSpeed", turnSpeed);
    fields("dragTurn", dragTurn);
    fields("restPitch", restPitch);
    fields("minPitch", minPitch);
    fields("maxPitch", maxPitch);
}

void FreeLookCam::LateUpdate() {
    if (!target) return;
    const CameraFraming plain;
    const CameraFraming* own = target->GetComponentInParent<CameraFraming>();
    const CameraFraming& framing = own ? *own : plain;
    const float heading = Heading((own ? own->Object() : *target).Forward());
    const Vec3 anchor = target->Position();
    // An upright window shows less to the sides, so the camera stands further back.
    const float wantedDistance = framing.distance * std::sqrt(std::max(ScreenSize().y / ScreenSize().x, 1.0f));

    if (!std::exchange(placed_, true)) {
        focus_ = anchor + kUp * framing.height;
        yaw_ = heading;
        pitch_ = restPitch;
        distance_ = wantedDistance;
    }
    if (DeltaTime() > 0) Turn(heading, framing.chase);

    // The focus trails the target, but never round a corner or through a ceiling.
    const Vec3 offset = Euler({0, yaw_, 0}) * Vec3(framing.side, framing.height, 0);
    const Vec3 toFocus = Lerp(focus_, anchor + offset, Easing(kFollowRate)) - anchor;
    focus_ = anchor + Normalized(toFocus) * ClearDistance({anchor, toFocus}, glm::length(toFocus));

    const Quat rotation = Euler({pitch_, yaw_, 0});
    const Ray boom{focus_, rotation * -kForward};
    distance_ = ClearDistance(boom, Lerp(distance_, wantedDistance, Easing(kBackOffRate)));
    Object().SetPose(boom.At(distance_), rotation);
    if (auto* camera = Object().GetComponent<Camera>()) camera->subjectDistance = distance_;
}

void FreeLookCam::Turn(float targetHeading, float chase) {
    const Vec2 stick(LookAxis("LookHorizontal", "Left", "Right"),
                     -LookAxis("LookVertical", "Down", "Up") * kPitchShare);
    const Vec2 turn = stick * (turnSpeed * DeltaTime()) + SceneDrag() * dragTurn;
    yaw_ = Repeat(yaw_ + turn.x, 360);
    pitch_ = std::clamp(pitch_ + turn.y, minPitch, maxPitch);

    secondsUntilChase_ = turn == Vec2(0) ? secondsUntilChase_ - DeltaTime() : kSecondsBeforeChasing;
    if (secondsUntilChase_ > 0) return;
    yaw_ = LerpAngle(yaw_, targetHeading, Easing(chase));
    pitch_ = Lerp(pitch_, restPitch, Easing(chase));
}

float FreeLookCam::ClearDistance(const Ray& ray, float wanted) const {
    if (const auto hit = SphereCast(ray, kClearance, wanted, obstacleLayers)) wanted = hit->distance;
    // A sphere that starts against a wall does not see it; a ray still does.
    if (const auto hit = Raycast(ray, wanted, obstacleLayers)) wanted = std::max(0.0f, hit->distance - kClearance);
    return wanted;
}

}  // namespace orvane::game
