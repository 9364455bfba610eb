// Bullet's ray tests work in floats and approach solids by iteration, which is too coarse for surfaces that lie
// millimetres apart. These are closed forms in double precision.
#include "platform/physics/shapes/shape.h"

namespace orvane::physics {
namespace {

// Tests only the triangles near the stretch within the bounds, and works out the normal once, for
// the winner. The point is left for `CastRay` to fill in.
std::optional<Impact> RayAgainstMesh(const Sweep& ray, Span span, TriangleSet& triangles) {
    std::optional<Impact> nearest;
    for (const int index : triangles.Along(Vec3(ray.At(span.enter)), Vec3(ray.At(span.leave)), Vec3(0))) {
        const std::optional<double> distance = DistanceToFront(ray, triangles[index]);
        if (distance && (!nearest || *distance < nearest->distance))
            nearest = Impact{.distance = *distance, .triangle = index};
    }
    if (nearest) nearest->normal = FaceNormal(triangles[nearest->triangle]);
    return nearest;
}

// The tests below are in the solid's own space.

std::optional<Impact> RayAgainstBox(const Sweep& ray, Vec3d halfExtents) {
    // Finds the latest entry and the earliest exit over the three pairs of faces. From (-3, 0, 0)
    // along +x at a box of half extent 1, it enters at 2 and would leave at 4, so the hit is at 2
    // with normal -x.
    Impact entry{.distance = -kInfinity};
    double leave = ray.length;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, and dividing by 0 must be avoided: it
        // either runs between them all the way or misses.
        if (ray.direction[axis] == 0) {
            if (std::abs(ray.origin[axis]) > halfExtents[axis]) return std::nullopt;
            continue;
        }
        const double nearFace = std::copysign(halfExtents[axis], -ray.direction[axis]);
        const double enter = (nearFace - ray.origin[axis]) / ray.direction[axis];
        leave = std::min(leave, (-nearFace - ray.origin[axis]) / ray.direction[axis]);
        if (enter <= entry.distance) continue;
        entry = {.distance = enter};
        entry.normal[axis] = ray.direction[axis] > 0 ? -1 : 1;
    }
    // A negative entry means that the ray starts inside or past the box. As `leave` began at the
    // ray's length, a box beyond the end fails here too.
    if (entry.distance < 0 || entry.distance > leave) return std::nullopt;
    return entry;
}

/// When a point that starts at `offset` and moves by `velocity` first comes within `radius` of the origin.
std::optional<double> TimeToRadius(Vec3d offset, Vec3d velocity, double radius) {
    const double speedSquared = glm::dot(velocity, velocity);
    if (speedSquared == 0) return std::nullopt;
    const double closest = -glm::dot(offset, velocity) / speedSquared;
    const Vec3d miss = offset + velocity * closest;
    const double depthSquared = radius * radius - glm::dot(miss, miss);
    if (depthSquared < 0) return std::nullopt;
    // Steps back from the closest approach by half the chord. An offset of -5 along the motion, at
    // speed 1 and radius 1, gives 5 - 1 = 4.
    const double time = closest - std::sqrt(depthSquared / speedSquared);
    return time >= 0 ? std::optional(time) : std::nullopt;
}

std::optional<Impact> RayAgainstCapsule(const Sweep& ray, double radius, double halfLength) {
    const auto fromAxis = [&](Vec3d point) {
        return point - Vec3d(0, std::clamp(point.y, -halfLength, halfLength), 0);
    };
    // Without this, a ray starting in the straight part could hit a cap from within.
    if (glm::length(fromAxis(ray.origin)) < radius) return std::nullopt;

    const Vec3d level(1, 0, 1);
    // Dropping y treats the side as an endless cylinder. The flattened direction is not normalised
    // again, so the result is still a distance along the full ray. A ray along the axis has no
    // speed here and can only meet the caps.
    std::optional<double> nearest = TimeToRadius(ray.origin * level, ray.direction * level, radius);
    if (nearest && std::abs(ray.At(*nearest).y) > halfLength) nearest.reset();
    for (const double cap : {-halfLength, halfLength}) {
        const std::optional<double> distance = TimeToRadius(ray.origin - Vec3d(0, cap, 0), ray.direction, radius);
        if (distance && (!nearest || *distance < *nearest)) nearest = distance;
    }
    if (!nearest || *nearest > ray.length) return std::nullopt;
    return Impact{.distance = *nearest, .normal = Normalized(Vec3(fromAxis(ray.At(*nearest))))};
}

std::optional<Impact> RayAgainstSolid(const Sweep& ray, const Solid& solid) {
    // The conjugate undoes a rotation only for a unit quaternion, hence the normalising. Turning
    // keeps lengths, so the local distance holds in world space and only the normal is turned
    // back.
    const glm::dquat toLocal = glm::conjugate(glm::normalize(glm::dquat(solid.rotation)));
    const Sweep local{toLocal * (ray.origin - Vec3d(solid.center)), toLocal * ray.direction, ray.length};
    std::optional<Impact> impact = solid.kind == Solid::Kind::Box
                                       ? RayAgainstBox(local, Vec3d(solid.halfExtents))
                                       : RayAgainstCapsule(local, solid.Radius(), solid.HalfLength());
    if (impact) impact->normal = solid.rotation * impact->normal;
    return impact;
}

}  // namespace

std::optional<double> DistanceToFront(const Sweep& ray, const Triangle& triangle) {
    const std::array<Vec3d, 3> corners{Vec3d(triangle[0]), Vec3d(triangle[1]), Vec3d(triangle[2])};
    const Vec3d normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    const double approach = glm::dot(normal, ray.direction);
    // Drops back faces and parallel rays, and also triangles without area, whose normal is zero.
    // The normal's length cancels out in the distance below.
    if (approach >= 0) return std::nullopt;
    const double distance = glm::dot(normal, corners[0] - ray.origin) / approach;
    if (distance < 0 || distance > ray.length) return std::nullopt;

    const Vec3d point = ray.At(distance);
    // Squares save a root: the test below amounts to the point lying more than `kEdgeTolerance`
    // outside an edge. The margin keeps a ray from slipping between two triangles that share an
    // edge when rounding puts it just outside both.
    const double tolerance = double(kEdgeTolerance) * kEdgeTolerance * glm::dot(normal, normal);
    bool beside = false;
    for (int i = 0; i < 3; ++i) {
        const Vec3d edge = corners[(i + 1) % 3] - corners[i];
        const double inside = glm::dot(glm::cross(edge, point - corners[i]), normal);
        if (inside >= 0) continue;
        if (inside * inside > tolerance * glm::dot(edge, edge)) return std::nullopt;
        beside = true;
    }
    // The widened edges of a sliver meet far beyond its tip.
    if (beside && !Grown(BoundsOf(triangle), Vec3(2 * kEdgeTolerance)).Contains(Vec3(point))) return std::nullopt;
    return distance;
}

std::optional<Impact> CastRay(const Sweep& ray, Span span, const Shape& shape) {
    std::optional<Impact> impact =
        shape.triangles ? RayAgainstMesh(ray, span, *shape.triangles) : RayAgainstSolid(ray, shape.solid);
    // Taken from the world-space ray, so a solid's hit point needs no turning back from local
    // axes.
    if (impact) impact->point = Vec3(ray.At(impact->distance));
    return impact;
}

}  // namespace orvane::physics
