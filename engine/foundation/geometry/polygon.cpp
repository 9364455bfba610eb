/*
 * Finds axis-aligned boxes by folding each point into a running minimum and maximum.
 */
#include "engine/foundation/geometry/polygon.h"

namespace orvane::engine {

PolygonBounds PolygonBounds::Around(std::span<const Vec3> points) {
    // Starting inverted lets the first point set both ends.
    Vec3 min(kFar);
    Vec3 max(-kFar);
    for (const Vec3& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min.x, max.x, min.y, max.y, min.z, max.z};
}

// The loop must read the member, as `allPoints` has been moved from by then.
Boundable2DPointSet::Boundable2DPointSet(std::vector<Vec2> allPoints) : points(std::move(allPoints)) {
    for (const Vec2& point : points) {
        minX = glm::min(minX, point.x);
        maxX = glm::max(maxX, point.x);
        minY = glm::min(minY, point.y);
        maxY = glm::max(maxY, point.y);
    }
}

}  // namespace orvane::engine
