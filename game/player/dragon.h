#pragma once

#include "game/player/steering.h"
#include "game/player/walking_form.h"

namespace orvane::game {

/// The player's dragon. It walks, breathes fire, and flies from shortly after a jump until it lands.
class DragonController final : public WalkingForm, public AnimatorListener {
public:
    /// Once for each physics step. `move` is in world space. In the air, a jump starts or ends the flight.
    void Move(Vec3 move, bool jump);
    void ForceFly();
    void Die() override;

    void ListFields(Fields& fields) override;
    void OnEnable() override;
    void Update() override;
    void OnAnimatorMove() override;

    /// Metres a second, on the ground and in flight.
    float MaxSpeed = 0;
    /// Shown while it breathes fire.
    Ref<SceneObject> fireFx;
    Ref<SceneObject> Controls;
    Ref<SceneObject> RobotControls;

    /// What the player holds down.
    bool fire = false;
    bool upButton = false;
    bool downBtn = false;
    /// Flying, rather than jumping or falling.
    bool inAir = false;

private:
    void SetFlying(bool flying);
    void MoveOnGround(bool jump);
    void MoveInAir(bool jump);
};

/// Moves the dragon on its object by the virtual axes and buttons.
class DragonUserInput final : public Component {
public:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    Ref<DragonController> dragon_;
    Ref<SceneObject> camera_;
    PressLatch jump_{"Jump"};
};

}  // namespace orvane::game
