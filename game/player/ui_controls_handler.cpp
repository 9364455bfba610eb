/*
 * Derives a few conditions each frame from two animator layers, the body's and that of the arm
 * that carries a car, and shows or hides the on-screen controls by them. The pick-up button also
 * depends on a cast that looks for a car below a point near the robot.
 */
#include "game/player/ui_controls_handler.h"

#include "game/level/visibility.h"
#include "game/player/robot.h"
#include "game/player/robot_controls.h"
#include "game/player/robot_states.h"
#include "platform/data/fields.h"
#include "platform/physics/queries.h"

namespace orvane::game {
namespace {

constexpr float kReachDepth = 7;  // m
/// The normalised time at which lifting or throwing is as good as done.
constexpr float kArmDoneAt = 0.9f;

}  // namespace

void UIControlsHandler::ListFields(Fields& fields) {
    fields("Anim", Anim);
    fields("Character", Character);
    fields("CharacterInput", CharacterInput);
    fields("MoveJoystick", MoveJoystick);
    fields("AimJoystick", AimJoystick);
    fields("TransformBtn", TransformBtn);
    fields("KickBtn", KickBtn);
    fields("JumpBtn", JumpBtn);
    fields("CarPickBtn", CarPickBtn);
    fields("CarThrowBtn", CarThrowBtn);
    fields("Gunbtn", Gunbtn);
    fields("offsetForPickup", offsetForPickup);
    fields("reachRadius", reachRadius);
    fields("CarLayer", CarLayer);
}

void UIControlsHandler::Update() {
    using namespace robot_states;
    const AnimatorStateInfo body = Anim->CurrentState();
    const AnimatorStateInfo arm = Anim->CurrentState(kCarryLayer);
    const bool isArmBusy = arm.IsName(kCarry) || arm.IsName(kThrow);
    const bool isFree = !body.IsName(kStoopForCar) && !body.IsName(kLungeWithCar);
    const bool isSteady =
        Character->m_IsGrounded && !body.IsName(kAirborne) && !body.IsName(kGroundPunch) && !body.IsName(kKick);
    // Stays true until the throw is nearly over: at 0.85 of it kicking is still barred, at 0.95 no
    // longer. Picking up waits longer, until the arm has left the throw state.
    pickkick = isArmBusy && !arm.IsPast(kThrow, kArmDoneAt);

    SetShown(MoveJoystick, isFree);
    SetShown(AimJoystick, isFree);
    SetShown(JumpBtn, isFree);
    SetShown(KickBtn, isFree && !pickkick);
    SetShown(TransformBtn, isFree && isSteady && !pickkick);
    // The search for a car comes last, so that the cast runs only when all else allows a pick-up.
    SetShown(CarPickBtn, isFree && isSteady && !isArmBusy && IsCarInReach());
    SetShown(CarThrowBtn, isFree && arm.IsPast(kCarry, kArmDoneAt));
    // With a weapon drawn and the arm free, the button is left as it was.
    if (isArmBusy || CharacterInput->armed == 0) SetShown(Gunbtn, !isArmBusy);
}

bool UIControlsHandler::IsCarInReach() const {
    const SceneObject& robot = Character->Object();
    // The offset turns with the robot: (0, 1, 2) starts the cast 1 m up and 2 m ahead, whichever
    // way it faces.
    const Ray down{robot.Position() + robot.Rotation() * offsetForPickup, kDown};
    return (reachRadius > 0 ? SphereCast(down, reachRadius, kReachDepth, CarLayer)
                            : Raycast(down, kReachDepth, CarLayer))
        .has_value();
}

}  // namespace orvane::game
