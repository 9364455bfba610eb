#pragma once

#include "platform/math/vector.h"

namespace orvane {

/// A rectangle by its least corner and its size. On the ground, y stands for world z.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {XMax(), YMax()}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }

    /// The least edges belong to the rectangle, the greatest do not.
    bool Contains(Vec2 point) const { return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax(); }

    /// Rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace orvane
