/// How a vehicle moves along its lane. Everything goes by game time, so the frame rate does not show.
#include "engine/foundation/geometry/geometry.h"
#include "engine/transport/graph/directed_geo_graph_3d.h"
#include "engine/transport/traffic/vehicle.h"
#include "platform/math/scalar.h"
#include "platform/world/clock.h"
#include "platform/world/scene_object.h"

namespace orvane::engine {
namespace {

/// From the centre line, as a share of the road's width.
constexpr float kLaneOffset = 0.25f;
/// A vehicle cuts the corner when its next lane crosses its path within this distance.
constexpr float kLookAheadMetres = 2;
/// Keeps a knot of tiny arcs from eating a frame.
constexpr int kMostArcsInAFrame = 8;
/// Metres made good towards the lane for each metre along it.
constexpr float kSwingRate = 0.6f;
constexpr float kTurnDoneDegrees = 1;
/// Lets a turn end on a lane too short to make headway on.
constexpr float kLeastTurnReachMetres = 0.5f;
/// How far the slope of the last surface is trusted where none is recorded, as inside a bend.
constexpr float kSurfaceMemoryMetres = 8;

/// The point of a plane that lies straight above or below `point`.
Vec3 OntoPlane(Vec3 point, Vec3 onPlane, Vec3 normal) {
    return FromXZ(XZ(point), point.y - glm::dot(point - onPlane, normal) / normal.y);
}

}  // namespace

void Vehicle::DoDefaultMotion() {
    if (!IsOnRoad()) {
        NetworkUnloadEvent();
        return;
    }
    float seconds = DeltaTime();
    if (seconds <= 0 || IsPaused()) return;
    if (rotPct_ < 1) RotateTowardsTarget(seconds);

    for (int arcs = 0; arcs < kMostArcsInAFrame && seconds > 0; ++arcs) {
        if (isAtDest()) {
            Node& next = *ChooseNextRandomNode();
            SetLeg(*toNode_, next);
            RefreshWaypoints();
        }
        if (isBlocked || covPct_ >= 1 || !IsActiveAndEnabled()) return;
        seconds = Advance(seconds);
    }
}

bool Vehicle::isAtDest() const {
    return covPct_ >= 1 && (rotPct_ >= 1 || !animateTurns);
}

Vec3 Vehicle::LaneEnd(const Node& node) const {
    const Vec3 left = glm::cross(fwdDirection_, kUp);
    return node.WorldPos + left * (currArc_->ArcWidth * kLaneOffset) + kUp * (altitude + node.groundHeight);
}

bool Vehicle::IsGoingLeftToRight() const {
    // By direction, since one of the nodes may be a neighbouring tile's stand-in for the arc's own.
    return glm::dot(fwdDirection_, currArc_->ForwardDirection) > 0;
}

void Vehicle::RefreshWaypoints() {
    if (!IsOnRoad()) return;
    const Vec3 position = Object().Position();
    const Vec3 ahead = position + fwdDirection_ * kLookAheadMetres;
    fwdDirection_ = Normalized(toNode_->WorldPos - fromNode_->WorldPos);
    fromPoint_ = LaneEnd(*fromNode_);
    toPoint_ = LaneEnd(*toNode_);

    const auto crossing = Geometry::TryGetLineIntersectionPointXZ(position, ahead, fromPoint_, toPoint_);
    const Vec3 start = crossing ? FromXZ(XZ(*crossing), fromPoint_.y) : fromPoint_;
    covPct_ = InverseLerp(0, glm::length(XZ(toPoint_ - fromPoint_)), glm::length(XZ(start - fromPoint_)));
    trans_ = start;
    swing_ = animateTurns ? FromXZ(XZ(position - start)) : Vec3(0);
    if (animateTurns) {
        fwdDestination_ = LookRotation(toPoint_ - fromPoint_);
        rotPct_ = 0;
    } else {
        MoveTo(start);
        FaceTowards(toPoint_);
    }
}

void Vehicle::TurnAround() {
    if (!IsOnRoad()) return;
    const float covered = covPct_;
    SetLeg(*toNode_, *fromNode_);
    RefreshWaypoints();
    covPct_ = 1 - covered;
    trans_ = Lerp(fromPoint_, toPoint_, covPct_);
    if (animateTurns) swing_ = FromXZ(XZ(Object().Position() - trans_));
    MoveTo(trans_);
}

void Vehicle::FaceTowards(Vec3 point) {
    if (!Approximately(point, Object().Position())) Object().LookAt(point);
    rotPct_ = 1;
}

void Vehicle::RotateTowardsTarget(float seconds) {
    rotPct_ += std::max(glm::distance(trans_, fromPoint_), kLeastTurnReachMetres) * turnSpeed * seconds;
    if (turnSpeed <= 0 || Angle(Object().Rotation(), fwdDestination_) < kTurnDoneDegrees) rotPct_ = 1;
    Object().SetRotation(Slerp(Object().Rotation(), fwdDestination_, rotPct_));
}

float Vehicle::Advance(float seconds) {
    if (!usingTerrainHeight && motionStyle == MotionStyle::Lerp) {
        LerpForward(seconds);
        return 0;
    }
    const float secondsLeft = StepAlongLane(seconds);
    if (usingTerrainHeight)
        TerrainIncrementForward();
    else
        IncrementForward();
    return secondsLeft;
}

float Vehicle::StepAlongLane(float seconds) {
    if (speed_ <= 0) return 0;
    const float laneSeconds = glm::length(XZ(toPoint_ - fromPoint_)) / speed_;
    const float secondsLeft = seconds - (1 - covPct_) * laneSeconds;
    covPct_ = secondsLeft >= 0 ? 1 : covPct_ + seconds / laneSeconds;
    return std::max(secondsLeft, 0.0f);
}

void Vehicle::TerrainIncrementForward() {
    const Vec2 place = XZ(Lerp(fromPoint_, toPoint_, covPct_));
    const RoadSample road = currArc_->SampleTriangle(place, IsGoingLeftToRight());
    Vec3 onRoad = FromXZ(place, road.height);
    if (road.normal) {
        currentTriangleNormal_ = glm::normalize(*road.normal);
        lastOnSurface_ = onRoad;
    } else if (lastOnSurface_ && glm::distance(XZ(*lastOnSurface_), place) < kSurfaceMemoryMetres) {
        onRoad = OntoPlane(onRoad, *lastOnSurface_, currentTriangleNormal_);
    }
    MoveTo(onRoad);

    fwdDestination_ = LookRotation(OntoPlane(fwdDirection_, Vec3(0), currentTriangleNormal_), currentTriangleNormal_);
    if (rotPct_ >= 1) Object().SetRotation(fwdDestination_);
}

void Vehicle::IncrementForward() {
    const float height = currArc_->GetHeightAtPlaceOnArc(IsGoingLeftToRight() ? covPct_ : 1 - covPct_, true);
    MoveTo(FromXZ(XZ(Lerp(fromPoint_, toPoint_, covPct_)), height));
}

void Vehicle::LerpForward(float seconds) {
    covPct_ = Clamp01(covPct_ + speed_ * seconds);
    const bool roadGoesStraightOn = toNode_->AllArcsFromXYZ().size() == 2;
    MoveTo(Lerp(fromPoint_, toPoint_, roadGoesStraightOn ? covPct_ : std::sin(kPi / 2 * covPct_)));
}

void Vehicle::MoveTo(Vec3 placeOnLane) {
    swing_ = MoveTowards(swing_, Vec3(0), glm::length(XZ(placeOnLane - trans_)) * kSwingRate);
    trans_ = placeOnLane;
    Object().SetPosition(OntoPlane(trans_ + swing_, trans_, currentTriangleNormal_));
}

}  // namespace orvane::engine
