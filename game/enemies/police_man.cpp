/*
 * Takes a police man from the car door to his grave. PoliceManKickStart waits on the climbing-out
 * animation, enables the parts that make him a fighter and removes itself. PoliceManAI then chases
 * and fires each frame until Die, after which he lies, sinks and gives up his place with the
 * spawner.
 */
#include "game/enemies/police_man.h"

#include "game/enemies/pursuit.h"
#include "game/enemies/spawners.h"
#include "platform/data/fields.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"

namespace orvane::game {
namespace {

constexpr float kLieSeconds = 3;

constexpr std::string_view kGettingOutState = "GettingOutOfVehicle";
/// Normalised times of that state.
constexpr float kClearOfDoorAt = 0.6f;
constexpr float kStandingAt = 0.98f;

}  // namespace

void PoliceManAI::ListFields(Fields& fields) {
    Gunner::ListFields(fields);
    fields("navAgent", navAgent);
    fields("ThisAnim", ThisAnim);
    fields("none", none);
}

void PoliceManAI::Update() {
    if (dead) return;
    FireAndDecide(*ThisAnim);
    WalkFacing(Object(), Target.Get(), navAgent.Get(), *ThisAnim, previousHeading_);
    if (navAgent && Target) navAgent->SetDestination(Target->Position());
}

void PoliceManAI::Die() {
    // A second call must not schedule another removal, which would lower the spawner's count twice
    // for one man.
    if (std::exchange(dead, true)) return;
    shoot = false;
    ThisAnim->SetBool("dead", true);
    DropOut(Object());
    Invoke(kLieSeconds, [this] { DeadNDisappear(); });
}

// He lies for three seconds first, so his place is freed only as he begins to sink. The body's
// destruction is delayed as well, so this component can still reach the spawner after
// SinkAndRemove.
void PoliceManAI::DeadNDisappear() {
    SinkAndRemove(Object(), none);
    if (!PAIS) return;
    StrikeOff(PAIS->PoliceManAIs, this);
    --PAIS->count;
}

void PoliceManKickStart::ListFields(Fields& fields) {
    fields("Anim", Anim);
    fields("navAgent", navAgent);
    fields("PolicManAi", PolicManAi);
    fields("Cap", Cap);
    fields("dam", dam);
}

void PoliceManKickStart::Update() {
    const AnimatorStateInfo state = Anim->CurrentState();
    // Clearing OriginCar as it is used closes the door once, though the test holds for many
    // frames.
    if (OriginCar && state.IsPast(kGettingOutState, kClearOfDoorAt))
        std::exchange(OriginCar, nullptr)->SetTrigger("Close");
    if (!state.IsPast(kGettingOutState, kStandingAt)) return;

    // If the player has changed form meanwhile, the spawner has already given him the new one.
    if (!PolicManAi->Target) PolicManAi->Target = Target;
    navAgent->SetEnabled(true);
    Cap->SetEnabled(true);
    PolicManAi->SetEnabled(true);
    dam->SetEnabled(true);
    Anim->SetBool("out", true);
    // Only this component goes, so the handover happens once and the man stays.
    Destroy(*this);
}

}  // namespace orvane::game
