#pragma once

#include <vector>

#include "game/player/steering.h"
#include "platform/world/component.h"

namespace orvane::game {

class MyThirdPersonCharacter;

/// The robot's weapons. While it is enabled, "GroundPunch" fires the current one.
class WeaponController final : public Component {
public:
    /// Does nothing for an index that is not in `WeaponLists`.
    void SelectWeapon(int index);
    void LaunchWeapon() const { LaunchWeapon(CurrentWeapon); }
    void LaunchWeapon(int index) const;

    void ListFields(Fields& fields) override;
    void Validate(const DataNode& node) override;
    void Update() override;
    void OnDisable() override;

    Ref<MyThirdPersonCharacter> Character;
    /// For each weapon: the object with its launcher, and where the hands hold it.
    std::vector<Ref<SceneObject>> WeaponLists;
    std::vector<Ref<SceneObject>> LeftIks;
    std::vector<Ref<SceneObject>> RightIks;
    int CurrentWeapon = 0;

private:
    bool HasWeapon(int index) const { return index >= 0 && index < std::ssize(WeaponLists); }
};

/// Moves the robot on its object by the virtual axes and buttons.
class MyThirdPersonUserControl final : public Component {
public:
    /// 0 puts the weapon away, and n draws weapon n - 1.
    void Arm(int value) { armed = value; }

    void ListFields(Fields& fields) override;
    void ListOperations(Operations& operations) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    Ref<WeaponController> WC;
    int armed = 0;
    bool crouch = false;

private:
    void ChooseMode(bool sprint) const;
    Vec3 WantedMove(bool sprint) const;

    Ref<MyThirdPersonCharacter> character_;
    Ref<SceneObject> camera_;
    PressLatch jump_{"Jump"};
    PressLatch kick_{"kick"};
    PressLatch crouch_{"Crouch"};
    PressLatch punch_{"GroundPunch"};
};

}  // namespace orvane::game
