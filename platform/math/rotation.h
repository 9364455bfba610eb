/// Rotations and affine matrices. Angles are degrees, clockwise when the axis points at the viewer.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "platform/math/vector.h"

namespace orvane {

/// `Quat{}` is no rotation and `Mat4{}` the identity. `rotation * vector` turns the vector.
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);

/// The inverse of `Euler`, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);

/// No rotation for a zero axis.
Quat AngleAxis(float degrees, Vec3 axis);

/// Turns +z onto `forward` and +y as near to `up` as it can. No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The shortest rotation that turns one direction onto another.
Quat FromToRotation(Vec3 from, Vec3 to);

/// Along the shorter arc; `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

/// Degrees clockwise from north, -180..180.
float Heading(Vec3 direction);

/// Scales, then rotates, then translates.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix * Vec4(vector, 0));
}

}  // namespace orvane
