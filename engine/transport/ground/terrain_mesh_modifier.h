#pragma once

#include "platform/math/vector.h"

namespace orvane {
class Mesh;
}

namespace orvane::engine {

class GroundSurface;

/// Presses the terrain down where it pokes through a road. The meshes change at `GroundSurface::WriteBack`.
/// With `higherAccuracy`, later queries see the pressed ground at once.
namespace TerrainMeshModifier {

void AdjustTerrainBelow(GroundSurface& ground, const Mesh& road, bool higherAccuracy);

/// Of each terrain triangle that crosses the road triangle, the corners above the road's plane sink to just under it.
/// Terrain wholly above the road, as over a tunnel, stays; so does terrain that meets a wall or an underside.
void AdjustTerrainBelow(GroundSurface& ground, Vec3 a, Vec3 b, Vec3 c, bool higherAccuracy);

/// Lowers the vertex at this place in every mesh that has one, so that no seam opens.
void MoveVert(GroundSurface& ground, Vec3 position, float height, bool higherAccuracy);

}  // namespace TerrainMeshModifier
}  // namespace orvane::engine
