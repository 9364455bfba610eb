/*
 * Answers questions about space with rays and spheres cast into the physics scene. The box test
 * sends a single ray, and `OverlapBox` uses it to thin out a wider sphere query. The views from
 * above share `DownFrom`, which lifts the start over the position, and two of them pack their hit
 * with `ViewOf`. `SafeScale` alone changes an object, and it does so only after its probes are
 * done.
 */
#include "engine/foundation/tools/probes.h"

#include "engine/foundation/tools/lookup.h"
#include "engine/foundation/tools/vectors.h"
#include "platform/world/log.h"

namespace orvane::engine::MiscTools {
namespace {

Ray DownFrom(Vec3 position, float altitude) {
    return {position + kUp * altitude, kDown};
}

AerialView ViewOf(const std::optional<RaycastHit>& hit) {
    return {hit ? LayerName(hit->Object().Layer()) : std::string_view(), hit};
}

}  // namespace

// The first thing the ray meets must be this collider, so another one of the mask standing in
// front makes the answer false.
bool BoundsIntersect(Vec3 boxPosition, Vec3 boxSize, const Collider& collider, LayerMask mask) {
    const auto hit = Raycast({boxPosition, collider.Object().Position() - boxPosition}, BoundsToRadius(boxSize), mask);
    return hit && hit->collider == &collider && BoxContains(boxPosition, boxSize, hit->point);
}

std::vector<Collider*> OverlapBox(Vec3 centre, Vec3 size, LayerMask mask) {
    std::vector<Collider*> colliders = OverlapSphere(centre, BoundsToRadius(size), mask);
    std::erase_if(colliders, [&](const Collider* collider) { return !BoundsIntersect(centre, size, *collider, mask); });
    return colliders;
}

float BoundsToRadius(SceneObject& object) {
    const Collider* collider = getCollider(object);
    if (!collider) throw std::invalid_argument(fmt::format("'{}' has no collider to measure", object.Name()));
    return BoundsToRadius(collider->GetBounds().Size());
}

// With a longest side of 2 the reach is 2.2, so a hit at 1.5 moves the working position back by
// 0.7. Later probes start from there, and the object itself is untouched until all of them have
// passed.
bool SafeScale(SceneObject& object, Vec3 nextScale) {
    const float reach = BoundsToRadius(object) * 1.1f;
    const LayerMask others = ~LayerMask::Of(object.Layer());
    Vec3 position = object.Position();
    const auto backAwayFrom = [&](Vec3 direction) {
        const auto hit = Raycast({position, direction}, reach, others);
        if (hit) position -= direction * (reach - hit->distance);
        return hit.has_value();
    };
    for (const Vec3& side : {kDown, -kRight, kForward}) {
        const bool first = backAwayFrom(side);
        // The call stands before `first` because it also moves the position, and `&&` would skip
        // it on the right.
        if (backAwayFrom(-side) && first) return false;
    }
    object.SetPosition(position);
    object.SetLocalScale(nextScale);
    return true;
}

std::optional<RaycastHit> TryGetLayerFromAerialViewRectangle(const Rect& area, LayerMask mask, int checksPerSide) {
    constexpr float kAltitude = 10000;
    if (!(area.width > 0 && area.height > 0)) return std::nullopt;
    for (int column = 0; column < checksPerSide; ++column) {
        for (int row = 0; row < checksPerSide; ++row) {
            // Points start at the minimum corner and never touch the far edges: a width of 10 with
            // 4 checks gives offsets 0, 2.5, 5 and 7.5.
            const Vec2 point = area.Min() + area.Size() * Vec2(column, row) / static_cast<float>(checksPerSide);
            if (auto hit = Raycast(DownFrom(FromXZ(point), kAltitude), kInfinity, mask)) return hit;
        }
    }
    return std::nullopt;
}

AerialView GetLayerFromAerialViewRay(Vec3 position, float altitude) {
    return ViewOf(Raycast(DownFrom(position, altitude)));
}

AerialView GetLayerFromAerialView(Vec3 position, float altitude, float radius) {
    return ViewOf(SphereCast(DownFrom(position, altitude), radius));
}

bool IsOnlyLayerFromAerialView(Vec3 position, int onlyLayer, float altitude, float radius) {
    // The cast is as long as the altitude, so nothing beyond the end of that path counts.
    return !SphereCast(DownFrom(position, altitude), radius, altitude, ~LayerMask::Of(onlyLayer));
}

bool IsLayerInSphereCast(const Ray& ray, std::span<const int> layers, float radius) {
    const std::vector<RaycastHit> hits = SphereCastAll(ray, radius);
    LogInfo("Warning: rayhits[i].length = {}; layersToCheckFor.Length = {}", hits.size(), layers.size());
    for (const RaycastHit& hit : hits) {
        for (const int layer : layers) {
            const bool found = hit.Object().Layer() == layer;
            LogInfo("Warning: layer {}{}", found ? "found in cast " : "not found = ", LayerName(layer));
            if (found) return true;
        }
    }
    return false;
}

}  // namespace orvane::engine::MiscTools
