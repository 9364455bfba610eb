// Overlaps and casts of solids, by Bullet. Everything is first moved near the origin, where floats are finest.
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/Gimpact/btBoxCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/shapes/bullet_math.h"
#include "platform/physics/shapes/shape.h"

namespace orvane::physics {
namespace {

/// A cast has arrived when the gap is this small, in metres.
constexpr float kArrivalGap = 5e-4f;
constexpr int kMostCastSteps = 32;
/// A cast starts this far before the bounds that it meets, in metres, so that there is a gap to measure.
constexpr double kRunUp = 0.05;

/// A convex shape with its pose.
struct Convex {
    const btConvexShape& shape;
    btTransform pose;
};

struct Gap {
    float width = 0;
    /// On the second shape, and from there to the first.
    Vec3 point{0};
    Vec3 normal{0};
};

/// Nothing when the two overlap so deeply that their cores do.
std::optional<Gap> GapBetween(const Convex& a, const Convex& b) {
    btGjkEpaSolver2::sResults cores;
    if (!btGjkEpaSolver2::Distance(&a.shape, a.pose, &b.shape, b.pose, btVector3(0, 1, 0), cores)) return std::nullopt;
    // Bullet answers in the first shape's axes, and takes a capsule for a line with a margin.
    const Vec3 normal = FromBullet(a.pose.getBasis() * cores.normal);
    const Vec3 point = FromBullet(cores.witnesses[1]) + normal * b.shape.getMargin();
    return Gap{cores.distance - a.shape.getMargin() - b.shape.getMargin(), point, normal};
}

bool AreTouching(const Convex& a, const Convex& b) {
    const std::optional<Gap> gap = GapBetween(a, b);
    return !gap || gap->width <= 0;
}

/// Conservative advancement: nothing can be hit before the gap has closed along its own normal.
std::optional<Impact> Advance(Convex mover, Vec3 direction, double length, const Convex& obstacle) {
    Impact impact{.normal = -direction};
    for (int step = 0; step < kMostCastSteps; ++step) {
        const std::optional<Gap> gap = GapBetween(mover, obstacle);
        if (!gap) return step > 0 ? std::optional(impact) : std::nullopt;
        const float closing = -glm::dot(gap->normal, direction);
        if (closing <= 0) return std::nullopt;
        // Stopping just short leaves a gap to take the point and the normal from.
        const bool arrived = gap->width < 2 * kArrivalGap;
        const float advance = std::max(0.0f, gap->width - kArrivalGap) / closing;
        impact = {impact.distance + advance, gap->point, gap->normal};
        if (impact.distance > length) return std::nullopt;
        if (arrived) break;
        mover.pose.getOrigin() += ToBullet(direction * advance);
    }
    return impact;
}

btTriangleShape MakeTriangleShape(const Triangle& triangle, Vec3 origin) {
    btTriangleShape shape(ToBullet(triangle[0] - origin), ToBullet(triangle[1] - origin),
                          ToBullet(triangle[2] - origin));
    shape.setMargin(0);
    return shape;
}

bool BoxTouchesMesh(const Solid& box, TriangleSet& triangles) {
    const btAABB localBox(ToBullet(-box.halfExtents), ToBullet(box.halfExtents), ToBullet(box.halfExtents));
    const glm::mat3 toLocal = glm::mat3_cast(glm::conjugate(box.rotation));
    for (const int index : triangles.Within(box.GetBounds())) {
        Triangle local = triangles[index];
        for (Vec3& corner : local) corner = toLocal * (corner - box.center);
        if (!BoundsOf(local).Intersects({-box.halfExtents, box.halfExtents})) continue;
        const Vec3 normal = FaceNormal(local);
        const btVector4 plane(normal.x, normal.y, normal.z, glm::dot(normal, local[0]));
        if (localBox.collide_triangle_exact(ToBullet(local[0]), ToBullet(local[1]), ToBullet(local[2]), plane))
            return true;
    }
    return false;
}

/// From the centre to the point that reaches furthest in a direction; to the middle of a face that lies flat on.
Vec3 Foremost(const Solid& solid, Vec3 direction) {
    constexpr float kFlat = 1e-5f;
    const Vec3 local = glm::conjugate(solid.rotation) * direction;
    const Vec3 side = glm::sign(local) * glm::step(kFlat, glm::abs(local));
    if (solid.kind == Solid::Kind::Box) return solid.rotation * (side * solid.halfExtents);
    return solid.rotation * (kUp * side.y * solid.HalfLength()) + direction * solid.Radius();
}

/// The point is relative to the sweep's origin.
std::optional<Impact> CastAtMesh(const Solid& solid, const Convex& mover, Sweep sweep, TriangleSet& triangles) {
    const Vec3 origin(sweep.origin);
    const Vec3 direction(sweep.direction);
    const std::vector<int>& near = triangles.Along(origin, Vec3(sweep.At(sweep.length)), sweep.extents);
    std::optional<Impact> nearest;

    // Landing on a face is a ray from the foremost point, which is exact however large the triangle.
    for (const int index : near) {
        const Vec3 normal = FaceNormal(triangles[index]);
        const Vec3 foremost = Foremost(solid, -normal);
        const auto distance =
            DistanceToFront({sweep.origin + Vec3d(foremost), sweep.direction, sweep.length}, triangles[index]);
        if (!distance) continue;
        sweep.length = *distance;
        nearest = Impact{*distance, foremost + direction * static_cast<float>(*distance), normal, index};
    }
    // An edge or a corner may be met sooner, if the triangle's plane is.
    for (const int index : near) {
        const Triangle triangle = triangles[index];
        const Vec3 normal = FaceNormal(triangle);
        const float closing = -glm::dot(normal, direction);
        const float gap = glm::dot(normal, origin - triangle[0] + Foremost(solid, -normal));
        if (closing <= 0 || gap > closing * sweep.length - kArrivalGap) continue;
        const std::optional<Impact> impact =
            Advance(mover, direction, sweep.length, {MakeTriangleShape(triangle, origin), btTransform::getIdentity()});
        if (!impact) continue;
        sweep.length = impact->distance;
        nearest = Impact{impact->distance, impact->point, impact->normal, index};
    }
    return nearest;
}

}  // namespace

Bounds Solid::GetBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 reach = kind == Kind::Capsule ? glm::abs(axes[1]) * HalfLength() + Radius()
                                             : glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                                                   glm::abs(axes[2]) * halfExtents.z;
    return {center - reach, center + reach};
}

