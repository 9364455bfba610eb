#pragma once

#include <array>
#include <vector>

#include "platform/math/vector.h"

namespace orvane::engine {

/// One triangle of a road's upper surface. 2D points are world (x, z).
struct RoadTriangle {
    /// Where a point lies, going along the arc.
    enum class Place { Past = -1, Inside = 0, Short = 1, Beside = 2 };

    /// Works out how far along the arc the triangle reaches. `along` is the arc's level direction, of unit length.
    void CacheValues(Vec2 along);
    /// `proj` is how far along the arc the point lies. Needs the cached values.
    Place CompareToProj(float proj, Vec2 point) const;

    /// Edges included. Never true for a triangle without area.
    bool PointInTri(Vec2 point) const;
    /// The same, with a tenth of a metre to spare.
    bool accuratePointInTriangle(Vec2 point) const;
    /// Whether the point is within that margin of the edge from `p1` to `p2`.
    static bool WithinEpSqr(Vec2 p1, Vec2 p2, Vec2 point);
    /// The height of the triangle's plane.
    float HeightAt(Vec2 point) const;
    /// Upward, of any length.
    Vec3 Normal() const;

    std::array<Vec3, 3> verts;
    /// Metres along the arc: of its centre, and of its ends with the margin.
    float key = 0;
    float minProj = 0;
    float maxProj = 0;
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
    /// False while the triangles are cached and sorted by their keys.
    bool triangleDataCacheDirty_ = true;
    /// No triangle reaches farther than this from its key.
    float reach_ = 0;
};

}  // namespace orvane::engine
