/// Colliders give objects a shape for queries, rigid bodies and triggers. Sizes are in the object's own space.
#pragma once

#include <memory>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/world/component.h"

namespace orvane {

class Mesh;
class Rigidbody;

namespace physics {
struct Shape;
class ColliderIndex;
class TriangleSet;
}  // namespace physics

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// In world space.
    Bounds GetBounds() const;

    /// A trigger stops nothing and no query sees it; it reports what enters it (platform/physics/contacts.h).
    /// In content, "isTrigger".
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);

    /// The body on this object or its nearest ancestor that has one.
    Rigidbody* AttachedRigidbody() const;

    /// Makes the two pass through each other for as long as both live.
    friend void IgnoreCollision(Collider& a, Collider& b);
    /// False when their layers, or `IgnoreCollision`, keep them apart.
    friend bool CanCollide(const Collider& a, const Collider& b);

    /// The shape as it stands in the world now, for the physics and navigation modules.
    const physics::Shape& PlacedShape() const;

    void ListFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnObjectChanged() override;

    /// 0 is ice. A contact has the product of both sides' values.
    float friction = 0.8f;

protected:
    virtual void Place(physics::Shape& shape) const = 0;
    void ShapeChanged();

private:
    friend class physics::ColliderIndex;

    bool isTrigger_ = false;
    mutable bool placed_ = false;
    mutable std::unique_ptr<physics::Shape> shape_;
    std::vector<Ref<const Collider>> ignored_;
    int indexSlot_ = -1;
};

void IgnoreCollision(Collider& a, Collider& b);
bool CanCollide(const Collider& a, const Collider& b);

/// Fields: "center", "size".
class BoxCollider final : public Collider {
public:
    Vec3 Center() const { return center_; }
    Vec3 Size() const { return size_; }
    void SetCenter(Vec3 center);
    void SetSize(Vec3 size);

    void ListFields(Fields& fields) override;

private:
    void Place(physics::Shape& shape) const override;

    Vec3 center_{0};
    Vec3 size_{1};
};

/// Fields: "center", "radius".
class SphereCollider final : public Collider {
public:
    Vec3 Center() const { return center_; }
    float Radius() const { return radius_; }
    void SetCenter(Vec3 center);
    void SetRadius(float radius);

    void ListFields(Fields& fields) override;

private:
    void Place(physics::Shape& shape) const override;

    Vec3 center_{0};
    float radius_ = 0.5f;
};

/// Stands along the object's y axis. Fields: "center", "radius", "height" (from tip to tip).
class CapsuleCollider final : public Collider {
public:
    Vec3 Center() const { return center_; }
    float Radius() const { return radius_; }
    float Height() const { return height_; }
    void SetCenter(Vec3 center);
    void SetRadius(float radius);
    void SetHeight(float height);

    void ListFields(Fields& fields) override;

private:
    void Place(physics::Shape& shape) const override;

    Vec3 center_{0};
    float radius_ = 0.5f;
    float height_ = 2;
};

/// The front faces of a mesh; on a moving rigid body, the box around them.
/// Without a "mesh" it takes that of the object's `MeshRenderer` when it wakes.
class MeshCollider final : public Collider {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    /// The collider keeps the shape that the mesh has now, whatever happens to the mesh, until this is called again.
    /// Setting the same mesh again after moving a few vertices is cheap.
    void SetMesh(std::shared_ptr<Mesh> mesh);

    void ListFields(Fields& fields) override;
    void Awake() override;

private:
    void Place(physics::Shape& shape) const override;

    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<physics::TriangleSet> triangles_;
};

}  // namespace orvane
