#pragma once

#include "platform/physics/contacts.h"
#include "platform/world/component.h"
#include "platform/world/event.h"

namespace orvane::game {

/// A car of the city's traffic. Something else drives it, on a kinematic `Rigidbody`, until a hard push or a crash
/// knocks it loose. Its `BoxCollider` is fitted to its `MeshRenderer`.
class TrafficCar final : public Component, public CollisionListener {
public:
    /// Takes this car out of the scene and puts a copy of `wreck` that wears its model in its place.
    SceneObject& ReplaceWithWreck();

    /// Hands the car over to physics, for good.
    void StopDriving();
    bool IsDriving() const { return driving_; }
    /// Looks ahead, and says whether to wait: behind the player, a police car, a car that is out of action, or one that
    /// waits.
    bool MustWait();

    void ListFields(Fields& fields) override;
    void Awake() override;
    void OnCollisionEnter(const Collision& collision) override;

    Ref<SceneObject> wreck;

    Event<> onStoppedDriving;

private:
    bool driving_ = true;
    bool waiting_ = false;
};

}  // namespace orvane::game
