/*
 * Copies the triangles of many meshes into one vertex and index buffer, placed in the world and
 * sorted by ground cell and size. For each source, `Add` first copies and then classifies, which
 * gives every triangle a bucket; `Finish` sorts all triangles by bucket in one counting sort. The
 * cells are shared between sources. `Finish` moves the result out, so a packer serves once.
 */
#include "platform/render/batching/packing.h"

#include <bit>
#include <map>
#include <numeric>

#include "platform/assets/mesh_combining.h"
#include "platform/render/batching/connected_pieces.h"

namespace orvane {

namespace {

constexpr float kCoarsestArea = 64;  ///< Square metres.
constexpr std::uint32_t kNoVertex = ~0u;

// Corners index the packed vertices, not those of the source mesh. The bucket stays 0 until
// `Classify` sets it.
struct PackedTriangle {
    std::array<std::uint32_t, 3> corners;
    std::uint32_t bucket;  ///< Its cluster times `kDetailLevels`, plus its level.
};

class Packer {
public:
    explicit Packer(float cellSize) : cellSize_(cellSize) {}

    void Add(const PackSource& source) {
        const auto firstVertex = static_cast<std::uint32_t>(packed_.vertices.size());
        const std::size_t firstTriangle = triangles_.size();
        // Together with the end that `Finish` appends, this gives one entry more than there are
        // sources; a source that adds no vertices has equal start and end.
        packed_.sourceStarts.push_back(firstVertex);
        Copy(source);
        // The span is taken only after `Copy`, whose appending may move the triangles in memory.
        Classify(firstVertex, std::span(triangles_).subspan(firstTriangle));
    }

    PackedGeometry Finish() {
        packed_.sourceStarts.push_back(static_cast<std::uint32_t>(packed_.vertices.size()));
        std::vector<std::uint32_t> starts(packed_.clusters.size() * kDetailLevels + 1);
        // Counting one place further on makes the running sum give each bucket's start: buckets of
        // 2, 0 and 1 triangles count as 0, 6, 0, 3 and sum to 0, 6, 6, 9.
        for (const PackedTriangle& triangle : triangles_) starts[triangle.bucket + 1] += 3;
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        for (std::size_t i = 0; i < packed_.clusters.size(); ++i) {
            Cluster& cluster = packed_.clusters[i];
            cluster.firstIndex = starts[i * kDetailLevels];
            // Counts run from the start of the cluster, so each level includes all coarser ones;
            // in that example they are 6, 6 and 9.
            for (int level = 0; level < kDetailLevels; ++level)
                cluster.indexCounts[level] = starts[i * kDetailLevels + level + 1] - cluster.firstIndex;
        }
        packed_.indices.resize(starts.back());
        // Filling pushes each bucket's start forward, so the clusters must have read `starts`
        // before this.
        for (const PackedTriangle& triangle : triangles_)
            for (const std::uint32_t corner : triangle.corners) packed_.indices[starts[triangle.bucket]++] = corner;
        return std::move(packed_);
    }

private:
    void Copy(const PackSource& source) {
        const Mesh& mesh = *source.mesh;
        const std::vector<Vec3>& normals = mesh.Normals();
        const NormalTransform turn(source.transform);
        const bool tinted = source.tint != kWhite;
        // Reset for each source, so vertices are shared within a source but never between two.
        // Those that the sub-mesh does not use are not copied.
        placed_.assign(mesh.VertexCount(), kNoVertex);
        const auto place = [&](int vertex) {
            if (placed_[vertex] == kNoVertex) {
                placed_[vertex] = static_cast<std::uint32_t>(packed_.vertices.size());
                // Relies on a normal of unit length: 1 becomes 127, and 0.5 is cut to 63.
                const glm::vec<3, std::int8_t> normal(turn(normals[vertex]) * 127.0f);
                const Color32 color = mesh.ColorAt(vertex);
                packed_.vertices.push_back({TransformPoint(source.transform, mesh.Vertices()[vertex]),
                                            {normal.x, normal.y, normal.z},
                                            mesh.UvAt(vertex),
                                            tinted ? ToColor32(ToColor(color) * source.tint) : color});
            }
            return placed_[vertex];
        };
        mesh.ForEachTriangle(source.subMesh, [&](int a, int b, int c) {
            // The sum is not finite if any corner is not. Such a triangle is dropped before
            // `place`, so its vertices do not reach the bounds or the cells.
            if (!IsFinite(mesh.Vertices()[a] + mesh.Vertices()[b] + mesh.Vertices()[c])) return;
            // Mirroring reverses the winding; swapping two corners turns it back.
            if (turn.Mirrors()) std::swap(b, c);
            triangles_.push_back({{place(a), place(b), place(c)}});
        });
    }

