/*
 * Fits a line through two points once, in the constructor, and answers later queries from the
 * stored slope, its inverse and `b`. The two flags steer each query, because on a line parallel to
 * an axis `b` holds the constant coordinate and the slopes stay 0.
 */
#include "engine/foundation/geometry/line_equation.h"

#include <limits>

namespace orvane::engine {
namespace {

constexpr float kAxisTolerance = 0.001f;
constexpr float kOnLineSquared = 0.001f;
constexpr float kNoSolution = std::numeric_limits<float>::quiet_NaN();

}  // namespace

LineEquation::LineEquation(Vec2 pointA, Vec2 pointB) {
    const Vec2 run = pointB - pointA;
    // Tested first, so two points that coincide give a horizontal line.
    if (std::abs(run.y) < kAxisTolerance) {
        isHorizontal = true;
        b = pointA.y;
    } else if (std::abs(run.x) < kAxisTolerance) {
        isVertical = true;
        b = pointA.x;
    } else {
        a = run.y / run.x;
        inva = 1 / a;
        b = pointA.y - pointA.x * a;
    }
}

float LineEquation::SqrDistanceFromLine(Vec2 point) const {
    const Vec2 offset = point - Vec2(GetXforY(point.y), GetYforX(point.x));
    const Vec2 squared = offset * offset;
    if (isHorizontal) return squared.y;
    if (isVertical) return squared.x;
    const float sum = squared.x + squared.y;
    // Height of the right triangle between point and line: legs squared to 9 and 16 give 16 - 256
    // / 25 = 5.76, which is 2.4 squared. The early 0 also avoids dividing by zero.
    return sum < kOnLineSquared ? 0 : squared.y - squared.y * squared.y / sum;
}

float LineEquation::GetYforX(float x) const {
    if (isVertical) return kNoSolution;
    return isHorizontal ? b : a * x + b;
}

float LineEquation::GetXforY(float y) const {
    if (isHorizontal) return kNoSolution;
    return isVertical ? b : (y - b) * inva;
}

}  // namespace orvane::engine
