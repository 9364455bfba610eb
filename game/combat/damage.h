#pragma once

#include <string>
#include <vector>

#include "game/combat/effects.h"
#include "platform/physics/contacts.h"

namespace orvane::game {

/// What a launcher knows of its projectiles.
class DamageBase : public Component {
public:
    void ListFields(Fields& fields) override;

    /// A template that is shown where the projectile strikes, for `EffectDisappearDelay` seconds. May be unset.
    Ref<SceneObject> Effect;
    float EffectDisappearDelay = 0;
    EffectRotations UseRotationOf = EffectRotations::Effect;
    /// The shooter.
    Ref<SceneObject> Owner;
    int Damage = 20;
    std::vector<std::string> TargetTag{"Enemy"};
    /// Objects with these tags come to no harm.
    std::vector<std::string> IgnoreTag;
};

/// Makes a projectile hurt: once, on its first contact or at the end of its fuse.
class Damage final : public DamageBase, public CollisionListener {
public:
    void Active();
    void NormalDamage(const Collision& collision);
    void ExplosionDamage();

    void ListFields(Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    bool Explosive = false;
    /// Metres and newtons.
    float ExplosionRadius = 20;
    float ExplosionForce = 1000;
    /// Acts on contact; otherwise after `TimeActive` seconds.
    bool HitedActive = true;
    float TimeActive = 0;
    /// Whether acting destroys the projectile, or only deactivates it.
    bool CanDestroy = false;

private:
    bool Ignores(const SceneObject& object) const;
    void Hurt(const SceneObject& object) const;

    double startedAt_ = 0;
    /// Destruction waits for the end of the frame, and more contacts can come before that.
    bool spent_ = false;
};

}  // namespace orvane::game
