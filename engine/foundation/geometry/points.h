/// Points, and small fixed groups of them.
#pragma once

#include <string>

#include "platform/math/vector.h"

namespace orvane::engine {

/// Pixel coordinates.
struct IntPoint {
    int x = 0;
    int y = 0;

    Vec2 AsV2() const { return {x, y}; }
    IntPoint operator-(IntPoint other) const { return {x - other.x, y - other.y}; }
    bool operator==(const IntPoint&) const = default;
};

struct PairVector2 {
    Vec2 p1{0};
    Vec2 p2{0};

    std::string ToString() const;
};

struct PairVector3 {
    PairVector3() = default;
    PairVector3(Vec3 point1, Vec3 point2) : p1(point1), p2(point2) {}

    float Length() const { return glm::distance(p1, p2); }
    /// Zero when the points are equal.
    Vec3 Direction() const { return Normalized(p2 - p1); }
    /// Level, and to the left of the direction when seen from above.
    Vec3 CrossY() const { return glm::cross(Direction(), kUp); }
    std::string ToString() const;

    Vec3 p1{0};
    Vec3 p2{0};
    std::string label;
};

/// A triangle.
struct TripleVector3 {
    Vec3 p1{0};
    Vec3 p2{0};
    Vec3 p3{0};

    std::string ToString() const;
};

}  // namespace orvane::engine
