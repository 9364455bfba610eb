#include "engine/foundation/tools/vectors.h"

#include "platform/math/bounds.h"

namespace orvane::engine::MiscTools {

Vec3 RoundVector(Vec3 vector, int decimalPlaces) {
    const auto factor = static_cast<float>(std::pow(10.0, decimalPlaces));
    const Vec3 scaled = vector * factor;
    return Vec3(std::rint(scaled.x), std::rint(scaled.y), std::rint(scaled.z)) / factor;
}

void AdjustVerticies(std::span<Vec3> points, Vec3 offset) {
    for (Vec3& point : points) point += offset;
}

Vec3 AlignVerticiesToOrigin(std::span<Vec3> points, Vec3 offset) {
    if (points.empty()) return Vec3(0);
    Bounds box;
    for (const Vec3& point : points) box.Encapsulate(point);
    const Vec3 shift = -(box.min + box.Extents());
    for (Vec3& point : points) point = point + shift + offset;
    return shift;
}

float AngleBetweenTwoVectors(Vec2 from, Vec2 to) {
    const float angle = Angle(from, to);
    return from.x * to.y - from.y * to.x > 0 ? 360 - angle : angle;
}

}  // namespace orvane::engine::MiscTools
