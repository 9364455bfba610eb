#pragma once

#include <optional>

#include "platform/math/bounds.h"

namespace orvane::physics {

using Vec3d = glm::dvec3;

/// How far beside a triangle a ray may pass and still hit it, in metres. Meshes that meet along an edge have been
/// rounded to floats apart, and no ray may slip between them.
inline constexpr float kEdgeTolerance = 1.5e-4f;

inline Bounds Grown(const Bounds& bounds, Vec3 margin) {
    return {bounds.min - margin, bounds.max + margin};
}

/// A stretch of a sweep, in metres from its origin.
struct Span {
    double enter = 0;
    double leave = 0;
};

/// A box that moves along a line. It is in double precision because probes start 50 km above what they measure.
struct Sweep {
    Vec3d origin;
    Vec3d direction;  ///< Of unit length.
    double length = 0;
    Vec3 extents{0};

    Vec3d At(double distance) const { return origin + direction * distance; }

    /// Narrows `span` to where the box is between `low` and `high` on one axis. False when nothing is left.
    bool Narrow(int axis, float low, float high, Span& span) const {
        const double margin = extents[axis] + kEdgeTolerance;
        const double toLow = low - margin - origin[axis];
        const double toHigh = high + margin - origin[axis];
        if (direction[axis] == 0) return toLow <= 0 && toHigh >= 0;
        const double a = toLow / direction[axis];
        const double b = toHigh / direction[axis];
        span = {std::max(span.enter, std::min(a, b)), std::min(span.leave, std::max(a, b))};
        return span.enter <= span.leave;
    }

    std::optional<Span> Through(const Bounds& bounds) const {
        Span span{0, length};
        for (const int axis : {0, 2, 1})
            if (!Narrow(axis, bounds.min[axis], bounds.max[axis], span)) return std::nullopt;
        return span;
    }
};

}  // namespace orvane::physics
