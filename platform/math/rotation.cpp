/*
 * Builds, compares and takes apart rotations in a frame where the matrix columns are right, up and
 * forward. Directions are normalized on the way in, and degrees are converted to radians only
 * around the trigonometry. LookRotation falls back on FromToRotation, and RotateTowards is built
 * from Angle and Slerp.
 */
#include "platform/math/rotation.h"

#include "platform/math/scalar.h"

namespace orvane {

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    // The rightmost factor acts first, which gives the order z, x, y.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0];
    const Vec3 up = axes[1];
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // Heading and pitch come from where forward points. The y parts of right and up are the sine
    // and cosine of the roll, both scaled by the cosine of the pitch; atan2 cancels that factor
    // until it reaches zero, the case handled below.
    Vec3 radians(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y));
    // Looking straight up or down, heading and roll turn about one axis: it is all called heading.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-right.z, right.x), 0};

    const auto wrapped = [](float angle) {
        const float degrees = Repeat(angle * kRadToDeg, 360);
        // Repeat can return 360 itself: a tiny negative angle plus 360 rounds to 360, which is
        // reported as 0.
        return degrees < 360 ? degrees : 0;
    };
    return {wrapped(radians.x), wrapped(radians.y), wrapped(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(glm::cross(Normalized(up), z));
    // With `forward` along `up` there is no sideways axis to build from, so +z takes the shortest
    // turn and `up` is ignored.
    if (x == Vec3(0)) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    return a == Vec3(0) || b == Vec3(0) ? Quat() : Quat(a, b);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Equal rotations would divide by zero. Slerp's clamp prevents overshooting: 45 degrees
    // allowed over a gap of 30 gives 1.5, which lands on `to`.
    return angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat between = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation, so the absolute value keeps the result
    // within 0..180. atan2 stays accurate for small angles, where an arccosine would not.
    return 2 * std::atan2(glm::length(Vec3(between.x, between.y, between.z)), std::abs(between.w)) * kRadToDeg;
}

float Heading(Vec3 direction) {
    // Measured from +z towards +x: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
    return std::atan2(direction.x, direction.z) * kRadToDeg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each rotated axis is scaled as a whole column, so the scale acts along the object's own
    // axes, before the rotation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace orvane
