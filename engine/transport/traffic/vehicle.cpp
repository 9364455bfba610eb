/// Where a vehicle goes. How it gets there is in vehicle_motion.cpp.
#include "engine/transport/traffic/vehicle.h"

#include <algorithm>

#include "engine/core/data_source/data_source.h"
#include "engine/core/orvane.h"
#include "engine/foundation/tools/text.h"
#include "engine/mapdata/features/orvane_transport_feature.h"
#include "engine/transport/graph/directed_geo_graph_3d.h"
#include "engine/transport/traffic/trans_sim_manager.h"
#include "platform/animation/animator.h"
#include "platform/assets/material.h"
#include "platform/data/fields.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world/clock.h"
#include "platform/world/random.h"

namespace orvane::engine {
namespace {

// Scales `Incremental` speeds alone: a draw of 0.3 becomes 4.5 m/s and 0.8 becomes 12 m/s, while
// `Lerp` speeds stay in arcs per second.
constexpr float kMetresPerSecondAtFullSpeed = 15;

}  // namespace

void Vehicle::ListFields(Fields& fields) {
    fields("usingTerrainHeight", usingTerrainHeight);
    fields("altitude", altitude);
    fields("speedMin", speedMin);
    fields("speedMax", speedMax);
    fields("motionStyle", motionStyle);
    fields("animateTurns", animateTurns);
    fields("turnSpeed", turnSpeed);
    fields("isBlocked", isBlocked);
    fields("TraversableRoadTypes", TraversableRoadTypes);
}

void Vehicle::Start() {
    const auto& dataSource = Orvane::Instance().dataSource;
    // This can switch the flag on but not off, so a vehicle whose own data sets it keeps following
    // the surface on flat ground.
    if (dataSource && dataSource->useTerrainHeightServer) usingTerrainHeight = true;
    InitAppearance();
}

void Vehicle::Update() {
    if (vehicleBehaviour != VehicleBehaviour::DEAD) Tick();
}

void Vehicle::Tick() {
    if (vehicleBehaviour == VehicleBehaviour::DRIVING) DoDefaultMotion();
}

// The arc and the leg must be set before `RefreshWaypoints`, which reads both nodes and the arc's
// width. `InitDriving` comes after it, because it needs the new lane ends and resets to 0 any
// progress worked out from the vehicle's old position.
void Vehicle::Init(Arc& path, Node& from, Node& to, std::vector<RoadFeatureKind> kinds) {
    currArc_ = &path;
    SetLeg(from, to);
    ListenTo(to.network);
    TraversableRoadTypes = std::move(kinds);
    RandomSpeed();
    RefreshWaypoints();
    InitDriving();
    vehicleBehaviour = VehicleBehaviour::DRIVING;
}

// The swing is cleared before `MoveTo`, so that the vehicle stands exactly at the lane's start,
// and `FaceTowards` comes last because it looks from the new position.
void Vehicle::InitDriving() {
    RandomSpeed();
    pauseUntilTime_.reset();
    lastOnSurface_.reset();
    covPct_ = 0;
    swing_ = Vec3(0);
    MoveTo(fromPoint_);
    FaceTowards(toPoint_);
}

void Vehicle::RandomSpeed() {
    speed_ = speedMin + RandomValue() * (speedMax - speedMin);
    if (motionStyle == MotionStyle::Incremental) speed_ *= kMetresPerSecondAtFullSpeed;
}

void Vehicle::SetLeg(Node& from, Node& to) {
    fromNode_ = &from;
    toNode_ = &to;
    fromNetwork_ = from.network;
    toNetwork_ = to.network;
}

// Holds at most one subscription. The early return keeps a second call for the same graph from
// subscribing twice, and null just stops listening.
void Vehicle::ListenTo(DirectedGeoGraph3D* network) {
    if (currentNetwork_ == network) return;
    if (currentNetwork_) currentNetwork_->NetworkUnloadE.Unsubscribe(*this);
    currentNetwork_ = network;
    if (network) network->NetworkUnloadE.Subscribe(*this, [this] { NetworkUnloadEvent(); });
}

void Vehicle::NetworkUnloadEvent() {
    ListenTo(nullptr);
    if (TransSimManager* manager = TransSimManager::Instance())
        manager->PoolVehicle(this);
    else
        Object().SetActive(false);
}

// An arc without road information passes whatever the kinds are. Names match without regard to
// case, so `Highway` equals `highway`.
bool Vehicle::MayTake(const Arc& arc) const {
    if (TraversableRoadTypes.empty() || !arc.RoadInfo()) return true;
    return std::ranges::any_of(TraversableRoadTypes, [&](RoadFeatureKind kind) {
        return MiscTools::EqualsIgnoringCase(EnumName(kind), arc.RoadInfo()->FeatureKind);
    });
}

// Leaves out the arc just driven, so a vehicle turns back only when `ChooseNextRandomNode` finds
// no other way.
std::vector<Arc*> Vehicle::WaysOnAmong(std::vector<Arc*> arcs) const {
    std::erase_if(arcs, [&](const Arc* arc) { return arc == currArc_ || !MayTake(*arc); });
    return arcs;
}

// Tries the arcs at the node ahead, then those across a gap, and last the node behind, which keeps
// `currArc_` for the drive back. The caller must make the leg from the old `toNode_` to the
// result. Null comes back only off the road, which `DoDefaultMotion` rules out before it
// dereferences.
Node* Vehicle::ChooseNextRandomNode() {
    if (!IsOnRoad()) return nullptr;
    const bool unloaded = toNetwork_->NetworkUnloaded();
    if (unloaded) NetworkUnloadEvent();

    std::vector<Arc*> ways = WaysOnAmong(toNode_->AllArcsFromXYZ());
    if (ways.empty()) ways = WaysOnAmong(toNetwork_->ArcsAcrossGap(*toNode_));
    if (ways.empty()) return fromNode_;

    currArc_ = ways.size() == 1 ? ways.front() : ways[RandomRange(0, static_cast<int>(ways.size()))];
    // `NetworkUnloadEvent` has just dropped the subscription to an unloaded graph, and this test
    // keeps the vehicle from taking up another.
    if (!unloaded) ListenTo(toNode_->network);
    return &currArc_->GetSiblingNodeOf(*toNode_);
}

void Vehicle::DoPause(float minSecs, float maxSecs) {
    stopTimeSecs = RandomRange(minSecs, maxSecs);
    pauseUntilTime_ = Time().time + stopTimeSecs;
}

// Asking also ends a pause that has run out: it clears the time and draws a new speed, so the
// vehicle may set off faster or slower than it stopped.
bool Vehicle::IsPaused() {
    if (!pauseUntilTime_) return false;
    if (Time().time < *pauseUntilTime_) return true;
    pauseUntilTime_.reset();
    RandomSpeed();
    return false;
}

void Vehicle::InitAppearance() {
    SimpleRNG* rng = TransSimManager::RNG();
    auto* renderer = Object().GetComponentInChildren<MeshRenderer>();
    if (rng && renderer) renderer->OwnMaterial().color = RandomPaint(*rng);
}

Color Vehicle::RandomPaint(SimpleRNG& rng) {
    constexpr int kDarkest = 64;
    constexpr int kRange = 64;
    return rng.RandomColor(kDarkest, kRange);
}

float Vehicle::AnimatorPlay(std::string_view stateName) {
    auto* animator = Object().GetComponent<Animator>();
    if (!animator) return 0;
    if (stateName.empty()) stateName = ANIM_STATE_NAME_IDLE;
    // Undoes `AnimatorStop`, which freezes the animator by setting its speed to 0; without this
    // the new state would stay frozen too.
    animator->speed = 1;
    animator->Play(stateName);
    return animator->StateLength(stateName).value_or(0);
}

bool Vehicle::AnimatorStop() {
    auto* animator = Object().GetComponent<Animator>();
    if (animator) animator->speed = 0;
    return animator != nullptr;
}

float Vehicle::GetAnimatorSpeed() const {
    const auto* animator = Object().GetComponent<Animator>();
    return animator ? animator->speed : -1;
}

}  // namespace orvane::engine
