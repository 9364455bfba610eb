/// Texture coordinates for flat top faces and for wall quads. The tile-based methods give one texture unit a metre.
#pragma once

#include <span>
#include <vector>

#include "engine/core/theme/uv_methods.h"
#include "platform/math/rect.h"

namespace orvane::engine {

/// A feature's outline as its source gave it, before any clipping.
struct BasicPolygon {
    std::vector<Vec3> v;
};

namespace UVNinja {

/// Appends the four UVs of a wall: its start, the start's far corner, the end's far corner, its end.
/// `Unset` appends nothing.
void AddUVSQuad(UVMethodQuad uvMethod, std::vector<Vec2>& uvs, float sideLength, float sideHeight);

void AddUVS_QuadTileBased(std::vector<Vec2>& uvs, float sideLength, float sideHeight);
void AddUVS_QuadStretchToCorners(std::vector<Vec2>& uvs);
void AddUVS_QuadHeightAsOne(std::vector<Vec2>& uvs, float sideLength);
void AddUVS_QuadStretchWidth(std::vector<Vec2>& uvs, float sideLength, float sideHeight);
void AddUVS_QuadStretchHeight(std::vector<Vec2>& uvs, float sideLength, float sideHeight);

/// What some of the plane methods need besides the vertices.
struct PlaneMapping {
    /// `LongestEdgeTileBased`: the outline that gives the direction; when empty, the vertices do.
    std::span<const Vec3> polyVerts = {};
    float uvAngleDeg = 0;  ///< `HeightDominantAtAngle`
    Vec3 worldPos{0};      ///< `ImageOverlay`: where the vertices' origin lies in the world,
    Rect bounds = {};      ///< and the ground that the image covers.
};

/// Appends one UV for each vertex. `Unset` appends nothing.
void AddUVSPolyPlane(UVMethodPolyPlane uvMethod, std::vector<Vec2>& uvs, std::span<const Vec3> verts,
                     const PlaneMapping& mapping = {});

void AddUVS_TileBased(std::vector<Vec2>& uvs, std::span<const Vec3> verts);
/// Along an axis on which the vertices have no extent, the coordinate is 0.
void AddUVS_StretchToCorners(std::vector<Vec2>& uvs, std::span<const Vec3> verts);
void AddUVS_HeightDominantAtAngle(std::vector<Vec2>& uvs, std::span<const Vec3> verts, float uvAngleDeg);
/// The texture's second axis follows the outline's longest nearly straight run. False without vertices.
bool AddUVS_LongestEdgeTileBased(std::vector<Vec2>& uvs, std::span<const Vec3> verts, std::span<const Vec3> polyVerts);
void AddUVS_ImageOverlay(std::vector<Vec2>& uvs, std::span<const Vec3> verts, Vec3 worldPos, const Rect& bounds);

}  // namespace UVNinja
}  // namespace orvane::engine
