/*
 * Keeps each collider's shape in world space and tells the ColliderIndex when it changes. Setters
 * and movement end in ShapeChanged, which only drops the cached placement and marks the index
 * entry; the concrete collider's Place runs when PlacedShape is next called. Enabling adds a
 * collider to the index and disabling removes it, and a change of layer or trigger state goes
 * through both.
 */
#include "platform/physics/collider.h"

#include "platform/data/fields.h"
#include "platform/physics/collider_index.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world/service.h"

namespace orvane {

using physics::ColliderIndex;
using physics::Shape;
using physics::Solid;

namespace {

void PlaceSolid(Shape& shape, const Solid& solid) {
    shape.solid = solid;
    shape.bounds = solid.GetBounds();
}

// Size is the full extent and Solid::Box takes half of it: a size of 2 at scale 3 gives 3.
Solid PlacedBox(const SceneObject& object, Vec3 center, Vec3 size) {
    return Solid::Box({object.TransformPoint(center), size * object.Scale() * 0.5f, object.Rotation()});
}

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

// Returns the cached shape or places it anew; a disabled collider is placed on every call. The
// same Shape object is reused, so a reference from an earlier call shows the new placement.
const Shape& Collider::PlacedShape() const {
    // Only an enabled collider hears that it has moved.
    if (placed_ && IsActiveAndEnabled()) return *shape_;
    if (!shape_) shape_ = std::make_unique<Shape>();
    Place(*shape_);
    // NaN or infinite bounds are replaced before they can reach the index's trees.
    if (!IsFinite(shape_->bounds.min) || !IsFinite(shape_->bounds.max)) shape_->bounds = {};
    // Every placement gets a new number, so two placements can be told apart without comparing
    // shapes.
    shape_->serial = Service<ColliderIndex>().NextSerial();
    placed_ = true;
    return *shape_;
}

// Where the shape has no extent, callers get a box of zero size at the object's position.
Bounds Collider::GetBounds() const {
    const Bounds& bounds = PlacedShape().bounds;
    return bounds.IsEmpty() ? Bounds::Around(Object().Position(), Vec3(0)) : bounds;
}

void Collider::SetTrigger(bool isTrigger) {
    // Must be set before the collider is added again, because Add reads it to choose between the
    // trees and the trigger list.
    isTrigger_ = isTrigger;
    if (IsActiveAndEnabled()) OnObjectChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    return Object().GetComponentInParent<Rigidbody>();
}

void IgnoreCollision(Collider& a, Collider& b) {
    // References to destroyed colliders are dropped here, so the list doesn't grow with colliders
    // long gone.
    std::erase_if(a.ignored_, [](const Ref<const Collider>& ignored) { return !ignored; });
    // Only the first collider records the pair, which is why CanCollide looks at both lists.
    a.ignored_.emplace_back(b);
}

bool CanCollide(const Collider& a, const Collider& b) {
    const auto ignores = [](const Collider& one, const Collider& other) {
        return std::ranges::any_of(one.ignored_, [&](const Ref<const Collider>& ignored) { return ignored == &other; });
    };
    return Service<LayerCollisionTable>().CollidingWith(a.Object().Layer()).Contains(b.Object().Layer()) &&
           !ignores(a, b) && !ignores(b, a);
}

void Collider::ListFields(Fields& fields) {
    fields("isTrigger", isTrigger_);
    fields("friction", friction);
}

void Collider::OnEnable() {
    // The object may have moved while the collider was disabled and heard nothing of it.
    placed_ = false;
    Service<ColliderIndex>().Add(*this);
}

void Collider::OnDisable() {
    Service<ColliderIndex>().Remove(*this);
}

void Collider::OnMoved() {
    ShapeChanged();
}

// The index notes the layer and the trigger state only in Add, so a change to either needs the
// collider to be filed again.
void Collider::OnObjectChanged() {
    OnDisable();
    OnEnable();
}

// Several changes in a row cost one placement, at the next search or PlacedShape call. Triggers
// and disabled colliders have no index slot, and MarkChanged ignores them.
void Collider::ShapeChanged() {
    placed_ = false;
    Service<ColliderIndex>().MarkChanged(*this);
}

void BoxCollider::SetCenter(Vec3 center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider::ListFields(Fields& fields) {
    Collider::ListFields(fields);
    fields("center", center_);
    fields("size", size_);
}

void BoxCollider::Place(Shape& shape) const {
    PlaceSolid(shape, PlacedBox(Object(), center_, size_));
}

void SphereCollider::SetCenter(Vec3 center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void SphereCollider::ListFields(Fields& fields) {
    Collider::ListFields(fields);
    fields("center", center_);
    fields("radius", radius_);
}

void SphereCollider::Place(Shape& shape) const {
    // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1,
    // -3, 2) becomes 1.5.
    const Vec3 scale = glm::abs(Object().Scale());
    PlaceSolid(shape, Solid::Sphere(Object().TransformPoint(center_), radius_ * std::max({scale.x, scale.y, scale.z})));
}

void CapsuleCollider::SetCenter(Vec3 center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::ListFields(Fields& fields) {
    Collider::ListFields(fields);
    fields("center", center_);
    fields("radius", radius_);
    fields("height", height_);
}

void CapsuleCollider::Place(Shape& shape) const {
    const Vec3 scale = glm::abs(Object().Scale());
    const float radius = std::abs(radius_) * std::max(scale.x, scale.z);
    // Half the height never falls below the radius: radius 0.5 with height 0.4 gives 0.5, a plain
    // sphere, while height 2 at y scale 2 gives 2.
    const Vec3 halfExtents(radius, std::max(radius, height_ * scale.y / 2), radius);
    PlaceSolid(shape, {Solid::Kind::Capsule, Object().TransformPoint(center_), Object().Rotation(), halfExtents});
}

void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    // Without a mesh the old triangles stay, unused, as the same mesh usually comes back at once.
    if (mesh_ && !(triangles_ && triangles_->Follow(*mesh_)))
        triangles_ = std::make_shared<physics::TriangleSet>(*mesh_);
    ShapeChanged();
}

void MeshCollider::ListFields(Fields& fields) {
    Collider::ListFields(fields);
    fields("mesh", mesh_);
}

// Does nothing if SetMesh has already made triangles. A mesh of its own comes before the
// renderer's.
void MeshCollider::Awake() {
    if (triangles_) return;
    const auto* renderer = Object().GetComponent<MeshRenderer>();
    SetMesh(mesh_ || !renderer ? mesh_ : renderer->GetMesh());
}

void MeshCollider::Place(Shape& shape) const {
    // Cleared first, so that the early returns leave nothing of an earlier placement.
    shape = {};
    const Mat4& toWorld = Object().LocalToWorld();
    if (!mesh_) return;
    // A template, or an object that has never been active, has bounds but no triangles yet.
    const Bounds local = triangles_ ? triangles_->LocalBounds() : mesh_->GetBounds();
    if (local.IsEmpty()) return;
    if (triangles_) triangles_->Place(toWorld);
    shape = {PlacedBox(Object(), local.Center(), local.Size()), triangles_, local.Transformed(toWorld)};
}

}  // namespace orvane
