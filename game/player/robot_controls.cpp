/*
 * Turns the player's buttons and stick into the robot's mode, movement and weapon use. Update
 * catches presses each frame and FixedUpdate spends them, choosing the mode before the move
 * because the space and pace of the move depend on it. ChooseMode also switches WeaponController
 * on and off, and that component shows the weapon, lends its grips to the robot and fires it.
 */
#include "game/player/robot_controls.h"

#include "game/kits/weapon_launcher.h"
#include "game/level/visibility.h"
#include "game/player/robot.h"
#include "platform/data/fields.h"
#include "platform/world/operations.h"

namespace orvane::game {
namespace {

/// Shares of a sprint.
constexpr float kRunningPace = 0.75f;
constexpr float kCombatPace = 0.5f;

}  // namespace

void WeaponController::ListFields(Fields& fields) {
    fields("Character", Character);
    fields("WeaponLists", WeaponLists);
    fields("LeftIks", LeftIks);
    fields("RightIks", RightIks);
}

void WeaponController::Validate(const DataNode& node) {
    // SelectWeapon uses one index for all three lists.
    if (LeftIks.size() != WeaponLists.size() || RightIks.size() != WeaponLists.size())
        node.Fail("WeaponLists, LeftIks and RightIks must be equally long");
}

void WeaponController::SelectWeapon(int index) {
    if (!HasWeapon(index)) return;
    // ChooseMode selects again at each armed step without a sprint, so the weapon already in hand
    // must not be switched off and on.
    if (index != CurrentWeapon) WeaponLists[CurrentWeapon]->SetActive(false);
    CurrentWeapon = index;
    WeaponLists[index]->SetActive(true);
    Character->LeftHandIK = LeftIks[index];
    Character->RightHandIK = RightIks[index];
}

void WeaponController::LaunchWeapon(int index) const {
    if (HasWeapon(index)) WeaponLists[index]->RequireComponent<WeaponLauncher>().Shoot();
}

void WeaponController::Update() {
    const ButtonState trigger = GameInput().Button("GroundPunch");
    if (trigger.held || trigger.pressed) LaunchWeapon();
}

void WeaponController::OnDisable() {
    for (const Ref<SceneObject>& weapon : WeaponLists) SetShown(weapon, false);
    // Without grips, OnAnimatorIK no longer places the hands.
    if (Character) Character->LeftHandIK = Character->RightHandIK = nullptr;
}

void MyThirdPersonUserControl::ListFields(Fields& fields) {
    fields("WC", WC);
}

void MyThirdPersonUserControl::ListOperations(Operations& operations) {
    operations("Arm", [this](const Argument& value) { Arm(value.AsInt()); });
}

void MyThirdPersonUserControl::Start() {
    character_ = Object().RequireComponent<MyThirdPersonCharacter>();
    camera_ = FindSteeringCamera("Third person character");
}

void MyThirdPersonUserControl::Update() {
    for (PressLatch* latch : {&jump_, &kick_, &crouch_, &punch_}) latch->Poll();
    character_->fire = character_->groundPunch = punch_.IsHeld();
}

void MyThirdPersonUserControl::FixedUpdate() {
    const bool sprint = GameInput().Button("Sprint").held;
    if (crouch_.Take()) crouch = !crouch;
    if (kick_.Take()) character_->kick = true;
    punch_.Take();
    ChooseMode(sprint);
    character_->Move(WantedMove(sprint), crouch, jump_.Take());
}

void MyThirdPersonUserControl::ChooseMode(bool sprint) const {
    const bool isArmed = armed >= 1;
    character_->CharacterMode = isArmed && !sprint ? CharaterModes::Combat : CharaterModes::Adventure;
    // Sprinting with a weapon switches to Adventure but leaves the weapon and the robot's armed
    // state alone, so both are still there when the sprint ends.
    if (sprint && isArmed) return;
    character_->armed = isArmed ? 1 : 0;
    // The value counts from 1 and the lists from 0: armed 2 selects slot 1, and 0 means no weapon.
    if (isArmed) WC->SelectWeapon(armed - 1);
    WC->SetEnabled(isArmed);
}

Vec3 MyThirdPersonUserControl::WantedMove(bool sprint) const {
    if (character_->CharacterMode == CharaterModes::Combat) return StickPush() * kCombatPace;
    // A sprint ignores the stick and goes forward at full pace as the camera sees it; otherwise
    // the stick's push is scaled to 0.75.
    return SeenFrom(camera_.Get(), sprint ? kForward : StickPush() * kRunningPace);
}

}  // namespace orvane::game
