/// Small things for models to carry.
#pragma once

#include "platform/physics/contacts.h"
#include "platform/world/component.h"

namespace orvane::game {

/// Folds two wings away while its trigger touches a road.
class TriggerWings final : public Component, public TriggerListener {
public:
    void ListFields(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<SceneObject> wing1;
    Ref<SceneObject> wing2;

private:
    void SpreadOver(const Collider& other, bool spread) const;
};

/// Spins its object about its own x axis.
class Movewings final : public Component {
public:
    void ListFields(Fields& fields) override;
    void Update() override;

    float speed = 0;  ///< Degrees a second.
};

/// Markers without behaviour, which content may name.
class HealthManager final : public Component {};
class PoliceCarAI final : public Component {};
class TempExlosionDemo final : public Component {};
class csAnimationPlay final : public Component {};

}  // namespace orvane::game
