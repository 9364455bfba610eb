/// Vectors and lists of vertices. "XZ" and "CW" look down on the ground plane.
#pragma once

#include <span>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/math/scalar.h"
#include "platform/math/vector.h"

namespace orvane::engine::MiscTools {

/// Stands for no vector.
inline constexpr Vec3 Vector3_NULL{-kInfinity};
inline constexpr Vec3 vertAdjustmentAbovePlane{0, 0.015f, 0};

/// In both, exact halves go to the even neighbour.
Vec3 RoundVector(Vec3 vector, int decimalPlaces);
Vec3 RoundVectorToNearestFactorOf(Vec3 vector, float factor);

/// Degrees clockwise, from 0 up to 360.
float AngleBetweenTwoVectors(Vec2 from, Vec2 to);
Vec3 getDirection(Vec3 origin, Vec3 destination, bool normalized);

/// The far end of a segment after it has been shortened there. One without a length stays as it is.
Vec3 ShortenLength(Vec3 origin, Vec3 terminus, float reductionLength);
inline Vec3 ShortenLengthOLD(Vec3 vector, float reductionLength) {
    return ShortenLength(Vec3(0), vector, reductionLength);
}

/// Strictly inside.
bool BoxContains(Vec3 boxPosition, Vec3 boxSize, Vec3 point);
/// The longest side.
inline float BoundsToRadius(Vec3 size) {
    return std::max({size.x, size.y, size.z});
}
bool IsVectorInProximityToOthers(Vec3 point, std::span<const Vec3> foundSpots, float maxDistance);

/// Adds the offset to every point.
void AdjustVerticies(std::span<Vec3> points, Vec3 offset);
/// Takes it away.
inline void AdjustVerticiesBack(std::span<Vec3> points, Vec3 offset) {
    AdjustVerticies(points, -offset);
}
/// Moves the centre of the points' box to `offset`. Gives the shift that took it to the origin.
Vec3 AlignVerticiesToOrigin(std::span<Vec3> points, Vec3 offset = Vec3(0));

std::vector<Vec3> Vector2To3(std::span<const Vec2> points);
void VectorZtoY(std::span<Vec3> points);
Bounds BoxAround(std::span<const Vec3> points);
/// The size of that box.
Vec3 GetMeshBounds(std::span<const Vec3> points);
/// NaN for no points.
Vec3 GetMidPoint(std::span<const Vec3> points);

/// Also true for a loop without area.
bool isXZverticiesCW(std::span<const Vec3> loop);
void EnsureVerticiesCW(std::span<Vec3> loop);
/// Clockwise from north around the centre; on one ray the farther point comes first.
bool LessThanXZ(Vec3 a, Vec3 b, Vec3 centre);
std::vector<Vec3> SortPointsCW(std::span<const Vec3> points, Vec3 centre);

}  // namespace orvane::engine::MiscTools