std::unique_ptr<btConvexShape> MakeConvexShape(const Solid& solid, float edgeRadius) {
    if (solid.kind == Solid::Kind::Box) {
        const Vec3 half = solid.halfExtents;
        auto box = std::make_unique<btBoxShape>(ToBullet(half));
        box->setMargin(std::min({edgeRadius, half.x, half.y, half.z}));
        return box;
    }
    if (solid.HalfLength() <= 0) return std::make_unique<btSphereShape>(solid.Radius());
    return std::make_unique<btCapsuleShape>(solid.Radius(), 2 * solid.HalfLength());
}

bool Overlaps(const Solid& solid, const Shape& shape) {
    if (shape.triangles && solid.kind == Solid::Kind::Box) return BoxTouchesMesh(solid, *shape.triangles);

    const auto probeShape = MakeConvexShape(solid);
    const Convex probe{*probeShape, ToBullet(Vec3(0), solid.rotation)};
    if (!shape.triangles)
        return AreTouching(
            probe, {*MakeConvexShape(shape.solid), ToBullet(shape.solid.center - solid.center, shape.solid.rotation)});
    return std::ranges::any_of(shape.triangles->Within(solid.GetBounds()), [&](int index) {
        return AreTouching(probe,
                           {MakeTriangleShape((*shape.triangles)[index], solid.center), btTransform::getIdentity()});
    });
}

std::optional<Impact> CastSolid(const Solid& solid, const Sweep& sweep, Span span, const Shape& shape) {
    if (span.enter == 0 && Overlaps(solid, shape)) return std::nullopt;

    const double start = std::max(0.0, span.enter - kRunUp);
    const Vec3 origin(sweep.At(start));
    const auto moverShape = MakeConvexShape(solid);
    const Convex mover{*moverShape, ToBullet(Vec3(0), solid.rotation)};
    const double length = std::min(span.leave + kRunUp, sweep.length) - start;

    std::optional<Impact> nearest =
        shape.triangles
            ? CastAtMesh(solid, mover, {Vec3d(origin), sweep.direction, length, sweep.extents}, *shape.triangles)
            : Advance(mover, Vec3(sweep.direction), length,
                      {*MakeConvexShape(shape.solid), ToBullet(shape.solid.center - origin, shape.solid.rotation)});
    if (!nearest) return std::nullopt;
    nearest->distance += start;
    nearest->point += origin;
    return nearest;
}

}  // namespace orvane::physics
