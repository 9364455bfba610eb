/*
 * Converts outlines to clipping paths and back to metres, appends triangulations to mesh lists,
 * and places extra vertices along an edge. GetSpacedVerts walks in even steps, while GetKnifeVerts
 * merges the grid lines of both axes, each tracked by its own GridLinesAhead, in the order in
 * which the edge meets them. Both leave out the end point, so the results for successive edges can
 * be joined without duplicates.
 */
#include "engine/scene/meshes/mesh_generator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/meshes/uv_ninja.h"

namespace orvane::engine::MeshGenerator {
namespace {

/// The grid lines of one axis that an edge meets on its way: one at its start counts, one at its end does not.
class GridLinesAhead {
public:
    GridLinesAhead(double from, double to, double spacing)
        : from_(from),
          to_(to),
          step_(to < from ? -spacing : spacing),
          number_(std::ceil(from / step_)),
          ditherPeriod_(2 * spacing) {}

    // Multiplying instead of adding up steps keeps rounding errors from growing along a long edge.
    double Line() const { return number_ * step_; }
    /// How far along the edge the next line lies; 1 or more when none is left.
    double Progress() const { return from_ == to_ ? 1 : (Line() - from_) / (to_ - from_); }
    bool IsDithered() const { return std::fmod(std::trunc(Line()), ditherPeriod_) == 0; }
    void Advance() { ++number_; }

private:
    double from_;
    double to_;
    double step_;
    double number_;
    double ditherPeriod_;
};

}  // namespace

ClipPath ConvertPolygonToPath(const BasicPolygon& poly) {
    ClipPath path;
    path.reserve(poly.v.size());
    for (const Vec3& point : poly.v) path.push_back(ToClipPoint(point));
    return path;
}

std::vector<Vec2d> ConvertPathToMetres(const ClipPath& path) {
    std::vector<Vec2d> metres;
    metres.reserve(path.size());
    for (const ClipPoint point : path) metres.emplace_back(FromClipUnits(point.X), FromClipUnits(point.Y));
    return metres;
}

void ConvertDelaunayTiangulationToMesh(const Triangulation& triangulation, std::vector<Vec3>& vertices,
                                       std::vector<int>& triangleIndices) {
    const auto first = static_cast<int>(vertices.size());
    vertices.reserve(vertices.size() + triangulation.vertices.size());
    triangleIndices.reserve(triangleIndices.size() + 3 * triangulation.triangles.size());
    for (const Vec2d& vertex : triangulation.vertices) vertices.push_back(FromXZ(Vec2(vertex)));
    // Swapping b and c reverses the winding: with 10 vertices already present, triangle 0, 1, 2 is
    // stored as 10, 12, 11.
    for (const auto& [a, b, c] : triangulation.triangles)
        triangleIndices.insert(triangleIndices.end(), {first + a, first + c, first + b});
}

std::vector<Vec2> GetSpacedVerts(Vec2 a, Vec2 b, float spacing) {
    std::vector<Vec2> points{a};
    // A length of 11 with spacing 4 gives 2.25, so points lie at 0, 4 and 8. A length of 10 gives
    // exactly 2, and the point at 8 is dropped.
    const float steps = glm::distance(a, b) / spacing - 0.5f;
    // A spacing of 0 would otherwise make the loop below endless.
    if (!std::isfinite(steps)) return points;
    const Vec2 step = Normalized(b - a) * spacing;
    for (int i = 1; static_cast<float>(i) < steps; ++i) points.push_back(a + step * static_cast<float>(i));
    return points;
}

std::vector<Vec2d> GetKnifeVerts(Vec2d a, Vec2d b, double tileSize, double dither) {
    std::vector<Vec2d> points{a};
    if (!(tileSize > 0)) return points;
    GridLinesAhead vertical(a.x, b.x, tileSize);
    GridLinesAhead horizontal(a.y, b.y, tileSize);
    for (;;) {
        const double toVertical = vertical.Progress();
        const double toHorizontal = horizontal.Progress();
        const double progress = std::min(toVertical, toHorizontal);
        // Written as a negation so that NaN ends the loop too: an infinite tileSize makes the
        // lines NaN, and only `a` is returned.
        if (!(progress < 1)) return points;

        // At a corner of the grid both lines are met at once, and give one point.
        Vec2d crossing = a + (b - a) * progress;
        // The coordinate is set to the line itself, which removes the rounding of the
        // interpolation. From (1, 1) to (5, 3) with size 2 the crossings are (2, 1.5), (3, 2) and
        // (4, 2.5).
        if (toVertical <= toHorizontal) crossing.x = vertical.Line();
        if (toHorizontal <= toVertical) crossing.y = horizontal.Line();
        const bool onVertical = toVertical < toHorizontal;
        if (dither != 0 && (onVertical ? vertical : horizontal).IsDithered())
            (onVertical ? crossing.y : crossing.x) += dither;
        if (toVertical <= toHorizontal) vertical.Advance();
        if (toHorizontal <= toVertical) horizontal.Advance();

        // The edge starts on a line, so the crossing replaces `a`, which would otherwise appear
        // twice.
        if (progress == 0) points.clear();
        points.push_back(crossing);
    }
}

}  // namespace orvane::engine::MeshGenerator
