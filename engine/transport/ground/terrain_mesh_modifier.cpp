/*
 * Lowers terrain vertices that stand above a road triangle's plane wherever the terrain triangle
 * really crosses that road triangle. Each road face looks up nearby terrain in the ground grid,
 * tests the crossing on the probed positions, and measures the excess on the current ones. Each
 * vertex found too high is then lowered together with its twins in neighbouring meshes. Nothing
 * here touches a mesh; the new heights wait in the ground surface.
 */
#include "engine/transport/ground/terrain_mesh_modifier.h"

#include "engine/foundation/tools/vectors.h"
#include "engine/transport/ground/ground_surface.h"
#include "engine/transport/ground/plan_geometry.h"
#include "engine/transport/mesh/road_mesh_constructor.h"

namespace orvane::engine::TerrainMeshModifier {
namespace {

constexpr float kClearanceMetres = 0.01f;
/// The normal's y at a slope of 45 degrees. The plane of a steeper face says nothing of the ground beside it.
constexpr float kSteepestRoad = 0.7f;
constexpr int kComparedDecimals = 4;
constexpr float kSameVertexMetres = 0.002f;

/// Whether a segment and a clockwise triangle share a point, by looking for a line that parts them.
bool SegmentTouchesTriangle(Vec2 from, Vec2 to, const std::array<Vec2, 3>& corners) {
    // The inside of a clockwise triangle lies to the right of its edges, so an edge with both ends
    // strictly to its left parts the two. The count then tests the segment's own line: with 0 or 3
    // corners on its left, the line misses the triangle.
    int toTheLeft = 0;
    for (int i = 0; i < 3; ++i) {
        const Vec2 edge = corners[(i + 1) % 3] - corners[i];
        if (CrossOnPlan(edge, from - corners[i]) > 0 && CrossOnPlan(edge, to - corners[i]) > 0) return false;
        toTheLeft += CrossOnPlan(to - from, corners[i] - from) > 0 ? 1 : 0;
    }
    return toTheLeft == 1 || toTheLeft == 2;
}

struct RoadFace {
    /// Metres, measured along the normal.
    float HeightOver(Vec3 point) const { return glm::dot(point - origin, normal); }

    bool IsCrossedBy(const std::array<Vec3, 3>& terrain) const {
        const std::array over{HeightOver(terrain[0]), HeightOver(terrain[1]), HeightOver(terrain[2])};
        std::array<Vec2, 2> cut{};
        int found = 0;
        for (int i = 0; i < 3; ++i) {
            const int next = (i + 1) % 3;
            // A corner exactly on the plane counts as below, so either no side or two sides change
            // over. Heights of 3 and -1 put the cut 3 / 4 of the way along the side.
            if ((over[i] > 0) != (over[next] > 0))
                cut[found++] = XZ(Lerp(terrain[i], terrain[next], over[i] / (over[i] - over[next])));
        }
        return found == 2 && SegmentTouchesTriangle(cut[0], cut[1], outline);
    }

    Vec3 origin;
    Vec3 normal;
    std::array<Vec2, 3> outline;
};

}  // namespace

MovableVert::MovableVert(Vec3 pos)
    : approxPos(MiscTools::RoundVector(pos, kComparedDecimals)), moveTo(pos), pos_(pos) {}

bool MovableVert::StandsAt(Vec3 point) const {
    return SqrLength(point - approxPos) < kSameVertexMetres * kSameVertexMetres;
}

void AdjustTerrainBelow(GroundSurface& ground, const RoadMeshConstructor& road, bool higherAccuracy) {
    for (const auto& [a, b, c] : road.Triangles()) AdjustTerrainBelow(ground, a, b, c, higherAccuracy);
}

void AdjustTerrainBelow(GroundSurface& ground, Vec3 a, Vec3 b, Vec3 c, bool higherAccuracy) {
    const RoadFace face{a, Normalized(glm::cross(b - a, c - a)), {XZ(a), XZ(b), XZ(c)}};
    // This also ensures that the outline is clockwise from above, which the segment test relies
    // on.
    if (face.normal.y < kSteepestRoad) return;

    ground.ForEachTriangleNear(RectAround(face.outline), [&](const GroundSurface::Triangle& terrain) {
        if (!face.IsCrossedBy(
                {ground.ProbedVertex(terrain[0]), ground.ProbedVertex(terrain[1]), ground.ProbedVertex(terrain[2])}))
            return;
        for (const int vertex : terrain) {
            const Vec3 position = ground.CurrentVertex(vertex);
            const float excess = face.HeightOver(position);
            // Triangles may be visited repeatedly and share corners; a vertex already pressed
            // under this plane is left alone here.
            if (excess <= 0) continue;
            MovableVert poking(position);
            // The excess is measured along the normal but the vertex drops vertically, hence the
            // division. An excess of 0.09 m with a normal y of 0.8 gives a drop of 0.1 / 0.8 =
            // 0.125 m.
            poking.MoveTo(position + kDown * ((excess + kClearanceMetres) / face.normal.y));
            MoveVert(ground, poking, higherAccuracy);
        }
    });
}

void MoveVert(GroundSurface& ground, const MovableVert& vert, bool higherAccuracy) {
    // The square has a small reach because a twin just across a cell border may be listed only in
    // the neighbouring cell.
    ground.ForEachTriangleNear(SquareAround(XZ(vert.Pos()), kSameVertexMetres),
                               [&](const GroundSurface::Triangle& near) {
                                   for (const int vertex : near)
                                       if (vert.StandsAt(ground.CurrentVertex(vertex)))
                                           ground.Lower(vertex, vert.moveTo.y, higherAccuracy);
                               });
}

}  // namespace orvane::engine::TerrainMeshModifier
