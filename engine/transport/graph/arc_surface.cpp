/*
 * Finds the road triangle under a point without testing all of them. Each triangle is reduced to
 * an interval along the arc, and the list is sorted by the centres of these on the first search
 * after a push. A search visits only the centres near the point's own distance along the arc, then
 * tests those triangles in plan.
 */
#include "engine/transport/graph/arc_surface.h"

#include <algorithm>

#include "engine/transport/ground/plan_geometry.h"
#include "platform/math/scalar.h"

namespace orvane::engine {
namespace {

constexpr float kEdgeToleranceMetres = 0.1f;

}  // namespace

void RoadTriangle::CacheValues(Vec2 along) {
    const auto projected = [along](Vec3 point) { return glm::dot(XZ(point), along); };
    const auto [least, most] = std::minmax({projected(verts[0]), projected(verts[1]), projected(verts[2])});
    key = projected((verts[0] + verts[1] + verts[2]) / 3.0f);
    minProj = least - kEdgeToleranceMetres;
    maxProj = most + kEdgeToleranceMetres;
}

RoadTriangle::Place RoadTriangle::CompareToProj(float proj, Vec2 point) const {
    if (proj < minProj) return Place::Short;
    if (proj > maxProj) return Place::Past;
    return accuratePointInTriangle(point) ? Place::Inside : Place::Beside;
}

bool RoadTriangle::WithinEpSqr(Vec2 p1, Vec2 p2, Vec2 point) {
    const Vec2 edge = p2 - p1;
    // Clamping keeps the nearest point on the edge itself, not on the line beyond its ends.
    const Vec2 nearest = p1 + edge * Clamp01(glm::dot(point - p1, edge) / SqrLength(edge));
    return SqrLength(nearest - point) < kEdgeToleranceMetres * kEdgeToleranceMetres;
}

bool RoadTriangle::PointInTri(Vec2 point) const {
    const auto weights = BarycentricXZ(verts[0], verts[1], verts[2], point);
    return weights && weights->x >= 0 && weights->y >= 0 && weights->z >= 0;
}

bool RoadTriangle::accuratePointInTriangle(Vec2 point) const {
    // Seen from above, an upright or degenerate triangle has no area, and it is ruled out before
    // its edges could match.
    if (Normal().y == 0) return false;
    for (int i = 0; i < 3; ++i)
        if (WithinEpSqr(XZ(verts[i]), XZ(verts[(i + 1) % 3]), point)) return true;
    return PointInTri(point);
}

float RoadTriangle::HeightAt(Vec2 point) const {
    // Where there are no weights, the height of the first corner is used.
    const Vec3 weights = BarycentricXZ(verts[0], verts[1], verts[2], point).value_or(Vec3(1, 0, 0));
    return glm::dot(weights, Vec3(verts[0].y, verts[1].y, verts[2].y));
}

Vec3 RoadTriangle::Normal() const {
    const Vec3 normal = glm::cross(verts[1] - verts[0], verts[2] - verts[0]);
    // Flipped where needed, so the winding of the corners does not matter.
    return normal.y < 0 ? -normal : normal;
}

void ArcSurface::Push(const RoadTriangle& triangle) {
    triangles_.push_back(triangle);
    triangleDataCacheDirty_ = true;
}

void ArcSurface::CacheTriangleData(Vec2 along) {
    reach_ = 0;
    for (RoadTriangle& triangle : triangles_) {
        triangle.CacheValues(along);
        // The centre need not lie midway between the ends, so both sides are measured.
        reach_ = std::max({reach_, triangle.key - triangle.minProj, triangle.maxProj - triangle.key});
    }
    // Newest first, because `unique` keeps the first of its equals.
    std::ranges::reverse(triangles_);
    // The sort must be stable, or the newest-first order among equal keys would be lost before
    // `unique` picks one.
    std::ranges::stable_sort(triangles_, {}, &RoadTriangle::key);
    triangles_.erase(std::ranges::unique(triangles_, {}, &RoadTriangle::key).begin(), triangles_.end());
    triangleDataCacheDirty_ = false;
}

const RoadTriangle* ArcSurface::Find(Vec2 point, Vec2 along) {
    // The keys belong to the direction given when they were cached. Until the next push, later
    // searches must pass the same one.
    if (triangleDataCacheDirty_) CacheTriangleData(along);
    const float proj = glm::dot(point, along);

    // A triangle that holds the point is better than one that only comes close to it.
    const RoadTriangle* close = nullptr;
    // A triangle that covers `proj` has its key within `reach_` of it. With a reach of 3 and
    // `proj` at 11, only keys from 8 to 14 are visited.
    auto triangle = std::ranges::lower_bound(triangles_, proj - reach_, {}, &RoadTriangle::key);
    for (; triangle != triangles_.end() && triangle->key <= proj + reach_; ++triangle) {
        // The walk goes on after a miss, because the keys order the centres and not the ends: a
        // later triangle can still cover the point.
        if (triangle->CompareToProj(proj, point) != RoadTriangle::Place::Inside) continue;
        if (triangle->PointInTri(point)) return &*triangle;
        if (!close) close = &*triangle;
    }
    return close;
}

}  // namespace orvane::engine
