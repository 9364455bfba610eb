/// Vectors. Space is left-handed: x east, y up, z north.
#pragma once

#include <cmath>
#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace orvane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kDown{0, -1, 0};

template <int N>
float SqrLength(glm::vec<N, float> v) {
    return glm::dot(v, v);
}

/// Zero for a vector too short to have a direction.
template <int N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

/// Equality of points: closer than a hundredth of a millimetre.
template <int N>
bool Approximately(glm::vec<N, float> a, glm::vec<N, float> b) {
    return SqrLength(a - b) < 1e-10f;
}

template <int N>
bool IsFinite(glm::vec<N, float> v) {
    return !glm::any(glm::isnan(v)) && !glm::any(glm::isinf(v));
}

/// `t` is clamped to 0..1.
template <int N>
glm::vec<N, float> Lerp(glm::vec<N, float> from, glm::vec<N, float> to, float t) {
    return from + (to - from) * glm::clamp(t, 0.0f, 1.0f);
}

/// The point seen from above.
inline Vec2 XZ(Vec3 v) {
    return {v.x, v.z};
}

inline Vec3 FromXZ(Vec2 v, float y = 0) {
    return {v.x, y, v.y};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal);

/// Degrees, 0..180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
float Angle(Vec2 a, Vec2 b);

/// "(1.0, 2.5, 0.0)"
std::string ToString(Vec3 v);
std::string ToString(Vec2 v);

}  // namespace orvane
