#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/rigidbody.h"
#include "platform/physics/simulation/participant.h"
#include "platform/physics/simulation/touches.h"

namespace orvane::physics {

class Simulation;
class Suspension;

/// The enabled colliders, other than triggers, that make the shape of a rigid body on `object`.
std::vector<Collider*> SolidCollidersOf(const SceneObject& object);

/// Bullet's side of a `Rigidbody` that physics moves. The component and its object stay the truth: each step starts by
/// reading them and ends by writing them.
class Body {
public:
    Body(Rigidbody& owner, Simulation& simulation);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    void BeforeStep();
    /// The colliders that physics does not move and that this may meet in the coming step. Wakes it when they change.
    std::vector<Collider*> FindObstacles();
    /// A body that has gone through something in one step is put back before it, and this is the touch.
    std::optional<Touch> CatchTunnelling();
    void AfterStep();

    /// `fraction` runs from the last step but one (0) to the last (1).
    void ShowBetweenSteps(float fraction);

private:
    struct Pose {
        Vec3 position{0};
        Quat rotation;
    };

    void ReadShape();
    void BuildShape();
    void ReadPose();
    void ReadMotion();
    void BackOutOfMeshes();
    void Show(const Pose& pose);

    Rigidbody& owner_;
    Simulation& simulation_;
    Participant participant_;

    /// The colliders' solids along the object's axes, and Bullet's shapes of them around the centre of mass.
    std::vector<Solid> parts_;
    std::vector<std::unique_ptr<btCollisionShape>> partShapes_;
    std::unique_ptr<btCompoundShape> shape_;
    Vec3 centerOfMass_{0};
    /// The largest part, whose heart is swept to catch tunnelling.
    Solid core_;

    btRigidBody body_;
    std::unique_ptr<Suspension> suspension_;

    /// Where the object was after the last step and the one before, and where this last put it.
    Pose current_;
    Pose previous_;
    std::optional<Pose> shown_;
    std::uint64_t surroundings_ = 0;
};

}  // namespace orvane::physics
