/*
 * Moves the dragon on the ground and in the air, and feeds it the player's input. DragonUserInput
 * reads the buttons every frame and calls Move once per physics step; Move steers, then takes the
 * ground or the air branch by m_IsGrounded. The animator's state feeds back into this: it decides
 * whether a jump is accepted and whether the fire effect shows.
 */
#include "game/player/dragon.h"

#include "game/level/visibility.h"
#include "platform/data/fields.h"
#include "platform/physics/rigidbody.h"
#include "platform/world/clock.h"
#include "platform/world/log.h"

namespace orvane::game {
namespace {

constexpr float kSecondsFromJumpToFlight = 1.2f;
constexpr float kClimbAcceleration = 6;  // m/s²
constexpr float kDragonPaceDampSeconds = 0.1f;

constexpr std::string_view kWalkingState = "GroundMovment";
constexpr std::string_view kFlyingState = "Airborn Movment";
constexpr std::string_view kBreathingState = "breath fire";
constexpr std::string_view kFlyingBreathingState = "fly breath fire";

}  // namespace

void DragonController::ListFields(Fields& fields) {
    WalkingForm::ListFields(fields);
    fields("MaxSpeed", MaxSpeed);
    fields("fireFx", fireFx);
    fields("Controls", Controls);
    fields("RobotControls", RobotControls);
}

void DragonController::OnEnable() {
    WalkingForm::OnEnable();
    StopRoutines(*this);
    SetFlying(false);
    SetShown(fireFx, false);
}

void DragonController::Update() {
    // While time stands still, both sets of controls keep whatever visibility they have.
    if (Time().timeScale <= 0) return;
    SetShown(Controls, true);
    SetShown(RobotControls, false);
}

void DragonController::Move(Vec3 move, bool jump) {
    Steer(move);
    if (m_IsGrounded)
        MoveOnGround(jump);
    else
        MoveInAir(jump);

    animator_->SetFloat("Forward", forwardAmount_, kDragonPaceDampSeconds, DeltaTime());
    animator_->SetBool("Fire", fire);
    AnimateLegs(move != Vec3(0));
    const AnimatorStateInfo state = animator_->CurrentState();
    SetShown(fireFx, state.IsName(kBreathingState) || state.IsName(kFlyingBreathingState));
}

void DragonController::MoveOnGround(bool jump) {
    SetFlying(false);
    if (!fire) Travel(Object().Forward() * (MaxSpeed * forwardAmount_));
    if (!jump || !animator_->CurrentState().IsName(kWalkingState)) return;
    LeaveGround();
    // Flight begins 1.2 seconds after take-off. If the dragon is back on the ground by then, its
    // next ground step ends the flight again.
    Invoke(kSecondsFromJumpToFlight, [this] { ForceFly(); });
}

void DragonController::MoveInAir(bool jump) {
    if (jump && animator_->CurrentState().IsName(kFlyingState)) {
        LogInfo("air{}", inAir ? "True" : "False");
        SetFlying(!inAir);
    } else if (inAir) {
        Vec3 velocity = Object().Forward() * (MaxSpeed * forwardAmount_);
        // The vertical speed builds on the body's own: with a step of 0.02 s, each one changes it
        // by 6 * 0.02 = 0.12 m/s, and down wins when both are held. With neither held, the old
        // vertical speed is not carried over, so a climb stops at once.
        if (upButton || downBtn)
            velocity.y = body_->Velocity().y + (downBtn ? -1 : 1) * kClimbAcceleration * DeltaTime();
        body_->SetVelocity(velocity);
    } else {
        AddExtraGravity();
    }
}

void DragonController::ForceFly() {
    // The delayed call can arrive after the dragon has died.
    if (!dead) SetFlying(true);
}

void DragonController::SetFlying(bool flying) {
    inAir = flying;
    body_->useGravity = !flying;
}

void DragonController::OnAnimatorMove() {
    // Root motion moves the dragon only while it breathes fire on the ground, which is when
    // MoveOnGround holds back its own Travel.
    if (m_IsGrounded && fire && DeltaTime() > 0) Travel(animator_->RootVelocity() * m_MoveSpeedMultiplier);
}

void DragonController::Die() {
    if (dead) return;
    SetShown(fireFx, false);
    SetShown(Controls, false);
    if (auto* input = Object().GetComponent<DragonUserInput>()) {
        input->SetEnabled(false);
        Destroy(*input);
    }
    Collapse();
}

void DragonUserInput::Start() {
    dragon_ = Object().RequireComponent<DragonController>();
    camera_ = FindSteeringCamera("character");
}

void DragonUserInput::Update() {
    // Polled each frame and taken in the physics step, so that a press between two steps still
    // counts.
    jump_.Poll();
    dragon_->fire = GameInput().Button("Fire").held;
    dragon_->upButton = GameInput().Button("Up").held;
    dragon_->downBtn = GameInput().Button("Down").held;
}

void DragonUserInput::FixedUpdate() {
    dragon_->Move(SeenFrom(camera_.Get(), StickPush()), jump_.Take());
}

}  // namespace orvane::game
