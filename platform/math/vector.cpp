/*
 * Vector helpers beyond the header's inline ones, where zero-length vectors and coincident points
 * get a plain result instead of a division by zero.
 */
#include "platform/math/vector.h"

#include <fmt/core.h>

#include "platform/math/scalar.h"

namespace orvane {

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The zero test matters when `maxDistance` is negative: coincident points would otherwise
    // divide by zero.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal) {
    const Vec3 normal = Normalized(planeNormal);
    return v - normal * glm::dot(v, normal);
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where `acos` gives NaN.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

float Angle(Vec2 a, Vec2 b) {
    return Angle(Vec3(a, 0), Vec3(b, 0));
}

std::string ToString(Vec3 v) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

std::string ToString(Vec2 v) {
    return fmt::format("({:.1f}, {:.1f})", v.x, v.y);
}

}  // namespace orvane
