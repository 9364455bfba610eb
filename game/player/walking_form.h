#pragma once

#include "game/combat/damage_manager.h"
#include "platform/animation/animator.h"

namespace orvane {
class CapsuleCollider;
class Rigidbody;
}  // namespace orvane

namespace orvane::game {

/// How the robot and the dragon get about: a capsule on a rigid body that is turned toward the stick, follows the
/// ground, jumps, and falls faster than other things do.
class WalkingForm : public Component, public Mortal {
public:
    void ListFields(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;

    /// Degrees a second.
    float m_MovingTurnSpeed = 360;
    float m_StationaryTurnSpeed = 180;
    /// Metres a second.
    float m_JumpPower = 12;
    float m_GravityMultiplier = 2;
    /// Where in the run cycle the legs pass each other.
    float m_RunCycleLegOffset = 0.2f;
    float m_MoveSpeedMultiplier = 1;
    float m_AnimSpeedMultiplier = 1;
    /// The length of the ground probe, which starts 0.1 m above the feet.
    float m_GroundCheckDistance = 0.1f;
    LayerMask GroundLayer = kAllLayers;

    bool m_IsGrounded = true;
    bool dead = false;

protected:
    void ProbeGround();
    /// Probes the ground, and turns toward a direction in world space. Its length, up to 1, is the wanted pace.
    void Steer(Vec3 move);
    void LeaveGround();
    void AddExtraGravity() const;
    /// Sets the speed over the ground and leaves the vertical speed to physics.
    void Travel(Vec3 velocity) const;
    /// The parameters that both forms have.
    void AnimateLegs(bool isMoving) const;
    /// Plays the death, fails the level a little later and removes this component.
    void Collapse();

    Ref<Animator> animator_;
    Ref<Rigidbody> body_;
    Ref<CapsuleCollider> capsule_;
    /// Radians to the right, and the pace ahead.
    float turnAmount_ = 0;
    float forwardAmount_ = 0;

private:
    Vec3 groundNormal_ = kUp;
    bool isRising_ = false;
    float secondsHeldUp_ = 0;
};

}  // namespace orvane::game
