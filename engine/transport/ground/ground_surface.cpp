/*
 * Copies the upward triangles of the ground colliders into world-space arrays and sorts them into
 * a uniform grid, so that a height query tests only the triangles listed for one cell.
 * Construction copies first and then sizes the grid from what was copied. Heights are held twice:
 * in the vertices that queries read, and in a separate list that lowering changes and write-back
 * stores. Vertex numbers run on from mesh to mesh, and the ordered list of sources turns a number
 * back into a mesh and its own index.
 */
#include "engine/transport/ground/ground_surface.h"

#include <algorithm>
#include <numeric>

#include "engine/core/orvane.h"
#include "engine/core/project.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "engine/transport/ground/plan_geometry.h"
#include "platform/assets/mesh.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/world/scene_object.h"

namespace orvane::engine {
namespace {

constexpr float kWorldReachMetres = 1e7f;
constexpr float kTrianglesPerCell = 2;
constexpr float kSmallestCellMetres = 1;
/// A point on the seam of two triangles must not slip between them through rounding.
constexpr float kSeamWeight = -1e-5f;
// Triangles are also listed in cells they miss by up to this much, because a height query looks
// into one cell only.
constexpr float kSeamMetres = 0.005f;

/// The least and greatest x of the triangle between two values of z.
Vec2 ExtentWithinBand(const std::array<Vec2, 3>& corners, float south, float north) {
    // The extent starts inside out, so a triangle that misses the band returns it that way. An
    // edge from (0, 0) to (10, 10) and a band from 2 to 4 give x from 2 to 4.
    Vec2 extent(kInfinity, -kInfinity);
    for (int i = 0; i < 3; ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % 3];
        if (std::max(from.y, to.y) < south || std::min(from.y, to.y) > north) continue;
        for (const float z : {south, north}) {
            const float x = Lerp(from.x, to.x, InverseLerp(from.y, to.y, z));
            extent = {std::min(extent.x, x), std::max(extent.y, x)};
        }
    }
    return extent;
}

}  // namespace

GroundSurface::GroundSurface(std::optional<Rect> area) {
    const Orvane& engine = Orvane::Instance();
    const Rect plan = area.value_or(SquareAround(Vec2(0), kWorldReachMetres));
    // The column spans the full height even for a small area, so ground at any altitude is found.
    const Bounds column{FromXZ(plan.Min(), -kWorldReachMetres), FromXZ(plan.Max(), kWorldReachMetres)};
    for (Collider* collider : CollidersNear(column, engine.LayerMask_OrvaneLanduseEarthWater))
        if (auto* meshCollider = dynamic_cast<MeshCollider*>(collider); meshCollider && meshCollider->GetMesh())
            Copy(*meshCollider);
    if (!triangles_.empty()) BuildGrid();

    if (const auto& project = engine.ProjectManager.ActiveProject) elevation_ = project->GeofenceElevation;
    if (elevation_) elevation_->DecodeElevationTiles();
}

// The source is recorded before its vertices are appended, which keeps the first vertex numbers in
// ascending order. The binary search in WriteBack depends on that.
void GroundSurface::Copy(MeshCollider& collider) {
    const int first = static_cast<int>(vertices_.size());
    sources_.push_back({collider, first});
    const Mesh& mesh = *collider.GetMesh();
    const Mat4& toWorld = collider.Object().LocalToWorld();
    for (const Vec3& vertex : mesh.Vertices()) {
        vertices_.push_back(TransformPoint(toWorld, vertex));
        heights_.push_back(vertices_.back().y);
    }

    const std::vector<int>& corners = mesh.Triangles();
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Triangle triangle{first + corners[i], first + corners[i + 1], first + corners[i + 2]};
        // An index beyond the mesh throws here, since its vertices are the last in the list. Later
        // reads of kept triangles can therefore go unchecked.
        const Vec3 a = vertices_.at(triangle[0]);
        const Vec3 normal = glm::cross(vertices_.at(triangle[1]) - a, vertices_.at(triangle[2]) - a);
        // Faces that point down or stand upright are dropped, as are those whose normal has a NaN
        // or infinite y. Their vertices stay, because the numbering must match the mesh.
        if (normal.y > 0 && std::isfinite(normal.y)) triangles_.push_back(triangle);
    }
}

// A triangle that spans at least three rows and three columns is narrowed row by row, or a slanted
// one would be listed in many cells of its box that it never touches. BuildGrid runs this twice
// and needs the same cells both times.
template <class Visit>
void GroundSurface::ForEachCellOf(const Triangle& triangle, const Visit& visit) const {
    const std::array corners{XZ(vertices_[triangle[0]]), XZ(vertices_[triangle[1]]), XZ(vertices_[triangle[2]])};
    const Rect box = RectAround(corners);
    const glm::ivec2 first = CellAt(box.Min() - kSeamMetres);
    const glm::ivec2 last = CellAt(box.Max() + kSeamMetres);
    const bool isLarge = last.x - first.x > 1 && last.y - first.y > 1;

    for (int row = first.y; row <= last.y; ++row) {
        int from = first.x;
        int to = last.x;
        if (isLarge) {
            const float south = origin_.y + static_cast<float>(row) * cellMetres_;
            const Vec2 extent = ExtentWithinBand(corners, south - kSeamMetres, south + cellMetres_ + kSeamMetres);
            from = CellAt({extent.x - kSeamMetres, south}).x;
            to = CellAt({extent.y + kSeamMetres, south}).x;
        }
        for (int column = from; column <= to; ++column) visit(row * cellCount_.x + column);
    }
}

