/// Makes solids and walls of flat meshes, for scenes and tools; generation has `MeshAlgorithms` for that.
/// Each operation on an object throws when the object shows no mesh, and leaves a mesh that others share alone.
#pragma once

#include <memory>
#include <vector>

#include "platform/assets/material.h"

namespace orvane {
class Mesh;
class SceneObject;
}  // namespace orvane

namespace orvane::engine::MiscTools {

/// Which way walls run from a flat mesh, and how they look. They face outwards when they run away from its front.
struct Extrusion {
    Vec3 offset{0};
    std::vector<std::shared_ptr<Material>> materials = {};
    int layer = 0;
};

/// Turns the object's flat mesh into a closed solid with a collider.
void ExtrudePlane(SceneObject& plane, const Extrusion& extrusion);

/// Gives the plane a child "side" with the walls along its outline, textured by the metre.
SceneObject& MakeSidesForPlane(SceneObject& plane, const Extrusion& extrusion);
/// Replaces the plane's mesh by the walls along its outline.
SceneObject& MakeSidesForPlane_OLD(SceneObject& plane, Vec3 extrusion, int layer);
/// For a mesh whose vertices run round its outline: makes an object "sides" with a quad from each vertex to the next.
/// With `doCombineMeshes`, "sides" shows and collides for them all.
SceneObject& MakeSidesForPlaneIndividually(SceneObject& plane, const Extrusion& extrusion, bool doCombineMeshes);

void FlipTriWinding(SceneObject& object);
/// Along the texture's first axis; the fourth component is -1 where the texture is mirrored.
void RecalculateTangents(Mesh& mesh);

/// A lit material that adds its colour to what lies behind it.
std::shared_ptr<Material> MakeMaterial(Color color);

/// Rebuilds a cylinder with `MakeSceneObject`, to compare the two by eye. Gives the copy.
SceneObject& Test_MakeSceneObject();

}  // namespace orvane::engine::MiscTools
