#pragma once

#include "platform/world/component.h"
#include "platform/world/event.h"

namespace orvane::game {

/// A car of the city's traffic. Something else drives it, on a kinematic `Rigidbody`, until a hard push knocks it
/// loose.
class TrafficCar final : public Component {
public:
    /// Takes this car out of the scene and puts a copy of `wreck` that wears its model in its place.
    /// The wreck has a free `Rigidbody`.
    SceneObject& ReplaceWithWreck();

    /// Hands the car over to physics, for good.
    void StopDriving();
    bool IsDriving() const { return driving_; }

    void ListFields(Fields& fields) override;
    void Awake() override;

    Ref<SceneObject> wreck;
    /// What the car looks like. May be unset.
    Ref<SceneObject> model;

    Event<> onStoppedDriving;

private:
    bool driving_ = true;
};

}  // namespace orvane::game
