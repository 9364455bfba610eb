/// Questions about the colliders of the scene. A query sees an object as soon as it is made or moved, sees no
/// triggers, and gives the same answer for the same scene. Casts hit front faces only and skip a collider they start
/// in. Directions need not be unit vectors, and distances may be `kInfinity`. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/world/layers.h"

namespace orvane {

struct RaycastHit {
    /// Never null. Good until the frame ends; keep a `Ref` for longer.
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    /// How far the ray or the cast shape went.
    float distance = 0;
    /// Counts through the triangles of all sub-meshes of a `MeshCollider`; -1 for other colliders.
    int triangleIndex = -1;

    SceneObject& Object() const { return collider->Object(); }
};

/// Says whether a cast may hit a collider. It must leave the scene alone.
using ColliderFilter = std::function<bool(const Collider&)>;

struct OrientedBox {
    Vec3 center{0};
    Vec3 halfExtents{0};
    Quat rotation;
};

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity, LayerMask layers = kAllLayers,
                                  const ColliderFilter& filter = {});
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = kInfinity,
                                     LayerMask layers = kAllLayers, const ColliderFilter& filter = {});
std::optional<RaycastHit> BoxCast(const OrientedBox& box, Vec3 direction, float maxDistance = kInfinity,
                                  LayerMask layers = kAllLayers);

/// The first hit on each collider, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, LayerMask layers = kAllLayers);
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                      LayerMask layers = kAllLayers);

/// Oldest object first. A mesh is a surface: a volume wholly inside it does not overlap it.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers);
std::vector<Collider*> OverlapBox(const OrientedBox& box, LayerMask layers = kAllLayers);
/// Whether `OverlapBox` would find anything.
bool CheckBox(const OrientedBox& box, LayerMask layers = kAllLayers);

/// The colliders whose bounds touch `bounds`, oldest object first.
std::vector<Collider*> CollidersNear(const Bounds& bounds, LayerMask layers = kAllLayers);

}  // namespace orvane
