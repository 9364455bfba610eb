/*
 * Computes the corner points where roads meet or end, and builds the triangles for road strips and
 * junctions. Arcs must be sorted around the node before their corners are taken, since each corner
 * lies between one arc and the next. Plan points become vertices by sampling the ground, to which
 * a strip adds its ramp and offsets and a junction a fixed height. Whole shapes are joined
 * directly from their points, while clipped ones go through the triangulator, with extra points
 * along their cuts. In both cases the vertex order must match the triangle indices.
 */
#include "engine/transport/mesh/road_geometry.h"

#include <algorithm>

#include "engine/foundation/clipping/clip_path.h"
#include "engine/foundation/geometry/geometry.h"
#include "engine/foundation/tools/vectors.h"
#include "engine/scene/meshes/mesh_generator.h"
#include "engine/scene/shapes/triangulation.h"
#include "engine/transport/graph/arc.h"
#include "engine/transport/ground/ground_surface.h"
#include "engine/transport/ground/plan_geometry.h"

namespace orvane::engine {
namespace {

/// The sine of half of 14 degrees. The graph keeps the arcs of one mesh 15 degrees apart wherever it can.
constexpr float kSharpestCorner = 0.1219f;
/// Two directions whose sum has a smaller square count as opposite.
constexpr float kStraightOn = 0.01f;
constexpr int kRoundEndSides = 8;
/// A cut along another road gets a vertex at least this often, so that it follows the ground as that road does.
constexpr double kLongestCutMetres = 4;

// North (0, 1) gives east (1, 0). The length is kept.
Vec2 RightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

/// From the node to where the right edge of road `a` meets the left edge of road `b`.
Vec2 CornerBetween(Vec2 a, Vec2 b, float halfWidth) {
    const Vec2 right = RightOf(Normalized(a));
    const Vec2 sum = Normalized(a) + Normalized(b);
    // Both edges lie half a width from their centre lines, so they meet on the bisector at half
    // the width divided by this sine. For roads to the north and east with a half width of 3, that
    // is 3 / sin 45° = 4.24, the point (3, 3). The limit below keeps a corner within about 8.2
    // half widths of the node.
    const float sine = std::sin(MiscTools::AngleBetweenTwoVectors(a, b) * kDegToRad / 2);
    // Edges that run side by side meet far away, or never.
    if (sine < kSharpestCorner) return right * halfWidth;
    // The sum of nearly opposite directions is too short to give a reliable bisector, so the
    // perpendicular is used.
    const Vec2 bisector = SqrLength(sum) < kStraightOn ? right : Normalized(sum);
    // The corner must lie on the right of `a`. With `a` to the north and `b` to the west, the
    // bisector points north-west and is turned round, which gives (3, -3) for a half width of 3.
    return (glm::dot(right, bisector) > 0 ? bisector : -bisector) * (halfWidth / sine);
}

/// Tells how far along a line a point lies.
struct Ruler {
    // The line must not be empty, and its ends must lie apart along the direction, because
    // Proportion divides by that reach. Points beyond the ends give values below 0 or above 1.
    Ruler(std::span<const Vec2> line, Vec2 along)
        : start(line.front()),
          direction(along),
          reach(glm::dot(line.back() - start, along)),
          length(glm::distance(start, line.back())) {}

    /// 0 at the first point and 1 at the last.
    float Proportion(Vec2 point) const { return glm::dot(point - start, direction) / reach; }

