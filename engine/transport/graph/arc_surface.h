#pragma once

#include <array>
#include <vector>

#include "platform/math/vector.h"

namespace orvane::engine {

/// One triangle of a road's upper surface, prepared for sampling. 2D points are world (x, z).
class RoadTriangle {
public:
    /// Where a point lies, seen along the arc.
    enum class Place { Before, Inside, Beside, Beyond };

    /// `dir` is the arc's right node minus its left node.
    RoadTriangle(const std::array<Vec3, 3>& corners, Vec3 dir);

    /// `proj` is the point's projection on `dir`.
    Place CompareToProj(float proj, Vec2 point) const;
    /// Inside, or within a tenth of a metre of an edge. Never true for a triangle without area.
    bool accuratePointInTriangle(Vec2 point) const;
    bool PointInTri(Vec2 point) const;
    float HeightAt(Vec2 point) const;

    /// Upward, of any length.
    Vec3 Normal() const { return normal_; }
    /// The arc's direction within the triangle's plane.
    Vec3 Forward() const { return forward_; }

private:
    /// The weights of the second and third corner.
    Vec2 Barycentric(Vec2 point) const;

    std::array<Vec3, 3> corners_;
    Vec3 normal_;
    Vec3 forward_;
    float doubleArea_;
    float minProj_;
    float maxProj_;
};

/// The road surface that lies on one arc. Most arcs are never driven on, so it is sorted when first sampled.
class ArcSurface {
public:
    /// Of two triangles whose centres lie equally far along the arc, the later one stays.
    void Push(const std::array<Vec3, 3>& corners);
    bool IsEmpty() const { return pushed_.empty(); }

    /// Null when no triangle lies over the point.
    const RoadTriangle* Find(Vec2 point, Vec3 dir);

private:
    void CacheTriangleData(Vec3 dir);

    std::vector<std::array<Vec3, 3>> pushed_;
    /// In order along the arc; empty while stale.
    std::vector<RoadTriangle> sorted_;
};

}  // namespace orvane::engine
