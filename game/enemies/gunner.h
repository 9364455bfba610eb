#pragma once

#include <vector>

#include "platform/math/rotation.h"
#include "platform/world/component.h"

namespace orvane {
class Animator;
}

namespace orvane::game {

/// An enemy on foot who fires one of his weapons at the player.
class Gunner : public Component {
public:
    /// Does nothing for an index that is not in `WeaponLists`.
    void SelectWeapon(int index);
    void LaunchWeapon();
    void LaunchWeapon(int index);

    void ListFields(Fields& fields) override;
    void Validate(const DataNode& node) override;
    void Awake() override;
    /// Draws a weapon at random.
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> Target;
    /// From the target's origin to where he aims. The dragon is aimed at directly.
    Vec3 TargetOffset{0};
    Vec3 TargetOffsetToUse{0};
    /// For each weapon: the object with its launcher, the object that is turned to aim it, and its left-hand grip.
    std::vector<Ref<SceneObject>> WeaponLists;
    std::vector<Ref<SceneObject>> GunsLists;
    std::vector<Ref<SceneObject>> LeftIks;
    int CurrentWeapon = 0;
    bool shoot = false;

protected:
    /// Fires if he was to, then decides whether to go on.
    void FireAndDecide(Animator& animator);
    void AimGun() const;
    void GripGun(Animator& animator) const;

private:
    bool HasWeapon(int index) const { return index >= 0 && index < std::ssize(WeaponLists) && WeaponLists[index]; }

    std::vector<Quat> restRotations_;
};

}  // namespace orvane::game
