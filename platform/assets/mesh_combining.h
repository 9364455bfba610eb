#pragma once

#include <optional>
#include <span>

#include "platform/assets/mesh.h"

namespace orvane {

/// A mesh, or one of its sub-meshes, on its way into another.
struct MeshPiece {
    const Mesh* mesh = nullptr;
    Mat4 transform;
    /// Nothing for all of them.
    std::optional<int> subMesh;
    /// The sub-mesh of the result that takes the triangles.
    int targetSubMesh = 0;
};

/// One mesh of all the pieces, in their order, with their normals, uvs and colours. A piece that is one sub-mesh of
/// several brings only the vertices that it uses. A mirroring transform keeps the fronts of faces outside.
Mesh CombineMeshes(std::span<const MeshPiece> pieces);

}  // namespace orvane
