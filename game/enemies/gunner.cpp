/*
 * Handles choosing, aiming and firing for an enemy on foot. Enabling him draws a weapon, and
 * FireAndDecide then sets the shoot flag, which AimGun and GripGun read to pose the gun and the
 * left hand. CurrentWeapon indexes the weapons, guns, grips and rest rotations alike.
 */
#include "game/enemies/gunner.h"

#include "game/kits/weapon_launcher.h"
#include "game/player/dragon.h"
#include "platform/animation/animator.h"
#include "platform/data/fields.h"
#include "platform/world/random.h"

namespace orvane::game {
namespace {

constexpr int kWeaponLayer = 1;
constexpr std::string_view kAimingState = "rifle idle";
/// The normalised time of that state at which the gun is up.
constexpr float kGunRaisedAt = 0.1f;

/// Only the robot and the dragon are shot at, and only while they live.
bool IsWorthShooting(const SceneObject* target) {
    const WalkingForm* form = target && target->ActiveInHierarchy() ? target->GetComponent<WalkingForm>() : nullptr;
    return form && !form->dead;
}

}  // namespace

void Gunner::ListFields(Fields& fields) {
    fields("Target", Target);
    fields("TargetOffset", TargetOffset);
    fields("WeaponLists", WeaponLists);
    fields("GunsLists", GunsLists);
    fields("LeftIks", LeftIks);
}

void Gunner::Validate(const DataNode& node) {
    // One index serves all three lists, so a shorter one would be read past its end.
    if (GunsLists.size() != WeaponLists.size() || LeftIks.size() != WeaponLists.size())
        node.Fail("WeaponLists, GunsLists and LeftIks must be equally long");
}

void Gunner::Awake() {
    // Taken before any aiming, so that AimGun can put a gun back as it was modelled. Each gun must
    // be set.
    for (const Ref<SceneObject>& gun : GunsLists) restRotations_.push_back(gun->LocalRotation());
    TargetOffsetToUse = TargetOffset;
}

void Gunner::OnEnable() {
    // If the list is empty or the slot drawn is unset, SelectWeapon changes nothing.
    SelectWeapon(RandomRange(0, int(WeaponLists.size())));
}

void Gunner::OnDisable() {
    for (const Ref<SceneObject>& weapon : WeaponLists)
        if (weapon) weapon->SetActive(false);
}

void Gunner::SelectWeapon(int index) {
    if (!HasWeapon(index)) return;
    if (HasWeapon(CurrentWeapon)) WeaponLists[CurrentWeapon]->SetActive(false);
    CurrentWeapon = index;
    WeaponLists[index]->SetActive(true);
}

void Gunner::LaunchWeapon() {
    if (HasWeapon(CurrentWeapon)) WeaponLists[CurrentWeapon]->RequireComponent<WeaponLauncher>().Shoot();
}

void Gunner::LaunchWeapon(int index) {
    CurrentWeapon = index;
    LaunchWeapon();
}

// The shot follows the decision of the previous call, which leaves AimGun a chance to turn the gun
// before the first round. When the target dies or is deactivated, the flag drops after at most one
// more launch.
void Gunner::FireAndDecide(Animator& animator) {
    if (shoot) LaunchWeapon();
    shoot = IsWorthShooting(Target.Get()) && animator.CurrentState(kWeaponLayer).IsPast(kAimingState, kGunRaisedAt);
}

void Gunner::AimGun() const {
    if (!HasWeapon(CurrentWeapon)) return;
    SceneObject& gun = *GunsLists[CurrentWeapon];
    if (!shoot || !Target) return gun.SetLocalRotation(restRotations_[CurrentWeapon]);

    const Vec3 aimPoint = Target->Position() + (Target->GetComponent<DragonController>() ? Vec3(0) : TargetOffsetToUse);
    Vec3 angles = EulerAngles(LookRotation(aimPoint - gun.Position()));
    // The look rotation sets a roll of its own, so the gun's present roll is put back.
    angles.z = EulerAngles(gun.Rotation()).z;
    gun.SetRotation(Euler(angles));
}

void Gunner::GripGun(Animator& animator) const {
    if (shoot && HasWeapon(CurrentWeapon)) animator.PlaceHand(Hand::Left, LeftIks[CurrentWeapon]->Position());
}

}  // namespace orvane::game
