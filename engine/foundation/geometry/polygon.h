#pragma once

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "platform/math/vector.h"

namespace orvane::engine {

/// The box around some points. Around none, every minimum lies above its maximum.
struct PolygonBounds {
    static constexpr float kFar = std::numeric_limits<float>::max();

    float minX = kFar;
    float maxX = -kFar;
    float minY = kFar;
    float maxY = -kFar;
    float minZ = kFar;
    float maxZ = -kFar;

    static PolygonBounds Around(std::span<const Vec3> points);

    void Encapsulate(const PolygonBounds& other) {
        *this = {std::min(minX, other.minX), std::max(maxX, other.maxX), std::min(minY, other.minY),
                 std::max(maxY, other.maxY), std::min(minZ, other.minZ), std::max(maxZ, other.maxZ)};
    }

    float MinX() const { return minX; }
    float MaxX() const { return maxX; }
    float MinZ() const { return minZ; }
    float MaxZ() const { return maxZ; }
    float Width() const { return maxX - minX; }
    float Height() const { return maxY - minY; }
    float Depth() const { return maxZ - minZ; }
    Vec3 Centroid() const { return {minX + Width() * 0.5f, minY + Height() * 0.5f, minZ + Depth() * 0.5f}; }

    /// Both tests are strict: boxes that touch do not intersect, and a point on an edge is outside.
    bool IntersectsXZ(const PolygonBounds& other) const {
        return other.minX < maxX && other.maxX > minX && other.minZ < maxZ && other.maxZ > minZ;
    }
    bool ContainsXZ(Vec3 point) const { return point.x > minX && point.x < maxX && point.z > minZ && point.z < maxZ; }
};

/// An outline with holes.
class Polygon {
public:
    using Loop = std::vector<Vec3>;

    Polygon() = default;
    explicit Polygon(Loop outline) : verts_(std::move(outline)) {}

    const Loop& Verts() const { return verts_; }
    Loop& Verts() { return verts_; }
    void SetVerts(Loop outline) { verts_ = std::move(outline); }

    const std::vector<Loop>& Holes() const { return holes_; }
    void SetHoles(std::vector<Loop> holes) { holes_ = std::move(holes); }

private:
    Loop verts_;
    std::vector<Loop> holes_;
};

/// A polygon that keeps the bounds of its outline. After changing `Verts()` in place, call `CalculateBounds`.
class BoundedPolygon : public Polygon {
public:
    BoundedPolygon() = default;
    explicit BoundedPolygon(Loop outline) : Polygon(std::move(outline)) { CalculateBounds(); }

    void SetVerts(Loop outline) {
        Polygon::SetVerts(std::move(outline));
        CalculateBounds();
    }

    const PolygonBounds& Bounds() const {
        if (!measured_) Measure();
        return bounds_;
    }
    void CalculateBounds() { Measure(); }

    bool BoundsIntersectXZ(const BoundedPolygon& other) const { return Bounds().IntersectsXZ(other.Bounds()); }
    bool PointIsWithinBoundsXZ(Vec3 point) const { return Bounds().ContainsXZ(point); }

private:
    void Measure() const {
        bounds_ = PolygonBounds::Around(Verts());
        measured_ = true;
    }

    mutable PolygonBounds bounds_;
    mutable bool measured_ = false;
};

/// Points in a plane with the box around them.
struct Boundable2DPointSet {
    explicit Boundable2DPointSet(std::vector<Vec2> allPoints);

    /// Strict: a point on the box's edge is outside.
    bool InBounds(Vec2 point) const { return point.x > minX && point.x < maxX && point.y > minY && point.y < maxY; }

    std::vector<Vec2> points;
    float minX = PolygonBounds::kFar;
    float maxX = -PolygonBounds::kFar;
    float minY = PolygonBounds::kFar;
    float maxY = -PolygonBounds::kFar;
};

}  // namespace orvane::engine
