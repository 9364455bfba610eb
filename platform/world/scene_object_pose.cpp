/*
 * Keeps each pose relative to the parent and works out the world pose only when it is read.
 * Setters store local values and mark the subtree stale through MarkMoved; reading a stale object
 * rebuilds its cached matrix and rotation from its ancestors. World-space setters convert to the
 * parent's space, then use the local setters.
 */
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/world/scene_object.h"

namespace orvane {

void SceneObject::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    localPosition_ = position;
    localRotation_ = rotation;
    localScale_ = scale;
    MarkMoved();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return;
    localRotation_ = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) MarkMoved();
}

Quat SceneObject::Rotation() const {
    if (poseStale_) UpdateWorldPose();
    return worldRotation_;
}

// A column's length has no sign, so the sign comes from the local scales up the tree. A parent at
// (-1, 1, 1) and a local scale of (2, 3, 1) give the lengths (2, 3, 1) and the result (-2, 3, 1).
Vec3 SceneObject::Scale() const {
    // Lengths keep the scale exact for an object that is not turned, as most of the city is not.
    return parent_ ? glm::sign(parent_->Scale() * localScale_) * Vec3(glm::length(Vec3(LocalToWorld()[0])),
                                                                      glm::length(Vec3(LocalToWorld()[1])),
                                                                      glm::length(Vec3(LocalToWorld()[2])))
                   : localScale_;
}

Vec3 SceneObject::ToParentSpace(Vec3 position) const {
    if (!parent_) return position;
    const Mat4& parent = parent_->LocalToWorld();
    const glm::mat3 axes(parent);
    // A parent flattened to zero on an axis has no inverse, so the object keeps its local
    // position.
    if (glm::determinant(axes) == 0) return localPosition_;
    // Subtracting first loses no digits under a parent that is far from the origin.
    return glm::inverse(axes) * (position - Vec3(parent[3]));
}

Quat SceneObject::ToParentSpace(Quat rotation) const {
    return parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(ToParentSpace(position));
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(ToParentSpace(rotation));
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    // SetLocalPose stores the rotation as given, so it is normalized here.
    SetLocalPose(ToParentSpace(position), glm::normalize(ToParentSpace(rotation)), localScale_);
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Mat4 SceneObject::WorldToLocal() const {
    return glm::affineInverse(LocalToWorld());
}

void SceneObject::MarkMoved() {
    // The descendants of a stale object are stale already, so the walk can stop. OnMoved is not
    // called again until a read has refreshed the pose.
    if (std::exchange(poseStale_, true)) return;
    for (const auto& component : components_)
        if (component->live_ && component->type_->Has(Hook::OnMoved)) component->OnMoved();
    for (SceneObject* child = firstChild_; child; child = child->nextSibling_) child->MarkMoved();
}

void SceneObject::UpdateWorldPose() const {
    localToWorld_ = Compose(localPosition_, localRotation_, localScale_);
    worldRotation_ = localRotation_;
    if (parent_) {
        // This also refreshes the parent's worldRotation_, so it must come before the next line
        // reads that field directly.
        localToWorld_ = parent_->LocalToWorld() * localToWorld_;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    }
    poseStale_ = false;
}

}  // namespace orvane
