#pragma once

#include "platform/math/vector.h"
#include "platform/world/component.h"
#include "platform/world/layers.h"

namespace orvane {
class Animator;
}

namespace orvane::game {

class MyThirdPersonCharacter;
class MyThirdPersonUserControl;

/// Shows those of the robot's on-screen controls that make sense at the moment. Any of them may be unset.
class UIControlsHandler final : public Component {
public:
    void ListFields(Fields& fields) override;
    void Update() override;

    Ref<Animator> Anim;
    Ref<MyThirdPersonCharacter> Character;
    Ref<MyThirdPersonUserControl> CharacterInput;

    Ref<SceneObject> MoveJoystick;
    Ref<SceneObject> AimJoystick;
    Ref<SceneObject> TransformBtn;
    Ref<SceneObject> KickBtn;
    Ref<SceneObject> JumpBtn;
    Ref<SceneObject> CarPickBtn;
    Ref<SceneObject> CarThrowBtn;
    Ref<SceneObject> Gunbtn;

    /// A car is within reach when it lies below this point of the robot's frame, give or take `reachRadius` metres.
    Vec3 offsetForPickup{0};
    float reachRadius = 0;
    LayerMask CarLayer;

    /// A car is held.
    bool pickkick = false;

private:
    bool IsCarInReach() const;
};

}  // namespace orvane::game
