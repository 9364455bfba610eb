/*
 * Answers casts and overlap questions about the scene's colliders in two stages: the collider
 * index proposes candidates by their bounds, then an exact test against each placed shape decides.
 * A cast is first checked and turned into a sweep of unit direction. From there it either looks
 * for the nearest hit, shortening the sweep with each one found, or gathers every hit and sorts
 * them. Equal distances are settled by object id, so the order of the index does not decide
 * between objects.
 */
#include "platform/physics/queries.h"

#include "platform/physics/collider_index.h"
#include "platform/world/scene_object.h"
#include "platform/world/service.h"

namespace orvane {
namespace {

using physics::ColliderIndex;
using physics::Impact;
using physics::Solid;
using physics::Sweep;

/// A ray, or a solid on its way along one.
struct Cast {
    Ray ray;
    float maxDistance;
    const Solid* solid = nullptr;

    std::optional<Sweep> Path() const {
        const physics::Vec3d direction(ray.direction);
        const double length = glm::length(direction);
        // The comparisons are negated so that NaN fails them too. An infinite distance passes, but
        // a zero direction or a negative distance yields no path, and so no hit.
        if (!(length > 0) || !std::isfinite(length) || !IsFinite(ray.origin) || !(maxDistance >= 0))
            return std::nullopt;
        // Dividing by the length makes distances metres whatever the direction's scale: with (0,
        // 0, 2) and a distance of 5, the sweep still ends 5 m away. A plain ray has no extents.
        return Sweep{physics::Vec3d(ray.origin), direction / length, maxDistance,
                     solid ? solid->GetBounds().Extents() : Vec3(0)};
    }

    std::optional<Impact> Against(const Sweep& path, const ColliderIndex::Candidate& candidate) const {
        const physics::Shape& shape = candidate.collider->PlacedShape();
        return solid ? CastSolid(*solid, path, candidate.span, shape) : CastRay(path, candidate.span, shape);
    }
};

RaycastHit ToHit(Collider& collider, const Impact& impact) {
    return {&collider, impact.point, impact.normal, static_cast<float>(impact.distance), impact.triangle};
}

// Taking the lower id for the older object is what the promised "oldest first" order rests on.
int AgeRank(const Collider* collider) {
    return collider->Object().Id();
}

std::optional<RaycastHit> FirstHit(const Cast& cast, LayerMask layers, const ColliderFilter& filter) {
    std::optional<Sweep> path = cast.Path();
    if (!path) return std::nullopt;
    std::optional<RaycastHit> first;
    for (const auto& candidate : Service<ColliderIndex>().Along(*path, layers)) {
        // This relies on candidates arriving in order of where the path enters their bounds. Once
        // one begins beyond the best hit, no later one can be nearer. Equal distances go on, so
        // that ties are still compared.
        if (candidate.span.enter > path->length) break;
        if (filter && !filter(*candidate.collider)) continue;
        const std::optional<Impact> impact = cast.Against(*path, candidate);
        if (!impact) continue;
        // The path already ends at the best hit, so reaching its full length means a tie, and the
        // lower id wins. If objects 4 and 9 are both hit at 2 m, 4 is returned whichever comes
        // first.
        if (first && impact->distance >= path->length && AgeRank(first->collider) < AgeRank(candidate.collider))
            continue;
        first = ToHit(*candidate.collider, *impact);
        path->length = impact->distance;
    }
    return first;
}

std::vector<RaycastHit> AllHits(const Cast& cast, LayerMask layers) {
    std::vector<RaycastHit> hits;
    const std::optional<Sweep> path = cast.Path();
    if (!path) return hits;
    // The path keeps its full length here, since a near hit must not hide those behind it.
    for (const auto& candidate : Service<ColliderIndex>().Along(*path, layers))
        if (const std::optional<Impact> impact = cast.Against(*path, candidate))
            hits.push_back(ToHit(*candidate.collider, *impact));
    std::ranges::sort(hits, {}, [](const RaycastHit& hit) { return std::pair(hit.distance, AgeRank(hit.collider)); });
    return hits;
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers, const ColliderFilter& filter) {
    return FirstHit({ray, maxDistance}, layers, filter);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                     const ColliderFilter& filter) {
    // The cast keeps only a pointer to the solid, so this local has to outlive the call below.
    const Solid sphere = Solid::Sphere(ray.origin, radius);
    return FirstHit({ray, maxDistance, &sphere}, layers, filter);
}

std::optional<RaycastHit> BoxCast(const OrientedBox& box, Vec3 direction, float maxDistance, LayerMask layers) {
    const Solid solid = Solid::Box(box);
    return FirstHit({{box.center, direction}, maxDistance, &solid}, layers, {});
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    return AllHits({ray, maxDistance}, layers);
}

std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    const Solid sphere = Solid::Sphere(ray.origin, radius);
    return AllHits({ray, maxDistance, &sphere}, layers);
}

std::vector<Collider*> CollidersNear(const Bounds& bounds, LayerMask layers) {
    std::vector<Collider*> colliders;
    for (const auto& candidate : Service<ColliderIndex>().Within(bounds, layers))
        colliders.push_back(candidate.collider);
    std::ranges::sort(colliders, {}, AgeRank);
    return colliders;
}

std::vector<Collider*> physics::Overlapping(const Solid& solid, LayerMask layers) {
    std::vector<Collider*> colliders = CollidersNear(solid.GetBounds(), layers);
    // Bounds can touch where the shapes do not, as at the corner of a sphere's box. Erasing keeps
    // the order by age.
    std::erase_if(colliders, [&](const Collider* collider) { return !Overlaps(solid, collider->PlacedShape()); });
    return colliders;
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return Overlapping(Solid::Sphere(center, radius), layers);
}

std::vector<Collider*> OverlapBox(const OrientedBox& box, LayerMask layers) {
    return Overlapping(Solid::Box(box), layers);
}

bool CheckBox(const OrientedBox& box, LayerMask layers) {
    const Solid solid = Solid::Box(box);
    // Stops at the first overlap and needs no list or sorting, as only existence matters.
    return std::ranges::any_of(Service<ColliderIndex>().Within(solid.GetBounds(), layers), [&](const auto& candidate) {
        return Overlaps(solid, candidate.collider->PlacedShape());
    });
}

}  // namespace orvane
