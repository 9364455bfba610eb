#pragma once

#include <memory>
#include <vector>

#include "game/combat/effects.h"

namespace orvane {
struct AudioClip;
class UiImage;
}  // namespace orvane

namespace orvane::game {

/// What the two damage managers share.
class HitPoints : public Component {
public:
    void ListFields(Fields& fields) override;
    void Validate(const DataNode& node) override;
    void Awake() override { hp = HP; }
    /// Anything but the player comes back whole.
    void OnEnable() override;
    void Start() override;

    /// May be unset.
    Ref<UiImage> HealthBar;
    std::vector<std::shared_ptr<AudioClip>> HitSound;
    /// A template that takes the object's place when it dies. May be unset.
    Ref<SceneObject> Effect;
    EffectRotations UseRotationOf = EffectRotations::Effect;
    /// Whether dying with an effect destroys the object, or only deactivates it.
    bool CanDestroy = false;
    int HP = 100;
    int hp = 0;

protected:
    /// False when the object is past taking hits.
    bool TakeHit(int damage);
    void ShowHealth() const;
    void ReplaceWithEffect() const;
};

/// The hit points of whatever can be destroyed. Each death, but the player's, counts once toward the level's target.
class DamageManager final : public HitPoints {
public:
    /// The one that started last.
    static Ref<DamageManager> ins_Damage();

    void ApplyDamage(int damage);
    void Dead();

    void ListOperations(Operations& operations) override;
    void Start() override;

    /// The object has not been counted yet.
    bool onetimecheck = true;

private:
    void CountKill();
};

/// For scenery: its death counts for nothing.
class DamageManager2 final : public HitPoints {
public:
    void ApplyDamage(int damage);
    void Dead();

    void ListOperations(Operations& operations) override;
};

/// A component with a death of its own, which the `DamageManager` beside it calls when it has no effect to spawn.
class Mortal {
public:
    virtual void Die() = 0;

protected:
    ~Mortal() = default;
};

}  // namespace orvane::game
