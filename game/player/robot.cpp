/*
 * Turns each step of wanted movement into the robot's turning, jumping, crouching, animation and
 * effects. Move runs these in a fixed order, so that the crouch, the animator and the effects see
 * the outcome of the steering and the jump. The animation calls back in turn: root motion moves
 * the body on the ground, the hands are placed on their grips, and named operations switch the
 * colliders. Requests such as a kick are plain flags that wait for the next Move.
 */
#include "game/player/robot.h"

#include "game/level/heading.h"
#include "game/player/robot_controls.h"
#include "game/player/robot_states.h"
#include "game/player/ui_controls_handler.h"
#include "platform/data/fields.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/world/log.h"
#include "platform/world/operations.h"

namespace orvane::game {
namespace {

constexpr float kCrouchScale = 0.5f;
constexpr float kPaceDampSeconds = 0.1f;
constexpr float kAimDistance = 100;  // m

/// The normalised time of the ground punch at which the fist lands.
constexpr float kPunchLandsAt = 0.31f;
constexpr float kShockHeight = 6.7f;  // m
constexpr float kShockSeconds = 2;

/// Shares of the take-off speed: above the first a jump counts as high, and above the second the jets burn.
constexpr float kHighJumpShare = 0.5f;
constexpr float kJetsShare = 0.75f;

}  // namespace

void MyThirdPersonCharacter::ListFields(Fields& fields) {
    WalkingForm::ListFields(fields);
    fields("Camera_", Camera_);
    fields("Gun", Gun);
    fields("LeftHandIK", LeftHandIK);
    fields("RightHandIK", RightHandIK);
    fields("HeadLayer", HeadLayer);
    fields("flyingeffect", flyingeffect);
    fields("JumpEffect", JumpEffect);
    fields("GroundImact", GroundImact);
    fields("PunchImpactPosition", PunchImpactPosition);
    fields("kickCollider", kickCollider);
    fields("HandCollider", HandCollider);
}

void MyThirdPersonCharacter::ListOperations(Operations& operations) {
    operations("PickTheCar", [this] { PickTheCar(); });
    operations("ThrowTheCar", [this] { ThrowTheCar(); });
    // The animation arms the kick, so that one pressed during another, or in the air, strikes when its turn comes.
    operations("ArmKick", [this] { kickCollider->SetEnabled(true); });
    operations("CloseHand", [this] { HandCollider->SetEnabled(false); });
}

void MyThirdPersonCharacter::Awake() {
    WalkingForm::Awake();
    // Taken before any crouch, these are the sizes that UpdateCrouch scales from. Scaling the
    // current size instead would shrink the capsule further with each crouch.
    standingHeight_ = capsule_->Height();
    standingCenter_ = capsule_->Center();
}

void MyThirdPersonCharacter::OnDisable() {
    // Otherwise only UpdateEffects removes the jets, and it runs only within Move.
    if (jets_) Destroy(*jets_);
}

void MyThirdPersonCharacter::PickTheCar() {
    // The hand's trigger opens at once, while the animation starts when the next Move passes
    // carPick on. CloseHand shuts the trigger again.
    carPick = true;
    HandCollider->SetEnabled(true);
}

void MyThirdPersonCharacter::die() {
    if (dead) return;
    if (auto* input = Object().GetComponent<MyThirdPersonUserControl>()) {
        input->SetEnabled(false);
        Destroy(*input);
    }
    // Disabling the weapons also hides them and takes their grips away from the hands.
    if (auto* weapons = Object().GetComponent<WeaponController>()) weapons->SetEnabled(false);
    if (auto* buttons = Object().GetComponent<UIControlsHandler>()) buttons->SetEnabled(false);
    Collapse();
}

void MyThirdPersonCharacter::Move(Vec3 move, bool crouch, bool jump) {
    if (CharacterMode == CharaterModes::Adventure)
        Steer(move);
    else
        FaceWithCamera(move);

    if (m_IsGrounded)
        MoveOnGround(crouch, jump);
    else
        AddExtraGravity();

    UpdateCrouch(crouch);
    UpdateAnimator(move != Vec3(0));
    UpdateEffects();
}

void MyThirdPersonCharacter::FaceWithCamera(Vec3 move) {
    ProbeGround();
    turnAmount_ = move.x;
    forwardAmount_ = move.z;
    // Measured around the turn, so that yaw_ holds what this step turned, and stays at no turn
    // without a camera.
    const float before = Heading(Object().Forward());
    if (Camera_) EaseToHeading(Object(), Heading(Camera_->Forward()));
    yaw_ = DeltaAngle(before, Heading(Object().Forward()));
}

void MyThirdPersonCharacter::MoveOnGround(bool crouch, bool jump) {
    // UpdateEffects raises jumped_ during a high jump. Exchanging it here gives one puff of dust
    // on the first grounded step, and a low hop gives none.
    if (std::exchange(jumped_, false) && JumpEffect) SpawnEffect(*JumpEffect, Object(), EffectRotations::Effect);
    const AnimatorStateInfo state = animator_->CurrentState();
    const bool isUpright = state.IsName(robot_states::kGrounded) || state.IsName(robot_states::kCombatMovement);
    if (jump && !crouch && isUpright) LeaveGround();
}

void MyThirdPersonCharacter::UpdateCrouch(bool crouch) {
    const float radius = capsule_->Radius() * kCrouchScale;
    // The probe checks for room to stand. With a capsule radius of 0.3 and a standing height of
    // 1.8, a sphere of radius 0.15 travels from 0.15 above the robot's position up to 1.8, and a
    // hit in HeadLayer keeps the robot crouched even when crouch is off.
    const Ray upward{Object().Position() + kUp * radius, kUp};
    const bool crouching = (crouch && m_IsGrounded) || SphereCast(upward, radius, standingHeight_ - radius, HeadLayer);
    if (std::exchange(m_Crouching, crouching) == crouching) return;
    const float scale = crouching ? kCrouchScale : 1;
    capsule_->SetHeight(standingHeight_ * scale);
    capsule_->SetCenter(standingCenter_ * scale);
}

void MyThirdPersonCharacter::UpdateAnimator(bool isMoving) {
    Animator& animator = *animator_;
    const bool isCombat = CharacterMode == CharaterModes::Combat;
    animator.SetInteger("CharacterMode", static_cast<int>(CharacterMode));
    animator.SetFloat(isCombat ? "Forward Input" : "Forward", forwardAmount_, kPaceDampSeconds, DeltaTime());
    animator.SetFloat(isCombat ? "Horizontal Input" : "Turn", turnAmount_, kPaceDampSeconds, DeltaTime());
    if (isCombat) animator.SetFloat("Yaw", yaw_);

    if (std::exchange(carPick, false)) animator.SetTrigger("CarPick");
    if (std::exchange(carThrow, false)) animator.SetTrigger("CarThrow");
    if (std::exchange(kick, false)) animator.SetTrigger("kick");
    animator.SetBool("Fire", fire);
    animator.SetInteger("Armed", armed);
    animator.SetBool("GroundAttack", groundPunch);
    animator.SetBool("Crouch", m_Crouching);
    AnimateLegs(isMoving);
}

void MyThirdPersonCharacter::UpdateEffects() {
    // shock_ stays set until the shock is destroyed two seconds later, so the steps after the fist
    // lands do not each spawn another.
    if (!shock_ && GroundImact && animator_->CurrentState().IsPast(robot_states::kGroundPunch, kPunchLandsAt)) {
        shock_ = Instantiate(*GroundImact, PunchImpactPosition->Position() + kUp * kShockHeight, Quat{});
        Destroy(*shock_, kShockSeconds);
        LogInfo("punched");
    }

    // With m_JumpPower at 12, rising faster than 6 marks a high jump, and the jets burn from 9
    // upwards and go out below it.
    const float climb = body_->Velocity().y / m_JumpPower;
    if (climb > kHighJumpShare) jumped_ = true;
    if (climb >= kJetsShare && !jets_ && flyingeffect) jets_ = Instantiate(*flyingeffect, &Object());
    if (climb < kJetsShare && jets_) Destroy(*jets_);
}

void MyThirdPersonCharacter::OnAnimatorMove() {
    if (m_IsGrounded && DeltaTime() > 0) Travel(animator_->RootVelocity() * m_MoveSpeedMultiplier);
}

void MyThirdPersonCharacter::OnAnimatorIK() {
    if (const Camera* camera = Camera::Main()) {
        // The gun aims from its own position, so it points parallel to the camera's view.
        const Vec3 ahead = camera->Object().Forward() * kAimDistance;
        animator_->LookAt(Object().Position() + ahead);
        if (Gun) Gun->LookAt(Gun->Position() + ahead);
    }
    // An unset grip leaves that hand to the animation.
    if (LeftHandIK) animator_->PlaceHand(Hand::Left, LeftHandIK->Position());
    if (RightHandIK) animator_->PlaceHand(Hand::Right, RightHandIK->Position());
}

}  // namespace orvane::game
