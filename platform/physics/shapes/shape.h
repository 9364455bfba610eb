/// Shapes in world space, and the exact tests between two of them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/physics/queries.h"
#include "platform/physics/shapes/sweep.h"
#include "platform/physics/shapes/triangle_set.h"

class btConvexShape;

namespace orvane::physics {

/// A box, a capsule along its y axis, or a sphere, which is a capsule of no length.
struct Solid {
    enum class Kind { Box, Capsule };

    static Solid Box(const OrientedBox& box) {
        return {Kind::Box, box.center, box.rotation, glm::abs(box.halfExtents)};
    }
    static Solid Sphere(Vec3 center, float radius) { return {Kind::Capsule, center, Quat{}, Vec3(std::abs(radius))}; }

    float Radius() const { return halfExtents.x; }
    /// From a capsule's centre to the centre of either cap.
    float HalfLength() const { return halfExtents.y - halfExtents.x; }
    Bounds GetBounds() const;

    Kind kind = Kind::Box;
    Vec3 center{0};
    Quat rotation;
    Vec3 halfExtents{0};
};

/// The solid around its own origin, for Bullet. A box's edges are rounded by `edgeRadius`.
std::unique_ptr<btConvexShape> MakeConvexShape(const Solid& solid, float edgeRadius = 0);

struct Shape {
    /// For a mesh, the box around it.
    Solid solid;
    /// Null unless it is a mesh.
    std::shared_ptr<TriangleSet> triangles;
    /// Empty when there is nothing to hit.
    Bounds bounds;
    /// Differs for each shape, and each time that one changes or moves.
    std::uint64_t serial = 0;
};

struct Impact {
    double distance = 0;
    Vec3 point{0};
    Vec3 normal{0};
    int triangle = -1;
};

/// Nothing when the ray ends first, passes by, or comes from behind.
std::optional<double> DistanceToFront(const Sweep& ray, const Triangle& triangle);

/// `span` is where the ray runs within the shape's bounds.
std::optional<Impact> CastRay(const Sweep& ray, Span span, const Shape& shape);
/// The same for a solid whose centre follows the sweep.
std::optional<Impact> CastSolid(const Solid& solid, const Sweep& sweep, Span span, const Shape& shape);
bool Overlaps(const Solid& solid, const Shape& shape);

}  // namespace orvane::physics
