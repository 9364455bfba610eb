#include "engine/transport/graph/arc_surface.h"

#include <algorithm>

#include "engine/transport/ground/plan_geometry.h"
#include "platform/math/scalar.h"

namespace orvane::engine {
namespace {

constexpr float kEdgeToleranceMetres = 0.1f;

float SqrDistanceToEdge(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    return SqrLength(from + edge * Clamp01(glm::dot(point - from, edge) / SqrLength(edge)) - point);
}

float CentreAlong(const RoadTriangle& triangle, Vec2 along) {
    return glm::dot(XZ(triangle.verts[0] + triangle.verts[1] + triangle.verts[2]) / 3.0f, along);
}

}  // namespace

bool RoadTriangle::PointInTri(Vec2 point) const {
    const auto weights = BarycentricXZ(verts[0], verts[1], verts[2], point);
    return weights && weights->x >= 0 && weights->y >= 0 && weights->z >= 0;
}

bool RoadTriangle::accuratePointInTriangle(Vec2 point) const {
    if (Normal().y == 0) return false;
    for (int i = 0; i < 3; ++i)
        if (SqrDistanceToEdge(point, XZ(verts[i]), XZ(verts[(i + 1) % 3])) < kEdgeToleranceMetres * kEdgeToleranceMetres)
            return true;
    return PointInTri(point);
}

float RoadTriangle::HeightAt(Vec2 point) const {
    const Vec3 weights = BarycentricXZ(verts[0], verts[1], verts[2], point).value_or(Vec3(1, 0, 0));
    return glm::dot(weights, Vec3(verts[0].y, verts[1].y, verts[2].y));
}

Vec3 RoadTriangle::Normal() const {
    const Vec3 normal = glm::cross(verts[1] - verts[0], verts[2] - verts[0]);
    return normal.y < 0 ? -normal : normal;
}

void ArcSurface::Push(const RoadTriangle& triangle) {
    triangles_.push_back(triangle);
    keys_.clear();
}

void ArcSurface::CacheTriangleData(Vec2 along) {
    // Newest first, because `unique` keeps the first of its equals.
    std::reverse(triangles_.begin(), triangles_.end());
    const auto key = [along](const RoadTriangle& triangle) { return CentreAlong(triangle, along); };
    std::ranges::stable_sort(triangles_, {}, key);
    triangles_.erase(std::ranges::unique(triangles_, {}, key).begin(), triangles_.end());

    reach_ = 0;
    for (const RoadTriangle& triangle : triangles_) {
        keys_.push_back(key(triangle));
        for (const Vec3& corner : triangle.verts)
            reach_ = std::max(reach_, std::abs(glm::dot(XZ(corner), along) - keys_.back()) + kEdgeToleranceMetres);
    }
}

const RoadTriangle* ArcSurface::Find(Vec2 point, Vec2 along) {
    if (keys_.empty()) CacheTriangleData(along);
    const float key = glm::dot(point, along);
    const auto first = triangles_.begin() + (std::ranges::lower_bound(keys_, key - reach_) - keys_.begin());
    const auto last = triangles_.begin() + (std::ranges::upper_bound(keys_, key + reach_) - keys_.begin());

    auto found = std::find_if(first, last, [&](const RoadTriangle& t) { return t.PointInTri(point); });
    if (found == last)
        found = std::find_if(first, last, [&](const RoadTriangle& t) { return t.accuratePointInTriangle(point); });
    return found == last ? nullptr : &*found;
}

}  // namespace orvane::engine
