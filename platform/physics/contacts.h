/// A component hears of contacts by also deriving from a listener. Calls come after each physics step, to the enabled
/// components of the collider's object and of its rigid body's object, while that object is active.
#pragma once

#include "platform/math/vector.h"

namespace orvane {

class Collider;
class SceneObject;

struct Collision {
    /// The other side.
    Collider& collider;
    /// The object of the other side's rigid body, or of its collider when it has none.
    SceneObject& object;
    Vec3 point;
    /// Points from the other side to this one.
    Vec3 normal;
    /// How fast the two were closing along the normal, in metres a second.
    float speed;
};

/// At least one side is a rigid body that is not kinematic.
class CollisionListener {
public:
    virtual void OnCollisionEnter(const Collision& collision) = 0;

protected:
    ~CollisionListener() = default;
};

/// One side is a trigger and the other is not, and at least one has a rigid body, kinematic or not, that the other does
/// not share. Both sides hear of it. A collider that is disabled or destroyed leaves without a call, and enters anew.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

}  // namespace orvane
