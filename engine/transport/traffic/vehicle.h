#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/transport/graph/road_feature_kind.h"
#include "platform/math/color.h"
#include "platform/math/rotation.h"
#include "platform/world/component.h"

namespace orvane::engine {

class Arc;
class DirectedGeoGraph3D;
class Node;
class SimpleRNG;

enum class VehicleBehaviour { DRIVING = 0, STOPPED = 1, DEAD = 2 };
/// What can happen to a vehicle that a player handles.
enum class VehicleState { IS_OUT_OF_BOUNDS = 0, IS_TAP = 1, IS_DOUBLE_TAP = 2, IS_LONG_TAP = 3, IS_START_DRAG = 4 };

/// `Lerp` takes the same time over every arc; `Incremental` keeps its speed.
enum class MotionStyle { Lerp = 0, Incremental = 1 };
ORVANE_ENUM_NAMES(MotionStyle, Lerp, Incremental)

/// Drives from node to node in the left-hand lane, choosing its way at random and turning back at dead ends.
class Vehicle : public Component {
public:
    static constexpr std::string_view ANIM_STATE_NAME_IDLE = "Idle";
    static constexpr std::string_view ANIM_STATE_NAME_DRIVE = "Drive";
    static constexpr std::string_view ANIM_STATE_NAME_DEATH = "Death";

    void ListFields(Fields& fields) override;
    void Start() override;
    void Update() override;

    /// Sets off along `path`. With no kinds, every road will do.
    virtual void Init(Arc& path, Node& from, Node& to, std::vector<RoadFeatureKind> kinds);
    virtual void Tick();
    virtual void InitAppearance();
    virtual void DoDefaultMotion();

    /// Plays the state, or "Idle" for an empty name. Gives its length in seconds, or 0.
    virtual float AnimatorPlay(std::string_view stateName);
    virtual bool AnimatorStop();
    /// -1 without an animator.
    virtual float GetAnimatorSpeed() const;

    void InitDriving();
    void RandomSpeed();
    /// Moves to the start of the lane between the two nodes.
    void RefreshWaypoints();
    /// Takes an arc at the node ahead and gives its far end: the node behind, at a dead end.
    Node* ChooseNextRandomNode();
    void TurnAround();
    void FaceTowards(Vec3 point);
    /// Stands still for a random number of game seconds between the bounds.
    void DoPause(float minSecs, float maxSecs);
    bool isAtDest() const;
    /// Leaves the road and waits in the traffic manager's pool.
    void NetworkUnloadEvent();

    /// Null off the road.
    const Arc* CurrentArc() const { return IsOnRoad() ? currArc_ : nullptr; }
    /// Metres per second; for `Lerp`, arcs per second.
    float Speed() const { return speed_; }

    /// It moves only while `DRIVING`, which `Init` sets.
    VehicleBehaviour vehicleBehaviour = VehicleBehaviour::STOPPED;
    /// While set, the vehicle does not advance.
    bool isBlocked = false;
    /// Follow the road's surface, whatever the motion style. On hills it is switched on at the start.
    bool usingTerrainHeight = false;
    MotionStyle motionStyle = MotionStyle::Incremental;
    /// Metres from the road up to the lane's ends.
    float altitude = 0.1f;
    /// Arcs per second for `Lerp`; for `Incremental`, 1 is 15 m/s.
    float speedMin = 0.3f;
    float speedMax = 0.8f;
    /// Swing into the next lane, in place of jumping there.
    bool animateTurns = false;
    float turnSpeed = 0.5f;
    /// The length of the last pause.
    float stopTimeSecs = 0;
    std::vector<RoadFeatureKind> TraversableRoadTypes;

protected:
    static Color RandomPaint(SimpleRNG& rng);

private:
    bool IsOnRoad() const { return fromNetwork_ && toNetwork_; }
    bool IsPaused();
    bool MayTake(const Arc& arc) const;
    std::vector<Arc*> WaysOnAmong(std::vector<Arc*> arcs) const;
    void SetLeg(Node& from, Node& to);
    void ListenTo(DirectedGeoGraph3D* network);
    Vec3 LaneEnd(const Node& node) const;
    bool IsGoingLeftToRight() const;
    void RotateTowardsTarget(float seconds);

    /// Drives for at most `seconds`, up to the lane's end, and gives the time that is left.
    float Advance(float seconds);
    /// Adds to `covPct_` what that time allows, and gives the time that is left.
    float StepAlongLane(float seconds);
    void TerrainIncrementForward();
    void IncrementForward();
    void LerpForward(float seconds);
    void MoveTo(Vec3 placeOnLane);

    /// The arc and the nodes belong to these two graphs, and are valid while both live.
    Ref<DirectedGeoGraph3D> fromNetwork_;
    Ref<DirectedGeoGraph3D> toNetwork_;
    Arc* currArc_ = nullptr;
    Node* fromNode_ = nullptr;
    Node* toNode_ = nullptr;
    /// The graph whose unload event it listens to.
    Ref<DirectedGeoGraph3D> currentNetwork_;

    Vec3 fromPoint_{0};
    Vec3 toPoint_{0};
    Vec3 fwdDirection_{0};
    /// The place on the lane.
    Vec3 trans_{0};
    /// From there to the vehicle, while it is still swinging into the lane.
    Vec3 swing_{0};
    Quat fwdDestination_;
    Vec3 currentTriangleNormal_ = kUp;
    /// Where the road's surface was last found.
    std::optional<Vec3> lastOnSurface_;
    float speed_ = 0;
    /// Progress along the lane and through the turn; each is done at 1.
    float covPct_ = 0;
    float rotPct_ = 0;
    std::optional<double> pauseUntilTime_;
};

}  // namespace orvane::engine
