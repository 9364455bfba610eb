/// Geometry seen from above. 2D points are world (x, z).
#pragma once

#include <optional>
#include <span>

#include "platform/math/rect.h"
#include "platform/math/scalar.h"

namespace orvane::engine {

/// Positive when `b` turns anticlockwise from `a` on a map.
inline float CrossOnPlan(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The weights of the three corners at a point; none is negative inside. Nothing for a triangle without area.
inline std::optional<Vec3> BarycentricXZ(Vec3 a, Vec3 b, Vec3 c, Vec2 point) {
    const Vec2 ab = XZ(b - a);
    const Vec2 ac = XZ(c - a);
    const Vec2 ap = point - XZ(a);
    const float doubleArea = CrossOnPlan(ab, ac);
    if (doubleArea == 0) return std::nullopt;
    const float u = CrossOnPlan(ap, ac) / doubleArea;
    const float v = CrossOnPlan(ab, ap) / doubleArea;
    return Vec3(1 - u - v, u, v);
}

/// There must be a point.
inline Rect RectAround(std::span<const Vec2> points) {
    Vec2 min(kInfinity);
    Vec2 max(-kInfinity);
    for (const Vec2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min, max);
}

inline Rect SquareAround(Vec2 centre, float reach) {
    return Rect::Between(centre - reach, centre + reach);
}

}  // namespace orvane::engine
