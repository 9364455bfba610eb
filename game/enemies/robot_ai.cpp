/*
 * Runs a robot through its life as car, walker and wreck. RobotAI holds the state: coming near the
 * target starts the unfolding animation, whose end reaches TransformationComplete through
 * TransformableAI and swaps the models. HumanoidAI then does the shooting, borrowing its target
 * and animator from RobotAI. Death takes a different path for each form.
 */
#include "game/enemies/robot_ai.h"

#include "game/enemies/pursuit.h"
#include "platform/data/fields.h"
#include "platform/navigation/nav_agent.h"
#include "platform/world/operations.h"

namespace orvane::game {
namespace {

constexpr float kRemainSeconds = 10;

}  // namespace

void NavAgentProperty::ListFields(Fields& fields) {
    fields("name", name);
    fields("height", height);
    fields("radius", radius);
    fields("speed", speed);
    fields("angularspeed", angularspeed);
    fields("StoppingDistance", StoppingDistance);
    fields("CapsuleRadius", CapsuleRadius);
    fields("CapsuleHeight", CapsuleHeight);
}

void RobotAI::ListFields(Fields& fields) {
    fields("Target", Target);
    fields("navAgent", navAgent);
    fields("Properties", Properties);
    fields("TargetDistance", TargetDistance);
    fields("TransformableBot", TransformableBot);
    fields("TransformableBotAnim", TransformableBotAnim);
    fields("HumanoidAI", HumanoidAI);
    fields("HumanoidAIAnim", HumanoidAIAnim);
    fields("CarDeadEffect", CarDeadEffect);
    fields("none", none);
}

void RobotAI::Update() {
    if (dead || !Target) return;
    const float distance = glm::distance(Object().Position(), Target->Position());
    // Nothing sets the state back to car, so this runs once. The agent stops turning the body
    // because WalkFacing does so from now on.
    if (TransformState == TransformStates::car && distance < TargetDistance) {
        TransformState = TransformStates::robot;
        TransformableBotAnim->SetBool("to robot", true);
        if (navAgent) navAgent->updateRotation = false;
    }
    // The car's heading is recorded too, so the walker's first yaw is not measured from a stale
    // value.
    if (TransformState == TransformStates::robot)
        WalkFacing(Object(), Target.Get(), navAgent.Get(), *HumanoidAIAnim, previousHeading_);
    else
        previousHeading_ = Heading(Object().Forward());
    if (navAgent) navAgent->SetDestination(Target->Position());
}

void RobotAI::TransformationComplete() {
    // Ignores an animation that ends while this is still a car.
    if (TransformState != TransformStates::robot) return;
    TransformableBot->SetActive(false);
    HumanoidAI->SetActive(true);
}

void RobotAI::Die() {
    if (std::exchange(dead, true)) return;
    DropOut(Object());
    if (TransformState == TransformStates::robot) {
        // HumanoidAI stops deciding once dead is set, so the flag must be cleared here for the gun
        // to return to rest and the hand to let go. The qualifier is needed because the member
        // HumanoidAI hides the class.
        HumanoidAI->RequireComponent<game::HumanoidAI>().shoot = false;
        HumanoidAIAnim->SetBool("dead", true);
        Invoke(kRemainSeconds, [this] { DeadNDisappear(); });
        return;
    }
    // The DamageManager calls Die when it has no effect to spawn. Giving it one and calling Dead
    // again lets it finish the death itself, and the dead flag stops any call that comes back
    // here.
    DamageManager& health = Object().RequireComponent<DamageManager>();
    health.Effect = CarDeadEffect;
    health.Dead();
    // Dead may only deactivate the object, so its removal is scheduled as well.
    Destroy(Object(), kRemainSeconds);
}

// A fallen walker lies for ten seconds before this, then sinks for three.
void RobotAI::DeadNDisappear() {
    SinkAndRemove(Object(), none);
}

void TransformableAI::ListFields(Fields& fields) {
    fields("RoboParent", RoboParent);
}

void TransformableAI::ListOperations(Operations& operations) {
    operations("TransformationComplete", [this] { TransformationComplete(); });
}

void HumanoidAI::ListFields(Fields& fields) {
    Gunner::ListFields(fields);
    fields("RoboParent", RoboParent);
}

// RoboParent must be set by the time the walker wakes.
void HumanoidAI::Awake() {
    Target = RoboParent->Target;
    Gunner::Awake();
}

void HumanoidAI::Update() {
    if (!RoboParent->dead) FireAndDecide(*RoboParent->HumanoidAIAnim);
}

}  // namespace orvane::game
