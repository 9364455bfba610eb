#include "platform/navigation/crowd.h"

#include "platform/physics/queries.h"
#include "platform/physics/rigidbody.h"
#include "platform/world/application.h"
#include "platform/world/scene_object.h"

namespace orvane::navigation {
namespace {

constexpr int kMostAgents = 128;
// Metres.
constexpr float kLargestRadius = 3;
constexpr float kJoiningReach = 5;
constexpr float kNeighbourRange = 6;
constexpr float kShortcutRange = 30;
constexpr float kArrival = 0.2f;
/// A resting agent sets off when its destination is this much too far, so that it does not twitch after it.
constexpr float kRestingSlack = 0.5f;
constexpr float kGroundReach = 2;
/// A path is planned again when the destination has moved by this share of the way there.
constexpr float kReplanShare = 0.1f;
/// Of the stopping distance, while the way ahead still bends.
constexpr float kStopShareRoundCorner = 0.5f;
/// Metres a second, up to the very stop.
constexpr float kCrawl = 0.7f;
constexpr float kTiltRate = 8;

bool IsThrownAbout(const NavAgent& agent) {
    const auto* body = agent.Object().GetComponent<Rigidbody>();
    return body && !body->IsKinematic();
}

dtCrowdAgentParams ParametersOf(const NavAgent& agent, float maxSpeed) {
    return {.radius = agent.radius,
            .height = agent.height,
            .maxAcceleration = agent.acceleration,
            .maxSpeed = maxSpeed,
            .collisionQueryRange = agent.radius + kNeighbourRange,
            .pathOptimizationRange = kShortcutRange,
            .separationWeight = 1,
            .updateFlags =
                DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION};
}

Vec3 ToVec3(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

/// Where a step ends that would have gone into a box, which is seen from above and grown by `radius`: as far along the
/// box's side, on the shorter way round to `goal`. Whoever is inside already comes out at the nearest side.
Vec3 StepRound(const BoxCollider& box, float radius, Vec3 from, Vec3 to, Vec3 goal) {
    const SceneObject& object = box.Object();
    const Quat turn = AngleAxis(Heading(object.Forward()), kUp);
    const Vec3 center = box.GetBounds().Center();
    const auto local = [&](Vec3 point) { return XZ(glm::inverse(turn) * (point - center)); };
    const Vec2 half = XZ(box.Size() * object.Scale()) / 2.0f + radius;
    const Vec2 end = local(to);
    const Vec2 depth = half - glm::abs(end);
    if (depth.x <= 0 || depth.y <= 0) return to;

    const int across = depth.x < depth.y ? 0 : 1;
    Vec2 outward(0);
    outward[across] = std::copysign(1.0f, end[across]);
    // Which way round depends on neither the side nor the pace, so it holds at corners.
    const Vec2 aim = local(goal);
    const Vec2 along = Vec2(-outward.y, outward.x) * std::copysign(1.0f, end.x * aim.y - end.y * aim.x);
    const float stride = glm::distance(XZ(from), XZ(to));
    const float sideways = std::max(stride - glm::dot(end - local(from), along), 0.0f);
    return to + turn * FromXZ(outward * std::min(depth[across], 2 * stride) + along * sideways);
}

}  // namespace

Crowd::Crowd() {
    App().On(Phase::Navigation).Subscribe(*this, [this] { Update(); });
}

void Crowd::SetSurface(std::unique_ptr<Surface> surface) {
    for (Member& member : members_) Leave(member);
    detour_.reset();
    surface_ = std::move(surface);
    if (!surface_) return;
    auto detour = std::make_unique<dtCrowd>();
    if (!detour->init(kMostAgents, kLargestRadius, &surface_->Mesh())) throw std::bad_alloc();
    detour_ = std::move(detour);
}

void Crowd::Remove(NavAgent& agent) {
    const auto member = std::ranges::find(members_, &agent, &Member::agent);
    if (member == members_.end()) return;
    Leave(*member);
    members_.erase(member);
}

void Crowd::Update() {
    if (!detour_ || members_.empty() || DeltaTime() <= 0) return;
    for (Member& member : members_) {
        const bool thrown = IsThrownAbout(*member.agent);
        if (thrown || glm::distance(member.agent->Object().Position(), member.leftAt) > kArrival) Leave(member);
        if (!thrown && member.slot < 0) Join(member);
        if (member.slot >= 0) Steer(member);
    }
    detour_->update(DeltaTime(), nullptr);
    for (Member& member : members_)
        if (member.slot >= 0) MoveObject(member);
}

void Crowd::Join(Member& member) {
    member.leftAt = member.agent->Object().Position();
    const std::optional<SurfacePoint> point = surface_->Nearest(member.leftAt, Vec3(kJoiningReach));
    if (!point) return;
    const dtCrowdAgentParams parameters = ParametersOf(*member.agent, 0);
    member.slot = detour_->addAgent(&point->position.x, &parameters);
    member.agent->onNavMesh_ = member.slot >= 0;
}

void Crowd::Leave(Member& member) {
    if (member.slot >= 0) detour_->removeAgent(member.slot);
    member.agent->onNavMesh_ = false;
    member.agent->velocity_ = Vec3(0);
    member = {member.agent};
}

void Crowd::Steer(Member& member) {
    const NavAgent& agent = *member.agent;
    dtCrowdAgent& walker = *detour_->getEditableAgent(member.slot);
    const Vec3 destination = agent.destination_.value_or(member.leftAt);
    const float distance = glm::distance(XZ(destination), XZ(member.leftAt));

    if (agent.destination_ && (!member.plannedFor || glm::distance(*member.plannedFor, destination) >
                                                         std::max(kArrival, kReplanShare * distance))) {
        member.plannedFor = destination;
        if (const std::optional<SurfacePoint> goal = surface_->NearestToGoal(destination))
            detour_->requestMoveTarget(member.slot, goal->polygon, &goal->position.x);
    }

    const bool isRoundCorner = walker.ncorners > 1;
    float wayLeft = distance - std::max(agent.stoppingDistance * (isRoundCorner ? kStopShareRoundCorner : 1), kArrival);
    // The path ends short of a destination that cannot be reached.
    if (walker.targetState == DT_CROWDAGENT_TARGET_VALID)
        wayLeft =
            std::min(wayLeft, glm::distance(XZ(ToVec3(walker.corridor.getTarget())), XZ(member.leftAt)) - kArrival);
    member.resting = wayLeft <= (member.resting ? kRestingSlack : 0);

    const float brakingSpeed = std::sqrt(agent.acceleration * std::max(wayLeft, 0.0f)) + kCrawl;
    const dtCrowdAgentParams parameters = ParametersOf(agent, member.resting ? 0 : std::min(agent.speed, brakingSpeed));
    detour_->updateAgentParameters(member.slot, &parameters);
    if (member.resting) std::ranges::fill(walker.vel, 0.0f);
}

void Crowd::SkirtBoxes(Member& member) {
    const NavAgent& agent = *member.agent;
    if (agent.skirtedLayers.bits == 0) return;
    dtCrowdAgent& walker = *detour_->getEditableAgent(member.slot);
    const Vec3 corner = ToVec3(walker.ncorners > 0 ? walker.cornerVerts : walker.npos);
    Vec3 place = ToVec3(walker.npos);
    for (const Collider* near : CollidersNear(Bounds::Around(place, Vec3(3 * agent.radius)), agent.skirtedLayers))
        if (const auto* box = dynamic_cast<const BoxCollider*>(near))
            place = StepRound(*box, agent.radius, member.leftAt, place, corner);
    // Detour brings it back onto the mesh with its next step.
    walker.npos[0] = place.x;
    walker.npos[2] = place.z;
}

void Crowd::MoveObject(Member& member) {
    NavAgent& agent = *member.agent;
    dtCrowdAgent& walker = *detour_->getEditableAgent(member.slot);
    agent.velocity_ = member.resting ? Vec3(0) : ToVec3(walker.vel);
    if (member.resting) {
        // The others go round it, and do not shove it.
        walker.npos[0] = member.leftAt.x;
        walker.npos[2] = member.leftAt.z;
        return;
    }

    SkirtBoxes(member);
    // The mesh only roughly follows the ground.
    const Vec3 onMesh = ToVec3(walker.npos);
    const std::optional<RaycastHit> ground =
        Raycast({onMesh + kUp * kGroundReach, kDown}, 2 * kGroundReach, surface_->WalkableLayers(),
                [](const Collider& collider) { return !collider.AttachedRigidbody(); });
    SceneObject& object = agent.Object();
    object.SetPosition(ground ? ground->point : onMesh);
    member.leftAt = object.Position();
    if (!agent.updateRotation || glm::length(agent.velocity_) < kCrawl / 2) return;

    const float heading = Heading(object.Forward());
    const float turn = MoveTowards(0, DeltaAngle(heading, Heading(agent.velocity_)), agent.angularSpeed * DeltaTime());
    const Vec3 up = agent.alignToGround && ground ? Lerp(object.Up(), ground->normal, kTiltRate * DeltaTime()) : kUp;
    // Lifting the level heading onto the slope leaves it the same when seen from above.
    const Vec3 level = AngleAxis(heading + turn, kUp) * kForward;
    object.SetRotation(LookRotation(level - kUp * (glm::dot(level, up) / std::max(up.y, 0.5f)), up));
}

}  // namespace orvane::navigation
