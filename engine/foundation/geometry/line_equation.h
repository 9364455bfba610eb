#pragma once

#include "platform/math/vector.h"

namespace orvane::engine {

/// The line y = a x + b. Points within a thousandth of each other on an axis give the line y = b, else x = b.
struct LineEquation {
    LineEquation(Vec2 pointA, Vec2 pointB);

    float SqrDistanceFromLine(Vec2 point) const;
    /// NaN on a vertical line.
    float GetYforX(float x) const;
    /// NaN on a horizontal line.
    float GetXforY(float y) const;

    float a = 0;
    float inva = 0;
    float b = 0;
    bool isVertical = false;
    bool isHorizontal = false;
};

}  // namespace orvane::engine
