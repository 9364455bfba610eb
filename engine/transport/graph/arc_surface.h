#pragma once

#include <array>
#include <vector>

#include "platform/math/vector.h"

namespace orvane::engine {

/// One triangle of a road's upper surface. 2D points are world (x, z).
struct RoadTriangle {
    /// Edges included. Never true for a triangle without area.
    bool PointInTri(Vec2 point) const;
    /// The same, with a tenth of a metre to spare.
    bool accuratePointInTriangle(Vec2 point) const;
    /// The height of the triangle's plane.
    float HeightAt(Vec2 point) const;
    /// Upward, of any length.
    Vec3 Normal() const;

    std::array<Vec3, 3> verts;
};

/// The road surface that lies on one arc. Most arcs are never driven on, so it is sorted when first sampled.
class ArcSurface {
public:
    /// Of two triangles whose centres lie equally far along the arc, the later one stays.
    void Push(const RoadTriangle& triangle);
    bool IsEmpty() const { return triangles_.empty(); }

    /// Null when no triangle lies over the point. `along` is the arc's level direction, of unit length.
    const RoadTriangle* Find(Vec2 point, Vec2 along);

private:
    void CacheTriangleData(Vec2 along);

    std::vector<RoadTriangle> triangles_;
    /// How far along the arc each triangle's centre lies, ascending. Empty until the triangles are sorted.
    std::vector<float> keys_;
    /// No triangle reaches farther than this from its key.
    float reach_ = 0;
};

}  // namespace orvane::engine
