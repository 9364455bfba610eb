/*
 * Moves a walking form through its rigid body and tells the animator about it. Steer belongs first
 * in a step, because it probes the ground and refreshes m_IsGrounded, turnAmount_ and
 * forwardAmount_, on which the rest of the step builds. LeaveGround then overrides the probe's
 * result for a jump, and AnimateLegs reports whatever holds by then.
 */
#include "game/player/walking_form.h"

#include "game/level/game_manager.h"
#include "platform/data/fields.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigidbody.h"
#include "platform/world/clock.h"

namespace orvane::game {
namespace {

constexpr float kProbeLift = 0.1f;  // m
constexpr float kSecondsToCountAsStanding = 0.1f;
constexpr float kFailAfterDeathSeconds = 5;

/// A form slides along walls while it moves, and holds on to a slope while it stands.
constexpr float kStandingFriction = 2;
constexpr float kStandingSpeed = 0.3f;  // m/s

}  // namespace

void WalkingForm::ListFields(Fields& fields) {
    fields("m_MovingTurnSpeed", m_MovingTurnSpeed);
    fields("m_StationaryTurnSpeed", m_StationaryTurnSpeed);
    fields("m_JumpPower", m_JumpPower);
    fields("m_GravityMultiplier", m_GravityMultiplier);
    fields("m_RunCycleLegOffset", m_RunCycleLegOffset);
    fields("m_MoveSpeedMultiplier", m_MoveSpeedMultiplier);
    fields("m_AnimSpeedMultiplier", m_AnimSpeedMultiplier);
    fields("m_GroundCheckDistance", m_GroundCheckDistance);
    fields("GroundLayer", GroundLayer);
}

void WalkingForm::Awake() {
    animator_ = Object().RequireComponent<Animator>();
    body_ = Object().RequireComponent<Rigidbody>();
    capsule_ = Object().RequireComponent<CapsuleCollider>();
    // Collisions must not tip the capsule over; it is turned by Steer instead.
    body_->freezeRotation = true;
}

void WalkingForm::OnEnable() {
    // Speed left over from before the component was switched off must not carry on.
    body_->SetVelocity(Vec3(0));
    isRising_ = false;
}

void WalkingForm::ProbeGround() {
    // Set by LeaveGround, and dropped at the top of the jump, when the vertical speed is no longer
    // above 0.
    isRising_ = isRising_ && body_->Velocity().y > 0;
    // On the way up from a jump the probe would only find the ground that was just left.
    const std::optional<RaycastHit> ground =
        isRising_ ? std::nullopt
                  : Raycast({Object().Position() + kUp * kProbeLift, kDown}, m_GroundCheckDistance, GroundLayer);
    // Astride the gap between two roofs the probe finds nothing, and the form would hang there for good.
    const bool isHeldUp = body_->useGravity && std::abs(body_->Velocity().y) < kStandingSpeed;
    // The top of a jump is slow too, hence the timer. Under 9.8 m/s² the speed passes from 0.3 to
    // -0.3 m/s in about 0.06 s, less than the 0.1 s that count as standing.
    secondsHeldUp_ = isHeldUp ? secondsHeldUp_ + DeltaTime() : 0;
    m_IsGrounded = ground || secondsHeldUp_ > kSecondsToCountAsStanding;
    groundNormal_ = ground ? ground->normal : kUp;
    animator_->applyRootMotion = m_IsGrounded;
    // Without friction the form cannot hang on a wall that it is pressed against in the air.
    if (!m_IsGrounded) capsule_->friction = 0;
}

void WalkingForm::Steer(Vec3 move) {
    ProbeGround();
    if (glm::length(move) > 1) move = Normalized(move);
    // Laid along the slope, then turned into the form's own frame. On level ground a push straight
    // to its right becomes (1, 0, 0): a turn of pi/2 and no pace ahead.
    const Vec3 local = glm::inverse(Object().Rotation()) * ProjectOnPlane(move, groundNormal_);
    turnAmount_ = move == Vec3(0) ? 0 : std::atan2(local.x, local.z);
    forwardAmount_ = local.z;
    // With the defaults a pace ahead of 0.5 gives 270. This is multiplied by the remaining angle
    // in radians, so the turn eases off as the form comes to face the direction.
    const float turnSpeed = Lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, forwardAmount_);
    Object().Rotate({0, turnAmount_ * turnSpeed * DeltaTime(), 0});
}

void WalkingForm::LeaveGround() {
    // Replaces the vertical speed, so each jump starts equally fast, and keeps the speed over the
    // ground.
    body_->SetVelocity(FromXZ(XZ(body_->Velocity()), m_JumpPower));
    m_IsGrounded = false;
    isRising_ = true;
    animator_->applyRootMotion = false;
}

void WalkingForm::AddExtraGravity() const {
    // Physics applies gravity once by itself, so only the excess is added: a multiplier of 2 adds
    // one more gravity, and 1 adds nothing.
    body_->AddForce(kGravity * (m_GravityMultiplier - 1), ForceMode::Acceleration);
}

void WalkingForm::Travel(Vec3 velocity) const {
    body_->SetVelocity(FromXZ(XZ(velocity), body_->Velocity().y));
    capsule_->friction = glm::length(velocity) < kStandingSpeed ? kStandingFriction : 0;
}

void WalkingForm::AnimateLegs(bool isMoving) const {
    animator_->SetBool("OnGround", m_IsGrounded);
    if (m_IsGrounded) {
        // The sign tells which leg is in front. At a normalised time of 3.4 and an offset of 0.2,
        // 3.6 wraps to 0.6, the second half of the cycle, so the value is negative.
        const float runCycle = Repeat(animator_->CurrentState().normalizedTime + m_RunCycleLegOffset, 1);
        animator_->SetFloat("JumpLeg", (runCycle < 0.5f ? 1 : -1) * forwardAmount_);
    } else {
        animator_->SetFloat("Jump", body_->Velocity().y);
    }
    animator_->speed = m_IsGrounded && isMoving ? m_AnimSpeedMultiplier : 1;
}

void WalkingForm::Collapse() {
    dead = true;
    animator_->SetTrigger("Dead");
    // In case it was off: a form that dies in the air has to fall.
    body_->useGravity = true;
    Travel(Vec3(0));
    SetEnabled(false);
    Destroy(*this);
    if (const Ref<GameManager> manager = GameManager::Instance()) manager->OnFailAfter(kFailAfterDeathSeconds);
}

}  // namespace orvane::game