    Vec2 start;
    Vec2 direction;
    float reach;
    // The straight distance between the ends, not the way along the points between them.
    float length;
};

// The ground is sampled under the point itself, so the surface follows the terrain sideways as
// well as lengthwise.
Vec3 OnRoad(const ArcPaver& paver, Vec2 point, float proportion, float raise) {
    const float ramp = paver.arc.GetHeightAtPlaceOnArc(proportion, false);
    return FromXZ(point, paver.ground.HeightAt(point) + ramp + paver.arc.Offset() + raise);
}

/// Joins two rows of vertices, `a` first and then `b`, always moving on along the one that lags behind.
void Zigzag(RoadSection& strip, std::span<const Vec2> a, std::span<const Vec2> b, Vec2 along, bool reversed) {
    // The rows share one vertex list, so numbers on `b` start at `countA`. Both rows must have
    // been added before, in that order. Each step makes one triangle: rows of 3 and 2 points give
    // 3.
    const int countA = static_cast<int>(a.size());
    const int countB = static_cast<int>(b.size());
    strip.tris.reserve(3 * strip.verts.size());
    for (int i = 0, j = 0; i < countA - 1 || j < countB - 1;) {
        const int onA = i;
        const int onB = countA + j;
        // When one row is used up, the other runs on alone and fans out from the last point of the
        // finished one.
        const bool advanceA = i < countA - 1 && (j == countB - 1 || glm::dot(b[j] - a[i], along) > 0);
        const int ahead = advanceA ? ++i : countA + ++j;
        strip.AddTriangle(onA, reversed ? onB : ahead, reversed ? ahead : onB);
    }
}

/// Triangle by triangle, because on an arc shorter than its corners the outline crosses itself.
void FaceUpOrDown(RoadSection& section, bool down) {
    // Seen from above, a clockwise triangle faces up. Swapping two corners turns it over without
    // moving a vertex.
    for (std::size_t i = 0; i < section.tris.size(); i += 3) {
        const auto corner = [&](std::size_t offset) { return XZ(section.verts[section.tris[i + offset]]); };
        if (Geometry::CounterClockWise(corner(0), corner(1), corner(2)) != down)
            std::swap(section.tris[i + 1], section.tris[i + 2]);
    }
}

/// Fills `triangles`, and gives their vertices.
std::vector<Vec3> TriangulatePieces(const ClipNode& pieces, std::vector<int>& triangles) {
    std::vector<std::vector<Vec2d>> rings;
    for (const ClipPath& contour : Contours(pieces)) {
        const std::vector<Vec2d> corners = MeshGenerator::ConvertPathToMetres(contour);
        std::vector<Vec2d>& ring = rings.emplace_back();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2d edge = corners[(i + 1) % corners.size()] - corners[i];
            // An edge of 10 m gets ceil(10 / 4) = 3 steps, with points at 0, 3.33 and 6.67 m; its
            // end is added as the start of the next edge. The minimum of one step keeps the corner
            // of an edge without length.
            const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(edge) / kLongestCutMetres)));
            for (int step = 0; step < steps; ++step) ring.push_back(corners[i] + edge * (1.0 * step / steps));
        }
    }
    std::vector<Vec3> vertices;
    MeshGenerator::ConvertDelaunayTiangulationToMesh(Triangulate(rings), vertices, triangles);
    return vertices;
}

/// The texture spans `box`.
void AddFanVertex(RoadSection& fan, Vec2 point, const Rect& box, const GroundSurface& ground, float height) {
    fan.AddVert(FromXZ(point, ground.HeightAt(point) + height), (point - box.Min()) / box.Size());
}

}  // namespace

// With x before y, atan2 gives the bearing clockwise from north: 0 for north, 90 degrees for east.
// This clockwise order makes the right edge of each arc face the left edge of the next, as
// GetSurroundingPoints needs.
std::vector<Arc*> SortNeighbours(const Node& node, std::vector<Arc*> arcs) {
    std::ranges::stable_sort(arcs, {}, [&](const Arc* arc) {
        const Vec2 leaving = arc->Leaving(node);
        return std::atan2(leaving.x, leaving.y);
    });
    return arcs;
}

// A single arc gets a flat end of two points; otherwise there is one corner per arc, and the last
// arc pairs with the first. Roads 6 m wide to the north, east, south and west give (3, 3), (3,
// -3), (-3, -3) and (-3, 3) around the node.
std::vector<Vec2> GetSurroundingPoints(std::span<Arc* const> sortedArcs, const Node& node, float roadSize) {
    const Vec2 centre = XZ(node.WorldPos);
    const float halfWidth = roadSize * 0.5f;
    if (sortedArcs.size() == 1) {
        const Vec2 right = RightOf(Normalized(sortedArcs.front()->Leaving(node))) * halfWidth;
        return {centre + right, centre - right};
    }
    std::vector<Vec2> corners;
    for (std::size_t i = 0; i < sortedArcs.size(); ++i) {
        const Arc& next = *sortedArcs[(i + 1) % sortedArcs.size()];
        corners.push_back(centre + CornerBetween(sortedArcs[i]->Leaving(node), next.Leaving(node), halfWidth));
    }
    return corners;
}

std::optional<std::vector<Vec2>> GetSeamPoints(const Arc& arc, const Node& node, const Arc& next) {
    // Going to the far end of the next arc and back gives that arc's own node at this place. The
    // seam is centred between the two nodes.
    const Node& nextStart = next.GetSiblingNodeOf(next.GetSiblingNodeOf(node));
    const Vec2 back = arc.Leaving(node);
    const Vec2 onward = next.Leaving(nextStart);
    // Both directions lead away from the joint, so a straight road has them opposite. A turn of 90
    // degrees or more gets no seam.
    if (glm::dot(back, onward) >= 0) return std::nullopt;

    const Vec2 centre = XZ(node.WorldPos + nextStart.WorldPos) * 0.5f;
    const float halfWidth = arc.ArcWidth * 0.5f;
    return std::vector{centre + CornerBetween(back, onward, halfWidth),
                       centre + CornerBetween(onward, back, halfWidth)};
}

