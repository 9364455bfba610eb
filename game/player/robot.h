#pragma once

#include "game/player/walking_form.h"

namespace orvane {
class BoxCollider;
}

namespace orvane::game {

/// In `Adventure` the robot turns to where it goes; in `Combat` it faces the way of the camera and side-steps.
enum class CharaterModes { Adventure = 0, Combat = 1 };

/// The player's robot.
class MyThirdPersonCharacter final : public WalkingForm, public AnimatorListener {
public:
    /// Once for each physics step. `move` is in world space in `Adventure`, and in the robot's own in `Combat`.
    void Move(Vec3 move, bool crouch, bool jump);
    void PickTheCar();
    void ThrowTheCar() { carThrow = true; }
    void die();
    void Die() override { die(); }

    void ListFields(Fields& fields) override;
    void ListOperations(Operations& operations) override;
    void Awake() override;
    void OnDisable() override;
    void OnAnimatorMove() override;
    void OnAnimatorIK() override;

    /// Its heading is followed in `Combat`.
    Ref<SceneObject> Camera_;
    /// Holds the weapons, and is turned to aim them.
    Ref<SceneObject> Gun;
    Ref<SceneObject> LeftHandIK;
    Ref<SceneObject> RightHandIK;
    LayerMask HeadLayer;
    /// Templates: the jets of a jump, the dust of a landing, and the shock of the ground punch.
    Ref<SceneObject> flyingeffect;
    Ref<SceneObject> JumpEffect;
    Ref<SceneObject> GroundImact;
    Ref<SceneObject> PunchImpactPosition;
    /// The triggers that kick cars and grab them.
    Ref<BoxCollider> kickCollider;
    Ref<BoxCollider> HandCollider;

    CharaterModes CharacterMode = CharaterModes::Adventure;
    int armed = 0;
    bool fire = false;
    bool groundPunch = false;
    /// Requests that the next `Move` carries out and clears.
    bool kick = false;
    bool carPick = false;
    bool carThrow = false;
    bool m_Crouching = false;

private:
    void FaceWithCamera(Vec3 move);
    void MoveOnGround(bool crouch, bool jump);
    void UpdateCrouch(bool crouch);
    void UpdateAnimator(bool isMoving);
    void UpdateEffects();

    float standingHeight_ = 0;
    Vec3 standingCenter_{0};
    float yaw_ = 0;  ///< Degrees turned in the last step.
    bool jumped_ = false;
    Ref<SceneObject> jets_;
    Ref<SceneObject> shock_;
};

}  // namespace orvane::game