    void Classify(std::uint32_t base, std::span<PackedTriangle> triangles) {
        std::vector<Vec3> points;
        for (const PackedVertex& vertex : std::span(packed_.vertices).subspan(base)) points.push_back(vertex.position);
        const auto corner = [&](const PackedTriangle& triangle, int i) { return points[triangle.corners[i] - base]; };
        ConnectedPieces pieces(points);
        for (const auto& [corners, bucket] : triangles)
            pieces.Join(corners[0] - base, corners[1] - base, corners[2] - base);

        std::vector<SurfaceArea> areas(points.size());
        const auto areaOf = [&](const PackedTriangle& triangle) -> SurfaceArea& {
            return areas[pieces.Of(triangle.corners[0] - base)];
        };
        // A piece's area is complete only after all its triangles, so levels are given out in a
        // second pass.
        for (const PackedTriangle& triangle : triangles)
            areaOf(triangle).Add(corner(triangle, 0), corner(triangle, 1), corner(triangle, 2));
        for (PackedTriangle& triangle : triangles) {
            const int level = DetailLevel(areaOf(triangle).ApparentSize());
            // The first corner alone picks the cluster. A triangle may reach over the edge of its
            // cell, so the bounds take in all three corners. A piece can be split between
            // clusters, yet its level comes from its whole area.
            const std::uint32_t cluster = ClusterAt(corner(triangle, 0));
            for (int i = 0; i < 3; ++i) packed_.clusters[cluster].bounds.Encapsulate(corner(triangle, i));
            triangle.bucket = cluster * kDetailLevels + level;
        }
    }

    std::uint32_t ClusterAt(Vec3 point) {
        // Rounding down keeps the cells beside zero apart: with cells of 32 m, x = -5 falls in -1
        // and x = 5 in 0. An infinite cell size gives 0 or -0, which compare equal, so there is a
        // single cell.
        const std::pair cell(std::floor(point.x / cellSize_), std::floor(point.z / cellSize_));
        // Saves the lookup while triangles stay in one cell. The test for emptiness comes first
        // because `last_` is not set until the first insertion.
        if (clusters_.empty() || last_->first != cell) {
            last_ = clusters_.try_emplace(cell, static_cast<std::uint32_t>(clusters_.size())).first;
            packed_.clusters.resize(clusters_.size());
        }
        return last_->second;
    }

    float cellSize_;
    PackedGeometry packed_;
    std::vector<PackedTriangle> triangles_;
    std::vector<std::uint32_t> placed_;  ///< Where each vertex of the current source went.
    std::map<std::pair<float, float>, std::uint32_t> clusters_;
    decltype(clusters_)::iterator last_;
};

}  // namespace

// Size 8 gives 64 / 64 = 1, exponent 0 and level 0; size 4 gives 0.25 and level 2; size 3 gives
// about 0.14 and level 3. Size 0 has exponent -127 and is clamped to the last level.
int DetailLevel(float size) {
    // The exponent of a float is its logarithm, rounded down.
    const auto exponent =
        static_cast<int>(std::bit_cast<std::uint32_t>(size * size / kCoarsestArea) >> 23 & 0xFF) - 127;
    return std::clamp(-exponent, 0, kDetailLevels - 1);
}

PackedGeometry Pack(std::span<const PackSource> sources, float cellSize) {
    Packer packer(cellSize);
    for (const PackSource& source : sources) packer.Add(source);
    return packer.Finish();
}

}  // namespace orvane
