/// Walls and undersides that turn a flat top face into a solid.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/meshes/uv_ninja.h"
#include "platform/assets/material.h"

namespace orvane {
class Mesh;
class SceneObject;
}  // namespace orvane

namespace orvane::engine::MeshAlgorithms {

inline constexpr const char* kSidesName = "sides";
/// A wall's vertices: its start, the start's far corner, the end's far corner, its end. Walls share none.
inline constexpr int kVerticesPerWall = 4;

struct SideOptions {
    /// The outline is in this object's space, and the walls become its child.
    SceneObject* parent = nullptr;
    /// Its mesh gains an opposite face at the far end of the walls.
    SceneObject* mergeObject = nullptr;
    std::vector<std::shared_ptr<Material>> materials = {};
    UVNinja::UVMethodQuad uvMethod = UVNinja::UVMethodQuad::QuadTileBased;
    int layer = 0;
};

/// The object "sides", with a wall for each edge of the closed outline; null for an outline without points.
/// Extruded downwards, a wall faces left of its edge: out of an outline that runs clockwise seen from above.
SceneObject* ExtrudeSides(std::span<const Vec3> polyVerts, Vec3 extrusion, SideOptions options = {});

/// Lengthens walls that were extruded downwards until they end at the local height `bottom`. Their texture carries on.
void ExtendWallsDownTo(Mesh& walls, float bottom);

/// Adds a moved and reversed copy of the first mesh in the subtree to the object's own. False when there is none.
bool CreateOppositeFace(SceneObject& polySceneObject, Vec3 extrusion);

/// Gives the object, and its collider if it has one, a new mesh of its present one and the addition.
void MergeIntoSceneObjectMesh(SceneObject& target, const Mesh& addition);

/// The triangles facing the other way.
std::vector<int> ReversedWinding(std::vector<int> triangles);

}  // namespace orvane::engine::MeshAlgorithms
