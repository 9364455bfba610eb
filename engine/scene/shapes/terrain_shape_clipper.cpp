#include "engine/scene/shapes/terrain_shape_clipper.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/foundation/clipping/clipping.h"
#include "engine/scene/meshes/mesh_generator.h"

namespace orvane::engine::TerrainShapeClipper {
namespace {

/// As `PathArea` counts: 0.001 m².
constexpr std::int64_t kNegligibleArea = 200000;
/// The clipper rounds a crossing to whole units, which leaves it up to this far beside the edge that it was cut from.
constexpr double kTouchingUnits = 1;

/// An outer path of a higher layer, as it was before any cutting.
struct Cover {
    Path::PathBounds bounds;
    ClipPaths rings;
};

/// Only what lies near the shape goes to the clipper, so that a tile's cost does not grow with the square of its
/// shapes.
ClipPaths CoverOver(const Shape& shape, const std::vector<Cover>& covers) {
    std::vector<Path::PathBounds> reach;
    for (const Path& path : shape.paths) reach.push_back(path.bounds());
    ClipPaths rings;
    for (const Cover& cover : covers)
        if (std::any_of(reach.begin(), reach.end(), [&](const auto& box) { return box.Meets(cover.bounds); }))
            rings.insert(rings.end(), cover.rings.begin(), cover.rings.end());
    return rings;
}

template <class Visit>
void ForEachRing(std::span<Path> paths, const Visit& visit) {
    for (Path& path : paths) {
        visit(path.points);
        for (Path& hole : path.holes) visit(hole.points);
    }
}

struct ShapeCorner {
    ClipPoint point;
    const Shape* shape;
};

/// From west to east, so that an edge need only look at those in its own span.
std::vector<ShapeCorner> SortedCorners(std::span<Shape> shapes) {
    std::vector<ShapeCorner> corners;
    for (Shape& shape : shapes)
        ForEachRing(shape.paths, [&](const ClipPath& ring) {
            for (const ClipPoint point : ring) corners.push_back({point, &shape});
        });
    std::sort(corners.begin(), corners.end(), [](const ShapeCorner& a, const ShapeCorner& b) {
        return std::pair(a.point.X, a.point.Y) < std::pair(b.point.X, b.point.Y);
    });
    return corners;
}

ClipPath WithTouchingCorners(const ClipPath& ring, const Shape& owner, const std::vector<ShapeCorner>& corners) {
    ClipPath joined;
    joined.reserve(ring.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const ClipPoint from = ring[i];
        const ClipPoint to = ring[(i + 1) % ring.size()];
        joined.push_back(from);
        const auto firstAdded = std::ssize(joined);
        auto corner = std::partition_point(corners.begin(), corners.end(),
                                           [&](const ShapeCorner& at) { return at.point.X <= std::min(from.X, to.X); });
        for (; corner != corners.end() && corner->point.X < std::max(from.X, to.X); ++corner)
            if (corner->shape != &owner && corner->point != joined.back() && IsPointOnLine(from, to, corner->point))
                joined.push_back(corner->point);
        if (to.X < from.X) std::reverse(joined.begin() + firstAdded, joined.end());
    }
    return joined;
}

ClipPath WithKnifeVerts(const ClipPath& ring, int step) {
    ClipPath cut;
    cut.reserve(ring.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const ClipPoint from = ring[i];
        const ClipPoint to = ring[(i + 1) % ring.size()];
        for (const Vec2d& point : MeshGenerator::GetKnifeVerts({from.X, from.Y}, {to.X, to.Y}, step))
            cut.push_back({static_cast<std::int64_t>(point.x), static_cast<std::int64_t>(point.y)});
    }
    return cut;
}

bool IsNegligible(const Path& path) {
    return PathArea(path.points) <= kNegligibleArea;
}

}  // namespace

std::vector<Shape> ClipPolygonLayers(std::vector<Shape> shapes, float gridSize) {
    // Outlines and holes wind oppositely, so the covers add up under the non-zero rule without being united.
    // Rings may touch themselves: asked to split them there, the clipper now and then hangs a hole on the wrong piece.
    constexpr ClipOptions kCut{.fill = ClipFill::NonZero, .reverseSolution = true};
    std::reverse(shapes.begin(), shapes.end());
    std::vector<Cover> covers;
    for (Shape& shape : shapes) {
        shape.DetermineHoles();
        const ClipPaths above = CoverOver(shape, covers);
        for (const Path& path : shape.paths) covers.push_back({path.bounds(), path.Rings()});
        if (!above.empty()) {
            const ClipNode visible = ClipToTree(ClipOperation::Difference, shape.PathsToList(), above, kCut);
            shape = Shape(visible, gridSize, std::move(shape.featureID), std::move(shape.originalPoly));
        }
        shape.DetermineInternalVerts();
    }
    FinalizeShapes(shapes, gridSize);
    return shapes;
}

void FinalizeShapes(std::span<Shape> shapes, float gridSize) {
    AddTouchingPoints(shapes);
    AddKnifeVerts(shapes, KnifeStep(gridSize));
    PruneShapes(shapes);
}

void AddTouchingPoints(std::span<Shape> shapes) {
    const std::vector<ShapeCorner> corners = SortedCorners(shapes);
    for (Shape& shape : shapes)
        ForEachRing(shape.paths, [&](ClipPath& ring) { ring = WithTouchingCorners(ring, shape, corners); });
}

void AddKnifeVerts(std::span<Shape> shapes, int step) {
    for (Shape& shape : shapes) AddKnifeVerts(shape.paths, step);
}

void AddKnifeVerts(std::span<Path> paths, int step) {
    ForEachRing(paths, [step](ClipPath& ring) { ring = WithKnifeVerts(ring, step); });
}

int KnifeStep(float gridSize) {
    return static_cast<int>(std::min<double>(static_cast<double>(gridSize) * kClipUnitsPerMeter, INT_MAX));
}

void PruneShapes(std::span<Shape> shapes) {
    for (Shape& shape : shapes) {
        shape.DetermineHoles();
        std::erase_if(shape.paths, IsNegligible);
        for (Path& path : shape.paths) std::erase_if(path.holes, IsNegligible);
    }
}

std::int64_t PathArea(std::span<const ClipPoint> points) {
    constexpr double kLargest = 9e18;
    return std::llround(std::min(2 * std::abs(SignedArea(points)), kLargest));
}

bool IsPointOnLine(ClipPoint l1, ClipPoint l2, ClipPoint p) {
    const auto between = [](std::int64_t a, std::int64_t value, std::int64_t b) {
        return std::min(a, b) < value && value < std::max(a, b);
    };
    if (!between(l1.Y, p.Y, l2.Y) || !between(l1.X, p.X, l2.X)) return false;
    const Vec2d along(l2.X - l1.X, l2.Y - l1.Y);
    const Vec2d toPoint(p.X - l1.X, p.Y - l1.Y);
    return std::abs(along.x * toPoint.y - along.y * toPoint.x) <= kTouchingUnits * glm::length(along);
}

}  // namespace orvane::engine::TerrainShapeClipper
