#include "game/enemies/police_car.h"

#include "game/enemies/police_man.h"
#include "game/enemies/pursuit.h"
#include "game/enemies/spawners.h"
#include "platform/animation/animator.h"
#include "platform/data/fields.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigidbody.h"
#include "platform/world/clock.h"

namespace orvane::game {
namespace {

constexpr float kRestingSpeed = 0.1f;  // m/s
/// Metres: the girth of its look ahead, and the room that it leaves from its own middle.
constexpr float kLookAheadRadius = 1.2f;
constexpr float kParkingGap = 2.5f;

}  // namespace

void PoliceCar::ListFields(Fields& fields) {
    fields("Target", Target);
    fields("navAgent", navAgent);
    fields("CarAnim", CarAnim);
    fields("TargetDistance", TargetDistance);
    fields("PoliceMan", PoliceMan);
    fields("SpawnPoint", SpawnPoint);
}

void PoliceCar::Update() {
    if (StopThisNonsense) return Retire();
    // In a frozen game every car stands still, and none has stopped.
    if (!Target || DeltaTime() == 0) return;

    const float distance = glm::distance(Object().Position(), Target->Position());
    if (distance != TargetDistance) ReachedOnce = distance < TargetDistance;
    if (ReachedOnce && StandsStill()) LetManOut();
    if (navAgent) Chase();
    previousPosition_ = Object().Position();
}

void PoliceCar::OnDestroy() {
    if (PAIS && !StopThisNonsense) --PAIS->count;
}

void PoliceCar::Chase() const {
    // Parked cars have no agents to steer round, so at the scene it pulls up behind them.
    const float brakingDistance = SqrLength(navAgent->Velocity()) / (2 * navAgent->acceleration);
    const Ray ahead{Object().Position() + kUp * kLookAheadRadius, Object().Forward()};
    const auto isParked = [](const Collider& car) { return !car.Object().GetComponent<NavAgent>(); };
    if (ReachedOnce &&
        SphereCast(ahead, kLookAheadRadius, kParkingGap + brakingDistance, LayerMask::Of(Object().Layer()), isParked))
        navAgent->ResetPath();
    else
        navAgent->SetDestination(Target->Position());
}

bool PoliceCar::StandsStill() const {
    const bool isCarried = navAgent && !navAgent->IsEnabled() && Object().Parent();
    // A car in flight also keeps its place through a frame that has no physics step.
    const Rigidbody* body = Object().GetComponent<Rigidbody>();
    const bool isFlying = body && !body->IsKinematic() && glm::length(body->Velocity()) > kRestingSpeed;
    return previousPosition_ == Object().Position() && !isCarried && !isFlying;
}

void PoliceCar::LetManOut() {
    StopThisNonsense = true;
    CarAnim->SetTrigger("Open");
    const Quat upright = Euler({0, Heading(SpawnPoint->Forward()), 0});
    auto& start = Instantiate(*PoliceMan, SpawnPoint->Position(), upright).RequireComponent<PoliceManKickStart>();
    start.Target = Target;
    start.OriginCar = CarAnim;
    start.PolicManAi->PAIS = PAIS;
    if (PAIS) PAIS->PoliceManAIs.push_back(start.PolicManAi);
}

void PoliceCar::Retire() {
    if (navAgent) Destroy(*navAgent);
    if (PAIS) StrikeOff(PAIS->PoliceCarAIs, this);
    Destroy(*this);
}

}  // namespace orvane::game
