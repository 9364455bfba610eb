/// The integer ground plane on which polygons are clipped: X is world x and Y is world z, in tenths of a millimetre.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/vector.h"

namespace orvane::engine {

inline constexpr int kClipUnitsPerMeter = 10000;

struct ClipPoint {
    std::int64_t X = 0;
    std::int64_t Y = 0;

    bool operator==(const ClipPoint&) const = default;
};

/// A line, or a ring whose last point joins its first.
using ClipPath = std::vector<ClipPoint>;
using ClipPaths = std::vector<ClipPath>;

/// A ring with the rings directly inside it: the holes of an outline, or the islands in a hole.
/// The root of a tree is a hole without a contour.
struct ClipNode {
    ClipPath contour;
    bool isHole = true;
    std::vector<ClipNode> children;
};

/// Cut toward zero. Whatever lies absurdly far out, or is not a number, lands on the rim of the plane.
inline std::int64_t ToClipUnits(double meters) {
    constexpr double kRim = 1e15;
    const double units = meters * kClipUnitsPerMeter;
    return static_cast<std::int64_t>(units < kRim ? (units > -kRim ? units : -kRim) : kRim);
}

inline double FromClipUnits(std::int64_t units) {
    return static_cast<double>(units) / kClipUnitsPerMeter;
}

inline ClipPoint ToClipPoint(Vec2 ground) {
    return {ToClipUnits(ground.x), ToClipUnits(ground.y)};
}

inline ClipPoint ToClipPoint(Vec3 world) {
    return ToClipPoint(XZ(world));
}

inline Vec2 FromClipPoint(ClipPoint point) {
    return {static_cast<float>(FromClipUnits(point.X)), static_cast<float>(FromClipUnits(point.Y))};
}

/// Clockwise from the least corner.
inline ClipPath ClipRectangle(ClipPoint min, ClipPoint max) {
    return {min, {min.X, max.Y}, max, {max.X, min.Y}};
}

/// In square clipping units; positive for a ring that runs anticlockwise on a map.
double SignedArea(std::span<const ClipPoint> ring);

/// Every contour below `root`, each before those inside it.
ClipPaths Contours(const ClipNode& root);

}  // namespace orvane::engine
