#pragma once

#include "platform/physics/contacts.h"
#include "platform/world/component.h"

namespace orvane {
class Animator;
}

namespace orvane::game {

/// On the trigger of the robot's hand: grabs a car that enters it, and lets go of it in the throw.
class HandPickUp final : public Component, public TriggerListener {
public:
    void ListFields(Fields& fields) override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    orvane::Ref<Animator> ParentAnim;
    /// A child whose pose the car takes.
    orvane::Ref<SceneObject> Ref;
    orvane::Ref<SceneObject> Car;

private:
    void Grab(SceneObject& car);
    void Throw();
};

}  // namespace orvane::game
