/// The enemy robot: a car that unfolds into a walker when it comes close.
#pragma once

#include <string>
#include <vector>

#include "game/combat/damage_manager.h"
#include "game/enemies/gunner.h"
#include "platform/animation/animator.h"

namespace orvane {
class NavAgent;
}

namespace orvane::game {

/// A record of how one form moves, for content to keep.
struct NavAgentProperty {
    std::string name;
    float height = 0;
    float radius = 0;
    float speed = 0;
    float angularspeed = 0;
    float StoppingDistance = 0;
    float CapsuleRadius = 0;
    float CapsuleHeight = 0;

    void ListFields(Fields& fields);
};

class RobotAI final : public Component, public Mortal {
public:
    enum class TransformStates { car = 0, robot = 1 };

    /// Swaps the unfolding model for the walker.
    void TransformationComplete();
    void Die() override;
    void DeadNDisappear();

    void ListFields(Fields& fields) override;
    void Update() override;

    Ref<SceneObject> Target;
    Ref<NavAgent> navAgent;
    std::vector<NavAgentProperty> Properties;
    /// It unfolds, for good, within so many metres of the target.
    float TargetDistance = 0;
    Ref<SceneObject> TransformableBot;
    Ref<Animator> TransformableBotAnim;
    Ref<SceneObject> HumanoidAI;
    Ref<Animator> HumanoidAIAnim;
    Ref<SceneObject> CarDeadEffect;
    /// A layer that collides with nothing, for its body to sink on.
    LayerMask none;

    TransformStates TransformState = TransformStates::car;
    bool dead = false;

private:
    float previousHeading_ = 0;
};

/// On the unfolding model, to pass the end of its animation on.
class TransformableAI final : public Component {
public:
    void TransformationComplete() { RoboParent->TransformationComplete(); }

    void ListFields(Fields& fields) override;
    void ListOperations(Operations& operations) override;

    Ref<RobotAI> RoboParent;
};

/// The walker's weapons.
class HumanoidAI final : public Gunner, public AnimatorListener {
public:
    void ListFields(Fields& fields) override;
    void Awake() override;
    void Update() override;
    void OnAnimatorMove() override { AimGun(); }
    void OnAnimatorIK() override { GripGun(*RoboParent->HumanoidAIAnim); }

    Ref<RobotAI> RoboParent;
};

}  // namespace orvane::game
