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
constexpr float kSwingRate = 2;
constexpr float kSecondsBeforeChasing = 0.8f;
/// Up and down go slower than round.
constexpr float kPitchShare = 0.5f;
/// Metres kept clear around the lens; more than the near plane needs.
constexpr float kClearance = 0.5f;
/// A boom cut to less than this share of its length leaves the target too large in the picture.
constexpr float kRoomyShare = 0.5f;
/// A chase stops before it brings the camera to less, which is more than a swing needs, so that the two do not take
/// turns.
constexpr float kChaseRoomShare = 0.6f;
/// The sideways shift is kept while the boom has nearly as much room with it as without.
constexpr float kSideRoomShare = 0.9f;
/// Degrees of yaw and pitch that the camera may swing by to find room. A degree of pitch counts as two of yaw.
constexpr Vec2 kSwings[] = {{0, 15},  {0, -15}, {30, 0},  {-30, 0}, {0, 30},
                            {0, -30}, {60, 0},  {-60, 0}, {90, 0},  {-90, 0}};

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

/// From the target to where the framing puts a camera that looks so, with so much of the sideways shift.
Vec3 Arm(const CameraFraming& framing, float distance, Vec2 pose, float sideShare) {
    return Euler({0, pose.x, 0}) * Vec3(framing.side * sideShare, framing.height, 0) +
           Euler({pose.y, pose.x, 0}) * -kForward * distance;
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
        pivot_ = anchor;
        yaw_ = heading;
        pitch_ = restPitch;
        sideShare_ = 1;
        reach_ = glm::length(Arm(framing, wantedDistance, {yaw_, pitch_}, sideShare_));
    }

    // The boom starts at a point that trails the target, but never round a corner or through a ceiling. It is not
    // shifted aside with the framing: beside the target there may be a recess that the target is not in.
    const Vec3 lag = Lerp(pivot_, anchor, Easing(kFollowRate)) - anchor;
    const Ray trail{anchor, Normalized(lag)};
    pivot_ = trail.direction == Vec3(0) ? anchor : trail.At(ClearDistance(trail, glm::length(lag)));

    if (DeltaTime() > 0) Turn(framing, wantedDistance, heading);

    // The sideways shift is dropped where it would bring the camera closer, as against a wall on that side, and comes
    // back as slowly as the boom.
    const float shiftedRoom = Room(Arm(framing, wantedDistance, {yaw_, pitch_}, 1));
    const float centredRoom = Room(Arm(framing, wantedDistance, {yaw_, pitch_}, 0));
    const float sideShare = shiftedRoom >= centredRoom * kSideRoomShare ? 1.0f : 0.0f;
    sideShare_ = Lerp(sideShare_, sideShare, Easing(sideShare < sideShare_ ? kFollowRate : kBackOffRate));
    if (DeltaTime() > 0) SwingToRoom(framing, wantedDistance, std::max(shiftedRoom, centredRoom));

    // A wall cuts the boom short, and the framing shrinks with it, so that the target keeps its place in the picture.
    const Vec3 arm = Arm(framing, wantedDistance, {yaw_, pitch_}, sideShare_);
    const Ray boom{pivot_, Normalized(arm)};
    reach_ = ClearDistance(boom, Lerp(reach_, glm::length(arm), Easing(kBackOffRate)));
    Object().SetPose(boom.At(reach_), Euler({pitch_, yaw_, 0}));
    if (auto* camera = Object().GetComponent<Camera>()) camera->subjectDistance = reach_;
}

void FreeLookCam::Turn(const CameraFraming& framing, float distance, float targetHeading) {
    const Vec2 stick(LookAxis("LookHorizontal", "Left", "Right"),
                     -LookAxis("LookVertical", "Down", "Up") * kPitchShare);
    const Vec2 turn = stick * (turnSpeed * DeltaTime()) + SceneDrag() * dragTurn;
    yaw_ = Repeat(yaw_ + turn.x, 360);
    pitch_ = std::clamp(pitch_ + turn.y, minPitch, maxPitch);

    secondsUntilChase_ = turn == Vec2(0) ? secondsUntilChase_ - DeltaTime() : kSecondsBeforeChasing;
    if (secondsUntilChase_ > 0 || framing.chase <= 0) return;
    const Vec2 chased(LerpAngle(yaw_, targetHeading, Easing(framing.chase)),
                      Lerp(pitch_, restPitch, Easing(framing.chase)));
    // It stops short of where walls would bring the camera in, as behind a car that has backed into one.
    const float chasedRoom = Room(Arm(framing, distance, chased, 0));
    if (chasedRoom < kChaseRoomShare && chasedRoom < Room(Arm(framing, distance, {yaw_, pitch_}, 0))) return;
    yaw_ = chased.x;
    pitch_ = chased.y;
}

void FreeLookCam::SwingToRoom(const CameraFraming& framing, float distance, float room) {
    // The player's own turn is never undone, and a swing waits as a chase does.
    if (secondsUntilChase_ > 0) {
        swing_.reset();
        return;
    }
    if (swing_ && Room(Arm(framing, distance, *swing_, 0)) < kRoomyShare) swing_.reset();
    if (!swing_ && room < kRoomyShare) {
        // The least swing that gives room, and of those the roomiest; failing that, the one that gives much more.
        float chosenCost = kInfinity;
        float chosenRoom = room + kRoomyShare / 2;
        for (const Vec2 swing : kSwings) {
            const float cost = std::abs(swing.x) + 2 * std::abs(swing.y);
            const Vec2 pose(Repeat(yaw_ + swing.x, 360), std::clamp(pitch_ + swing.y, minPitch, maxPitch));
            if (cost > chosenCost || (swing.y != 0 && pose.y == pitch_)) continue;
            const float poseRoom = Room(Arm(framing, distance, pose, 0));
            if (poseRoom <= chosenRoom && !(poseRoom >= kRoomyShare && cost < chosenCost)) continue;
            swing_ = pose;
            chosenRoom = poseRoom;
            if (poseRoom >= kRoomyShare) chosenCost = cost;
        }
    }
    if (!swing_) return;
    yaw_ = LerpAngle(yaw_, swing_->x, Easing(kSwingRate));
    pitch_ = Lerp(pitch_, swing_->y, Easing(kSwingRate));
    if (std::abs(DeltaAngle(yaw_, swing_->x)) < 0.5f && std::abs(pitch_ - swing_->y) < 0.5f) swing_.reset();
}

float FreeLookCam::Room(Vec3 arm) const {
    const float length = glm::length(arm);
    return length > 0 ? ClearDistance({pivot_, arm / length}, length) / length : 1;
}

float FreeLookCam::ClearDistance(const Ray& ray, float wanted) const {
    if (const auto hit = SphereCast(ray, kClearance, wanted, obstacleLayers)) wanted = hit->distance;
    // A sphere that starts against a wall does not see it; a ray still does.
    if (const auto hit = Raycast(ray, wanted, obstacleLayers)) wanted = std::max(0.0f, hit->distance - kClearance);
    return wanted;
}

}  // namespace orvane::game
