/// Scene objects from lists of vertices, and few large meshes from many small ones.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/material.h"
#include "platform/assets/mesh.h"

namespace orvane {
class MeshRenderer;
class SceneObject;
}  // namespace orvane

namespace orvane::engine::MiscTools {

struct MeshObjectOptions {
    /// None stands for one empty slot.
    std::vector<std::shared_ptr<Material>> materials = {};
    /// When set, the vertices move so that the centre of their box lies here. The object stays at the origin.
    std::optional<Vec3> pivotAdjustment = {};
    int layer = 0;
    bool addCollider = true;
    bool makeStatic = false;
    bool castShadows = true;
    /// When set, the renderer and the collider go on a child of this name.
    std::optional<std::string> meshChildName = {};
};

/// A new object at the origin that shows the mesh. Null for a mesh without triangles, and, with a warning, for one
/// whose lists do not fit together.
SceneObject* MakeSceneObject(Mesh mesh, std::string name, MeshObjectOptions options = {});

/// Gives an object a renderer of the mesh and, if the options ask for it, a collider.
void AttachMesh(SceneObject& object, std::shared_ptr<Mesh> mesh, MeshObjectOptions options);

struct CombinedMesh {
    /// In world space, with one sub-mesh for each that the first source has.
    std::shared_ptr<Mesh> mesh;
    std::vector<MeshRenderer*> sources;
};

/// Joins the meshes that show in a subtree, in the order of the hierarchy, into meshes of at most 64,000 vertices.
/// Only sources with the same materials are joined. A larger mesh is left out, as are all after the first 100,000.
std::vector<CombinedMesh> CombineChildMeshesToList(const SceneObject& goParent);

/// New objects "<name>_<k>" at the origin that show the combined meshes, in the place of their sources, which are
/// switched off. Nothing, and no change, unless the first child has a renderer and no levels of detail.
std::optional<std::vector<SceneObject*>> CombineChildrenIntoMeshRenderer(const SceneObject& goParent,
                                                                         const std::string& name);

/// Merges every mesh of the subtree, in world space, into one, which becomes the object's own.
std::shared_ptr<Mesh> CombineChildMeshes(SceneObject& object);

/// All the vertices, with the triangles of one sub-mesh.
Mesh CopySubMesh(const Mesh& mesh, int subMeshIndex);

template <class T, class... Rest>
std::vector<T> ConcatArrays(std::vector<T> first, const Rest&... rest) {
    (first.insert(first.end(), rest.begin(), rest.end()), ...);
    return first;
}

}  // namespace orvane::engine::MiscTools