// Runs from the right edge round the far side of the node to the left edge. The 9 points stand
// 22.5 degrees apart, and the first and last are those of a flat end of the same width.
std::vector<Vec2> GetRoundEnd(const Arc& arc, const Node& node) {
    const Vec2 along = Normalized(arc.Leaving(node)) * (arc.ArcWidth * 0.5f);
    std::vector<Vec2> points;
    for (int i = 0; i <= kRoundEndSides; ++i) {
        const float angle = kPi * static_cast<float>(i) / kRoundEndSides;
        points.push_back(XZ(node.WorldPos) + RightOf(along) * std::cos(angle) - along * std::sin(angle));
    }
    return points;
}

RoadSection TriangulateIntersection(std::span<const Vec2> corners, const GroundSurface& ground, float height,
                                    bool flip) {
    RoadSection fan;
    const Rect box = RectAround(corners);
    for (const Vec2& corner : corners) AddFanVertex(fan, corner, box, ground, height);
    // All triangles share corner 0, so 4 corners give 2 triangles and fewer than 3 give none.
    for (int i = 1; i + 1 < std::ssize(corners); ++i) fan.AddTriangle(i, i + 1, 0);
    FaceUpOrDown(fan, flip);
    return fan;
}

RoadSection TriangulateClippedIntersection(const ClipNode& pieces, std::span<const Vec2> corners,
                                           const GroundSurface& ground, float height) {
    RoadSection fan;
    // The box is that of the whole junction, not of what is left, so clipping does not shift or
    // stretch the texture.
    const Rect box = RectAround(corners);
    // The triangles already refer to the points by their position, so each point must be added in
    // the order given. Its height is taken from the ground afresh.
    for (const Vec3& point : TriangulatePieces(pieces, fan.tris)) AddFanVertex(fan, XZ(point), box, ground, height);
    return fan;
}

// The line with more points becomes the first row and sets the direction by which both rows are
// measured. Fewer than three points in all, or an empty line, give an empty strip.
RoadSection ArcPaver::TriangulateTwoLines(std::span<const Vec2> l1, std::span<const Vec2> l2,
                                          StripOptions options) const {
    RoadSection strip;
    if (l1.empty() || l2.empty() || l1.size() + l2.size() < 3) return strip;
    const bool firstIsLonger = l1.size() > l2.size();
    const std::span<const Vec2> a = firstIsLonger ? l1 : l2;
    const std::span<const Vec2> b = firstIsLonger ? l2 : l1;
    const Vec2 along = Normalized(a.back() - a.front());

    strip.verts.reserve(a.size() + b.size());
    strip.uvs.reserve(a.size() + b.size());
    const auto addRow = [&](std::span<const Vec2> line, float u, bool isSecondLine) {
        const Ruler ruler(line, along);
        // The extra height belongs to `l2`, whichever row that line ends up in.
        const float raise = options.yOffset + (isSecondLine ? options.yDiff : 0);
        for (const Vec2& point : line) {
            const float proportion = ruler.Proportion(point);
            // Each row is scaled by its own length: 30 m with a tile size of 10 takes the texture
            // from 0 to 3.
            strip.AddVert(OnRoad(*this, point, proportion, raise), {u, ruler.length / tileSize * proportion});
        }
    };
    addRow(a, 0, !firstIsLonger);
    addRow(b, 1, firstIsLonger);
    Zigzag(strip, a, b, along, options.flipFaces);
    // With a height difference the strip may stand upright, where the view from above cannot tell
    // its sides. It then keeps the winding that Zigzag gave it.
    if (options.yDiff == 0) FaceUpOrDown(strip, options.flipFaces);
    return strip;
}

RoadSection ArcPaver::TriangulateClipped(const ClipNode& pieces, std::span<const Vec2> l1,
                                         std::span<const Vec2> l2) const {
    RoadSection section;
    const std::vector<Vec3> points = TriangulatePieces(pieces, section.tris);

    const std::span<const Vec2> a = l1.size() > l2.size() ? l1 : l2;
    const std::span<const Vec2> b = l1.size() > l2.size() ? l2 : l1;
    // The row is chosen as in TriangulateTwoLines, so ramp height and lengthwise texture are
    // measured along the same line as for the unclipped strip.
    const Ruler lengthwise(a, Normalized(a.back() - a.front()));
    const Ruler crosswise(std::array{b.front(), a.front()}, RightOf(lengthwise.direction));
    for (const Vec3& point : points) {
        const float proportion = lengthwise.Proportion(XZ(point));
        section.AddVert(OnRoad(*this, XZ(point), proportion, 0),
                        {crosswise.Proportion(XZ(point)), lengthwise.length / tileSize * proportion});
    }
    return section;
}

}  // namespace orvane::engine
