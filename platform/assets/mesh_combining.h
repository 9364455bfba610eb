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

/// Carries a mesh's normals and the fronts of its faces through an affine transformation, even one that flattens.
class NormalTransform {
public:
    explicit NormalTransform(const Mat4& transform);

    /// True when two corners of each triangle must change places.
    bool Mirrors() const { return mirrors_; }
    Vec3 operator()(Vec3 normal) const {
        const Vec3 turned = cofactors_ * normal;
        const float length = glm::length(turned);
        return length > 0 ? turned / length : kUp;
    }

private:
    glm::mat3 cofactors_;
    bool mirrors_;
};

/// One mesh of all the pieces, in their order, with their normals, uvs and colours. A piece that is one sub-mesh of
/// several brings only the vertices that it uses. A mirroring transform keeps the fronts of faces outside.
Mesh CombineMeshes(std::span<const MeshPiece> pieces);

}  // namespace orvane
