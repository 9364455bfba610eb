/// Harm that comes from being struck rather than shot.
#pragma once

#include "platform/physics/contacts.h"
#include "platform/world/component.h"

namespace orvane::game {

/// The trigger of the robot's kick, below the object with its animator. It sends one car flying, then disarms.
class KickImact final : public Component, public TriggerListener {
public:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Disarm() const;
};

/// A traffic car that touches anything turns into `Effect`.
class CollisionDetect final : public Component, public CollisionListener {
public:
    void ListFields(Fields& fields) override;
    void OnCollisionEnter(const Collision& collision) override;

    Ref<SceneObject> Effect;
};

/// A moving car that crashes hurts itself and what it runs into, the player's forms excepted.
class CrashDamage final : public Component, public CollisionListener {
public:
    void ListFields(Fields& fields) override;
    void OnCollisionEnter(const Collision& collision) override;

    /// Metres a second.
    float harmlessSpeed = 4.5f;
    /// Hit points for each metre a second above that.
    float damagePerSpeed = 24;
    /// The share of it that this car takes.
    float own = 1;
};

}  // namespace orvane::game