void GroundSurface::BuildGrid() {
    Bounds bounds;
    // One vertex that is not finite would stretch the bounds without limit and make the cell size
    // useless.
    for (const Vec3& vertex : vertices_)
        if (IsFinite(vertex)) bounds.Encapsulate(vertex);
    const Vec2 size = XZ(bounds.Size());
    const float side = std::max(size.x, size.y);
    origin_ = XZ(bounds.min);
    // Aims at two triangles per cell on a square site: 20000 triangles over 1000 m give 1000 *
    // sqrt(2 / 20000) = 10 m. The lower limit also keeps the size above zero when all vertices
    // share one place.
    cellMetres_ =
        std::max(kSmallestCellMetres, side * std::sqrt(kTrianglesPerCell / static_cast<float>(triangles_.size())));
    // The extra cell takes the points on the far border: 1000 m in cells of 10 m make 101 columns,
    // and x = 1000 falls into column 100.
    cellCount_ = glm::ivec2(size / cellMetres_) + 1;

    // Count, sum up to each cell's end, then fill each cell backwards to its start.
    cellStarts_.assign(static_cast<std::size_t>(cellCount_.x) * cellCount_.y + 1, 0);
    for (const Triangle& triangle : triangles_) ForEachCellOf(triangle, [&](int cell) { ++cellStarts_[cell]; });
    // Counts of 2, 0 and 1 with the spare last entry become the ends 2, 2, 3, 3. Filling backwards
    // turns them into the starts 0, 2, 2, 3, and the spare entry keeps the total.
    std::partial_sum(cellStarts_.begin(), cellStarts_.end(), cellStarts_.begin());
    cellTriangles_.resize(cellStarts_.back());
    for (int i = 0; i < std::ssize(triangles_); ++i)
        ForEachCellOf(triangles_[i], [&](int cell) { cellTriangles_[--cellStarts_[cell]] = i; });
}

// A point outside the grid gets the nearest border cell. The limit is applied before the cast,
// because a float too large for an int must not be converted.
glm::ivec2 GroundSurface::CellAt(Vec2 point) const {
    const Vec2 cell = (point - origin_) / cellMetres_;
    // Written so that a NaN lands in the first cell.
    const auto clamped = [](float at, int count) {
        return at > 0 ? static_cast<int>(std::min(at, static_cast<float>(count - 1))) : 0;
    };
    return {clamped(cell.x, cellCount_.x), clamped(cell.y, cellCount_.y)};
}

// The cells of a row are stored one after another, so several columns form a single run. A
// triangle listed in more than one of them appears repeatedly.
std::span<const int> GroundSurface::TrianglesInRow(int row, int firstColumn, int lastColumn) const {
    const int rowStart = row * cellCount_.x;
    return {cellTriangles_.begin() + cellStarts_[rowStart + firstColumn],
            cellTriangles_.begin() + cellStarts_[rowStart + lastColumn + 1]};
}

// Where faces overlap, the highest wins. Corner heights 10, 12 and 14 with weights 0.5, 0.25 and
// 0.25 give 10 + 0.5 + 1 = 11.5.
float GroundSurface::HeightAt(Vec2 point) const {
    float highest = -kInfinity;
    ForEachTriangleNear(SquareAround(point, 0), [&](const Triangle& triangle) {
        const Vec3 a = vertices_[triangle[0]];
        const Vec3 b = vertices_[triangle[1]];
        const Vec3 c = vertices_[triangle[2]];
        const auto weights = BarycentricXZ(a, b, c, point);
        if (weights && std::min({weights->x, weights->y, weights->z}) >= kSeamWeight)
            highest = std::max(highest, a.y + weights->y * (b.y - a.y) + weights->z * (c.y - a.y));
    });
    if (highest > -kInfinity) return highest;

    Vec3 onElevation = FromXZ(point);
    return elevation_ && elevation_->TryLoadElevationDataAtPoint(onElevation) ? onElevation.y : 0;
}

// Only y changes, so the cell lists, which depend on x and z, stay valid. A vertex may be queued
// more than once; WriteBack then stores the same final height again.
void GroundSurface::Lower(int vertex, float height, bool showToProbes) {
    heights_[vertex] = height;
    if (showToProbes) vertices_[vertex].y = height;
    unwritten_.push_back(vertex);
}

void GroundSurface::WriteBack() {
    std::ranges::sort(unwritten_);
    for (auto next = unwritten_.begin(); next != unwritten_.end();) {
        // The owner is the source before the first one that starts beyond the vertex. With sources
        // starting at 0, 100 and 250, vertex 120 belongs to the second as its vertex 20, and the
        // group ends before 250.
        const auto following = std::ranges::upper_bound(sources_, *next, {}, &Source::firstVertex);
        const auto end = following == sources_.end() ? unwritten_.end()
                                                     : std::lower_bound(next, unwritten_.end(), following->firstVertex);
        const Source& source = *std::prev(following);
        // A source whose collider or mesh is gone is passed over, and its queued vertices are
        // dropped.
        if (const std::shared_ptr<Mesh> mesh = source.collider ? source.collider->GetMesh() : nullptr) {
            const Mat4 toLocal = source.collider->Object().WorldToLocal();
            for (const int vertex : std::span(next, end))
                mesh->SetVertex(vertex - source.firstVertex, TransformPoint(toLocal, CurrentVertex(vertex)));
            source.collider->SetMesh(mesh);
        }
        next = end;
    }
    unwritten_.clear();
}

}  // namespace orvane::engine
