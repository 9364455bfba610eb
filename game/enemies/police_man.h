#pragma once

#include "game/combat/damage_manager.h"
#include "game/enemies/gunner.h"
#include "platform/animation/animator.h"

namespace orvane {
class CapsuleCollider;
class NavAgent;
}  // namespace orvane

namespace orvane::game {

class PoliceAISpawner;

/// Chases the player on foot and shoots.
class PoliceManAI final : public Gunner, public Mortal, public AnimatorListener {
public:
    void Die() override;
    void DeadNDisappear();

    void ListFields(Fields& fields) override;
    void Update() override;
    void OnAnimatorMove() override { AimGun(); }
    void OnAnimatorIK() override { GripGun(*ThisAnim); }

    Ref<NavAgent> navAgent;
    Ref<Animator> ThisAnim;
    /// A layer that collides with nothing, for his body to sink on.
    LayerMask none;
    Ref<PoliceAISpawner> PAIS;
    bool dead = false;

private:
    float previousHeading_ = 0;
};

/// Holds a police man back, unhurt and harmless, until he has climbed out of his car.
class PoliceManKickStart final : public Component {
public:
    void ListFields(Fields& fields) override;
    void Update() override;

    Ref<Animator> Anim;
    /// These four are disabled in the template.
    Ref<NavAgent> navAgent;
    Ref<PoliceManAI> PolicManAi;
    Ref<CapsuleCollider> Cap;
    Ref<DamageManager> dam;

    Ref<SceneObject> Target;
    /// The car's animator, since its `PoliceCar` is gone by the time the door closes.
    Ref<Animator> OriginCar;
};

}  // namespace orvane::game
