#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/physics/shapes/shape.h"

class btCollisionWorld;

namespace orvane::physics {

/// Rounds the edges of boxes in the simulation, in metres, which keeps Bullet's contacts steady.
inline constexpr float kBoxEdgeRadius = 0.04f;

/// What stands behind an object of Bullet's world.
struct Participant {
    static const Participant& Of(const btCollisionObject& object) {
        return *static_cast<const Participant*>(object.getUserPointer());
    }

    /// Whether any collider of this may touch `other`. Nothing collides with what it carries or is carried by.
    bool MayTouch(const Collider& other) const;
    bool MayTouch(const Participant& other) const;

    /// Each child of a body's shape has its place in here as its user index.
    std::vector<Ref<Collider>> colliders;
    /// The object of a moving body; null for an obstacle.
    const SceneObject* carrier = nullptr;
    /// Before the step.
    Vec3 velocity{0};
    /// Null unless it is a mesh.
    std::shared_ptr<TriangleSet> triangles;
};

/// A collider that physics does not move, in Bullet's world for as long as it stays put and a body is near it.
class Obstacle {
public:
    Obstacle(Collider& collider, btCollisionWorld& world);
    ~Obstacle();
    Obstacle(const Obstacle&) = delete;
    Obstacle& operator=(const Obstacle&) = delete;

    bool needed = true;

private:
    btCollisionWorld& world_;
    Participant participant_;
    std::unique_ptr<btCollisionShape> shape_;
    btCollisionObject object_;
};

}  // namespace orvane::physics
