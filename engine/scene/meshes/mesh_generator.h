/// Conversions between outlines, clipping paths and meshes, and extra vertices along an edge.
#pragma once

#include <vector>

#include "engine/foundation/clipping/clip_path.h"
#include "engine/scene/shapes/triangulation.h"

namespace orvane::engine {

struct BasicPolygon;

namespace MeshGenerator {

ClipPath ConvertPolygonToPath(const BasicPolygon& poly);
std::vector<Vec2d> ConvertPathToMetres(const ClipPath& path);

/// Appends the triangulation to the lists, at height 0 and facing up.
void ConvertDelaunayTiangulationToMesh(const Triangulation& triangulation, std::vector<Vec3>& vertices,
                                       std::vector<int>& triangleIndices);

/// `a`, and every further step towards `b` that lies more than half a spacing before it.
std::vector<Vec2> GetSpacedVerts(Vec2 a, Vec2 b, float spacing);

/// `a`, then the crossings of the edge with the lines of a square grid as they come, without `b`. On every other
/// line, `dither` is added to a crossing's free coordinate.
std::vector<Vec2d> GetKnifeVerts(Vec2d a, Vec2d b, double tileSize, double dither = 0);

}  // namespace MeshGenerator
}  // namespace orvane::engine
