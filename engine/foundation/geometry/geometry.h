/// Tests on points and segments. Those that take 3D points look down on them and ignore y.
#pragma once

#include <optional>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/math/rect.h"

namespace orvane {
class SceneObject;
}

namespace orvane::engine {

enum class RectEdge { YMin = 0, XMax = 1, YMax = 2, XMin = 3 };

namespace Geometry {

/// The world boxes of the subtree's mesh renderers, then of its colliders, inactive ones included.
std::vector<Bounds> GetAllSceneObjectBounds(const SceneObject* object);
/// The box around all of those, scaled from its least corner. Without any, a point at the origin.
Bounds GetSceneObjectBounds(const SceneObject* object, float scaleFactor = 1);

/// The first of XMin, XMax, YMax and YMin that is nearer than `threshold`.
std::optional<RectEdge> PointNearEdge(const Rect& rect, Vec2 point, float threshold);

/// False for points on one line.
inline bool CounterClockWise(Vec2 p1, Vec2 p2, Vec2 p3) {
    return (p2.x - p1.x) * (p3.y - p1.y) > (p2.y - p1.y) * (p3.x - p1.x);
}

/// Whether the segment p1-p2 crosses the segment p3-p4.
inline bool IsLinesIntersectWindingMethod(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    return CounterClockWise(p1, p3, p4) != CounterClockWise(p2, p3, p4) &&
           CounterClockWise(p1, p2, p3) != CounterClockWise(p1, p2, p4);
}

/// Whether two endless lines meet, that is, are not parallel.
bool IsLinesIntersectingBasic(Vec3 ps1, Vec3 pe1, Vec3 ps2, Vec3 pe2);

/// Where the segment p-p2 meets q-q2, ends included, at the height of the first. An overlap along one line counts
/// only on request, and is reported as the origin.
std::optional<Vec3> TryGetLineIntersectionPointXZ(Vec3 p, Vec3 p2, Vec3 q, Vec3 q2,
                                                  bool considerCollinearOverlapAsIntersect = false);

}  // namespace Geometry

namespace Vector3Extensions {

/// The dot product.
inline double MultiAdd(Vec3 v, Vec3 w) {
    return (v.x * w.x + v.y * w.y) + v.z * w.z;
}

inline double ScalarCrossXZ(Vec3 v, Vec3 w) {
    return v.x * w.z - v.z * w.x;
}

inline Vec3 Grounded(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace Vector3Extensions

}  // namespace orvane::engine
