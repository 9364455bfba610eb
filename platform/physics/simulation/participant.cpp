/*
 * Decides which colliders may touch and puts colliders that physics does not move into the Bullet
 * world. An Obstacle enters the world when constructed and leaves it when destroyed. Mesh
 * triangles go in through an adapter that passes Bullet's box queries on to the shared
 * TriangleSet, already in world space; other shapes become convex ones with a transform. The
 * participant attached to each Bullet object leads back to its colliders.
 */
#include "platform/physics/simulation/participant.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "platform/physics/shapes/bullet_math.h"
#include "platform/world/scene_object.h"

namespace orvane::physics {
namespace {

/// Shows Bullet the triangles that queries use, so that both share one tree.
class TriangleSetShape final : public btConcaveShape {
public:
    TriangleSetShape(TriangleSet& triangles, const Bounds& bounds) : triangles_(triangles), bounds_(bounds) {
        m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE;  // Bullet takes the custom type for a distance field.
    }

    // The box can be used as world space because a mesh obstacle keeps its identity transform. The
    // loop runs over the set's own result list, so the callback must not search the same set.
    void processAllTriangles(btTriangleCallback* callback, const btVector3& min, const btVector3& max) const override {
        for (const int index : triangles_.Within({FromBullet(min), FromBullet(max)})) {
            const Triangle triangle = triangles_[index];
            std::array corners{ToBullet(triangle[0]), ToBullet(triangle[1]), ToBullet(triangle[2])};
            // Triangles without area have no usable normal. This also drops the broken ones that
            // TriangleSet collapsed onto one vertex.
            if ((corners[1] - corners[0]).cross(corners[2] - corners[0]).fuzzyZero()) continue;
            callback->processTriangle(corners.data(), 0, index);
        }
    }

    void getAabb(const btTransform& /*pose*/, btVector3& min, btVector3& max) const override {
        min = ToBullet(bounds_.min);
        max = ToBullet(bounds_.max);
    }

    // It is in world space already and never moves.
    void setLocalScaling(const btVector3& /*scaling*/) override {}
    const btVector3& getLocalScaling() const override { return unitScale_; }
    void calculateLocalInertia(btScalar /*mass*/, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "TriangleSet"; }

private:
    TriangleSet& triangles_;
    Bounds bounds_;
    btVector3 unitScale_{1, 1, 1};
};

}  // namespace

// Colliders at or below the carrier belong to the same object and never touch it. References that
// have gone empty are passed over.
bool Participant::MayTouch(const Collider& other) const {
    if (carrier && other.Object().IsWithin(*carrier)) return false;
    return std::ranges::any_of(colliders, [&](const Ref<Collider>& own) { return own && CanCollide(*own, other); });
}

// Kinship is tested both ways: here whether this lies within the other's carrier, and in the
// nested call whether theirs lies within this one.
bool Participant::MayTouch(const Participant& other) const {
    if (colliders.empty()) return false;
    if (other.carrier && colliders.front()->Object().IsWithin(*other.carrier)) return false;
    return std::ranges::any_of(other.colliders,
                               [&](const Ref<Collider>& theirs) { return theirs && MayTouch(*theirs); });
}

Obstacle::Obstacle(Collider& collider, btCollisionWorld& world) : world_(world) {
    const Shape& shape = collider.PlacedShape();
    participant_ = {.colliders = {collider}, .triangles = shape.triangles};
    if (shape.triangles) {
        shape_ = std::make_unique<TriangleSetShape>(*shape.triangles, shape.bounds);
    } else {
        shape_ = MakeConvexShape(shape.solid, kBoxEdgeRadius);
        object_.setWorldTransform(ToBullet(shape.solid.center, shape.solid.rotation));
    }
    object_.setCollisionShape(shape_.get());
    object_.setFriction(collider.friction);
    object_.setUserPointer(&participant_);
    // Bullet skips a pair when neither side is active, so a sleeping obstacle costs nothing next
    // to a sleeping body.
    object_.setActivationState(ISLAND_SLEEPING);
    // The mask leaves out the static group, so obstacles are not paired with each other.
    world_.addCollisionObject(&object_, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
}

Obstacle::~Obstacle() {
    world_.removeCollisionObject(&object_);
}

}  // namespace orvane::physics
