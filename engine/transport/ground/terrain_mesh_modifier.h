#pragma once

#include "platform/math/vector.h"

namespace orvane::engine {

class GroundSurface;
class RoadMeshConstructor;

/// Presses the terrain down where it pokes through a road. The meshes change at `GroundSurface::WriteBack`.
/// With `higherAccuracy`, later queries see the pressed ground at once.
namespace TerrainMeshModifier {

/// A vertex of the terrain, in world space, and where it is to go.
class MovableVert {
public:
    explicit MovableVert(Vec3 pos);

    Vec3 Pos() const { return pos_; }
    void MoveTo(Vec3 target) { moveTo = target; }
    /// Whether a vertex of any mesh is this one. Neighbouring meshes round a shared corner differently, by more than
    /// equality allows.
    bool StandsAt(Vec3 point) const;

    bool operator==(const MovableVert& other) const { return approxPos == other.approxPos; }

    /// To a tenth of a millimetre.
    Vec3 approxPos;
    Vec3 moveTo;

private:
    Vec3 pos_;
};

void AdjustTerrainBelow(GroundSurface& ground, const RoadMeshConstructor& road, bool higherAccuracy);

/// Of each terrain triangle that crosses the road triangle, the corners above the road's plane sink to just under it.
/// Terrain wholly above the road, as over a tunnel, stays; so does terrain that meets a wall or an underside.
void AdjustTerrainBelow(GroundSurface& ground, Vec3 a, Vec3 b, Vec3 c, bool higherAccuracy);

/// Gives the vertex its new height in every mesh that has it, so that no seam opens. It never moves sideways, which
/// could fold the terrain over itself.
void MoveVert(GroundSurface& ground, const MovableVert& vert, bool higherAccuracy);

}  // namespace TerrainMeshModifier
}  // namespace orvane::engine
