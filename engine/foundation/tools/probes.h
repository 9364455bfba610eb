/// Questions about what stands at a place, answered by casts.
#pragma once

#include <span>
#include <string_view>

#include "platform/math/rect.h"
#include "platform/physics/queries.h"

namespace orvane::engine::MiscTools {

/// Whether a ray from the middle of the box towards the collider's object meets that collider inside the box.
bool BoundsIntersect(Vec3 boxPosition, Vec3 boxSize, const Collider& collider, LayerMask mask);
inline bool BoundsIntersect(const Bounds& bounds, const Collider& collider, LayerMask mask) {
    return BoundsIntersect(bounds.Center(), bounds.Size(), collider, mask);
}

/// The colliders near the box that pass that test.
std::vector<Collider*> OverlapBox(Vec3 centre, Vec3 size, LayerMask mask);
inline bool isBoundsIntersectingAnyColliders(Vec3 centre, Vec3 size, LayerMask mask) {
    return !OverlapBox(centre, size, mask).empty();
}

/// The longest side of the bounds of `getCollider`. Throws when there is no collider.
float BoundsToRadius(SceneObject& object);

/// Rescales the object and moves it clear of what is near, on any layer but its own. False, and nothing changes, when
/// it is hemmed in from two opposite sides.
bool SafeScale(SceneObject& object, Vec3 nextScale);

/// The first hit of a grid of rays from above a rectangle on the ground.
std::optional<RaycastHit> TryGetLayerFromAerialViewRectangle(const Rect& area, LayerMask mask, int checksPerSide);

struct AerialView {
    std::string_view layerName;  ///< Empty when nothing is hit.
    std::optional<RaycastHit> hit;
};

/// What a ray or a sphere meets on its way down from `altitude` metres above the position.
AerialView GetLayerFromAerialViewRay(Vec3 position, float altitude);
AerialView GetLayerFromAerialView(Vec3 position, float altitude, float radius);
/// Whether such a sphere gets down to the position without meeting another layer.
bool IsOnlyLayerFromAerialView(Vec3 position, int onlyLayer, float altitude, float radius);

/// It logs each comparison.
bool IsLayerInSphereCast(const Ray& ray, std::span<const int> layers, float radius);

}  // namespace orvane::engine::MiscTools
