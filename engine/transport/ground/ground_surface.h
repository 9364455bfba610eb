#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/rect.h"
#include "platform/world/ref.h"

namespace orvane {
class MeshCollider;
}

namespace orvane::engine {

class OrvaneGeoFence;

/// The upward faces of the land use, earth and water as they stand, copied into a grid. A city's roads ask for the
/// ground half a million times; this answers as the ground probes do, many times faster, and on any thread.
class GroundSurface {
public:
    /// Vertex numbers.
    using Triangle = std::array<int, 3>;

    /// The ground of the whole scene, or the meshes that reach into `area`.
    explicit GroundSurface(std::optional<Rect> area = std::nullopt);

    /// The highest ground over the point; beyond the meshes, the elevation data; without that, 0.
    float HeightAt(Vec2 point) const;

    /// Calls `visit(const Triangle&)` at least once for each triangle that reaches into the box.
    template <class Visit>
    void ForEachTriangleNear(const Rect& box, const Visit& visit) const {
        if (triangles_.empty()) return;
        const glm::ivec2 first = CellAt(box.Min());
        const glm::ivec2 last = CellAt(box.Max());
        for (int row = first.y; row <= last.y; ++row)
            for (const int triangle : TrianglesInRow(row, first.x, last.x)) visit(triangles_[triangle]);
    }

    /// Where queries see the vertex, in world space.
    Vec3 ProbedVertex(int vertex) const { return vertices_[vertex]; }
    /// Where it stands after every `Lower` so far.
    Vec3 CurrentVertex(int vertex) const { return FromXZ(XZ(vertices_[vertex]), heights_[vertex]); }

    /// Sets the vertex's height. Queries go on seeing the old one unless `showToProbes` is set.
    void Lower(int vertex, float height, bool showToProbes);
    /// Carries what was lowered over to the meshes and their colliders, once for each mesh.
    void WriteBack();

private:
    struct Source {
        Ref<MeshCollider> collider;
        int firstVertex = 0;
    };

    void Copy(MeshCollider& collider);
    void BuildGrid();
    /// Calls `visit(cell)` for the cells that the triangle touches.
    template <class Visit>
    void ForEachCellOf(const Triangle& triangle, const Visit& visit) const;
    /// Clamped to the grid.
    glm::ivec2 CellAt(Vec2 point) const;
    std::span<const int> TrianglesInRow(int row, int firstColumn, int lastColumn) const;

    std::vector<Source> sources_;
    std::vector<Vec3> vertices_;
    std::vector<float> heights_;
    std::vector<int> unwritten_;
    std::vector<Triangle> triangles_;
    std::shared_ptr<const OrvaneGeoFence> elevation_;

    Vec2 origin_{0};
    float cellMetres_ = 1;
    glm::ivec2 cellCount_{0};
    /// Cell i, counted row by row, lists the triangles from `cellStarts_[i]` up to `cellStarts_[i + 1]`.
    std::vector<int> cellStarts_;
    std::vector<int> cellTriangles_;
};

}  // namespace orvane::engine
