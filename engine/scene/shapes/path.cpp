/*
 * Answers geometric questions about rings of integer points and cuts them into smaller pieces. A
 * ring is closed implicitly: its last point joins its first, which is why the loops over edges
 * wrap round. Grid points inside a ring are found row by row, from the sorted places where its
 * edges cross each row. `SplitInHalf` builds on the rest: it clips the rings against half of their
 * bounds, turns the resulting trees into paths and gives these fresh grid points and edge
 * vertices.
 */
#include "engine/scene/shapes/path.h"

#include <algorithm>
#include <cmath>

#include "engine/foundation/clipping/clipping.h"
#include "engine/scene/meshes/mesh_generator.h"
#include "engine/scene/shapes/terrain_shape_clipper.h"

namespace orvane::engine {
namespace {

/// Where the line through an edge that is not level has the given Y.
double EdgeXAt(ClipPoint a, ClipPoint b, double y) {
    const Vec2d from(a.X, a.Y);
    const Vec2d to(b.X, b.Y);
    // A level edge would divide by zero, so callers rule it out first. From (0, 0) to (10, 20), a
    // Y of 5 gives 5 / 20 * 10 = 2.5.
    return from.x + (y - from.y) / (to.y - from.y) * (to.x - from.x);
}

/// The number of the first grid line at or above a coordinate.
std::int64_t GridLineFrom(double coordinate, double step) {
    return static_cast<std::int64_t>(std::ceil(coordinate / step));
}

/// Every crossing of the ring with a row of the grid, as (row, X), sorted. An edge has its lower end and lacks its
/// upper one, so that each row has an even number.
std::vector<std::pair<std::int64_t, double>> RowCrossings(const ClipPath& ring, double step) {
    std::vector<std::pair<std::int64_t, double>> crossings;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const ClipPoint a = ring[i];
        const ClipPoint b = ring[(i + 1) % ring.size()];
        // The end is exclusive. With a step of 100, an edge from Y 150 to 300 crosses row 2 alone,
        // and row 3 belongs to an edge that goes on upwards from 300. Level edges get no rows.
        const std::int64_t end = GridLineFrom(static_cast<double>(std::max(a.Y, b.Y)), step);
        for (std::int64_t row = GridLineFrom(static_cast<double>(std::min(a.Y, b.Y)), step); row < end; ++row)
            crossings.emplace_back(row, EdgeXAt(a, b, static_cast<double>(row) * step));
    }
    std::sort(crossings.begin(), crossings.end());
    return crossings;
}

ClipPath FirstHalfOf(const Path::PathBounds& box) {
    // The cut goes across the longer side, and across the height for a square. An odd width of 7
    // puts it 3 units from the minimum.
    const std::int64_t width = box.maxX - box.minX;
    const std::int64_t height = box.maxY - box.minY;
    return ClipRectangle({box.minX, box.minY}, width > height ? ClipPoint{box.minX + width / 2, box.maxY}
                                                              : ClipPoint{box.maxX, box.minY + height / 2});
}

}  // namespace

Path::Path(const BasicPolygon& polygon, bool hole) : Path(MeshGenerator::ConvertPolygonToPath(polygon), hole) {}

Path::Path(const ClipNode& node) : points(node.contour) {
    SetHolesRecursive(node);
}

void Path::SetHolesRecursive(const ClipNode& node) {
    // Flattens the tree: an island inside a hole also lands in `holes`, marked as a hole.
    // `Shape::AddOuterPaths` differs, as it makes islands outer paths.
    for (const ClipNode& child : node.children) {
        holes.emplace_back(child.contour, true);
        SetHolesRecursive(child);
    }
}

Path::PathBounds Path::bounds() const {
    PathBounds box;
    for (const ClipPoint point : points)
        box = {std::min(box.minX, point.X), std::max(box.maxX, point.X), std::min(box.minY, point.Y),
               std::max(box.maxY, point.Y)};
    return box;
}

bool Path::Within(const Path& other) const {
    // Compares boxes alone, so a ring in the notch of an L-shaped one can count as within it.
    const PathBounds inner = bounds();
    const PathBounds outer = other.bounds();
    return outer.minX < inner.minX && inner.maxX < outer.maxX && outer.minY < inner.minY && inner.maxY < outer.maxY;
}

bool Path::PointIsWithin(ClipPoint point) const {
    const Vec2d at(point.X, point.Y);
    bool inside = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ClipPoint a = points[i];
        const ClipPoint b = points[(i + 1) % points.size()];
        // Counts the edges to the right of the point. The two `>` tests count a corner shared by a
        // rising pair of edges once, and they skip level edges before `EdgeXAt` could divide by
        // zero.
        if ((a.Y > point.Y) != (b.Y > point.Y) && at.x < EdgeXAt(a, b, at.y)) inside = !inside;
    }
    return inside;
}

std::vector<Vec2d> Path::GetContour() const {
    return MeshGenerator::ConvertPathToMetres(points);
}

std::vector<Vec3> Path::GetAsVector3s(float yValue) const {
    std::vector<Vec3> world;
    world.reserve(points.size());
    for (const ClipPoint point : points) world.push_back(FromXZ(FromClipPoint(point), yValue));
    return world;
}

ClipPaths Path::Rings() const {
    ClipPaths rings{points};
    for (const Path& hole : holes) rings.push_back(hole.points);
    return rings;
}

void Path::DetermineInternalVerts(double step) {
    // Cleared before the step is checked, so a step that is refused leaves no points from an
    // earlier grid.
    internalVerts.clear();
    if (!std::isfinite(step) || step <= 0) return;
    const auto onGrid = [step](std::int64_t line) {
        return static_cast<std::int64_t>(static_cast<double>(line) * step);
    };
    const auto crossings = RowCrossings(points, step);
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        const auto [row, enters] = crossings[i];
        // Crossings come in pairs, one entering and one leaving. With a step of 100, from X 120 to
        // 400 gives 200 and 300; the leaving side itself is excluded.
        const std::int64_t end = GridLineFrom(crossings[i + 1].second, step);
        for (std::int64_t column = GridLineFrom(enters, step); column < end; ++column)
            internalVerts.push_back({onGrid(column), onGrid(row)});
    }
}

std::optional<std::vector<Path>> Path::SplitInHalf(float tileSize) const {
    if (points.empty()) return std::nullopt;
    const ClipPaths rings = Rings();
    const ClipPath half = FirstHalfOf(bounds());
    std::vector<Path> pieces;
    // Both sides use the same rectangle, so together they cover the whole path. One side may give
    // several pieces.
    for (const ClipOperation side : {ClipOperation::Intersection, ClipOperation::Difference}) {
        const ClipNode tree = ClipToTree(side, rings, OnePath(half), {.preserveCollinear = true});
        for (const ClipNode& piece : tree.children)
            pieces.emplace_back(piece).DetermineInternalVerts(static_cast<double>(tileSize) * kClipUnitsPerMeter);
    }
    TerrainShapeClipper::AddKnifeVerts(pieces, TerrainShapeClipper::KnifeStep(tileSize));
    return pieces;
}

}  // namespace orvane::engine
