/*
 * Joins pieces of meshes into one. CombineMeshes goes over the pieces once to find how much room
 * to reserve and whether colours are needed, then hands each piece that has a mesh to a
 * MeshCombiner, whose growing arrays Finish moves into the result. Points go through the piece's
 * matrix, while NormalTransform deals with the normals and the winding of the triangles.
 */
#include "platform/assets/mesh_combining.h"

#include <algorithm>

namespace orvane {

namespace {

class MeshCombiner {
public:
    MeshCombiner(std::size_t expectedVertices, bool withColors) : withColors_(withColors) {
        vertices_.reserve(expectedVertices);
        normals_.reserve(expectedVertices);
        uvs_.reserve(expectedVertices);
    }

    void Add(const MeshPiece& piece) {
        const Mesh& mesh = *piece.mesh;
        const NormalTransform turn(piece.transform);
        const std::vector<Vec3>& normals = mesh.Normals();
        // Indices belong to one source mesh, so the map starts again at -1 for each piece. `place`
        // copies a vertex on its first use and afterwards only returns its new index.
        placed_.assign(mesh.VertexCount(), -1);
        const auto place = [&](int vertex) {
            if (placed_[vertex] < 0) {
                placed_[vertex] = static_cast<int>(vertices_.size());
                vertices_.push_back(TransformPoint(piece.transform, mesh.Vertices()[vertex]));
                normals_.push_back(turn(normals[vertex]));
                uvs_.push_back(mesh.UvAt(vertex));
                if (withColors_) colors_.push_back(mesh.ColorAt(vertex));
            }
            return placed_[vertex];
        };
        // Placing all the vertices up front keeps their source order, and keeps those that no
        // triangle uses.
        if (TakesAll(piece))
            for (int vertex = 0; vertex < mesh.VertexCount(); ++vertex) place(vertex);

        // Slots that no piece fills stay as empty sub-meshes: a lone piece aimed at 2 makes three.
        if (piece.targetSubMesh >= std::ssize(subMeshes_)) subMeshes_.resize(piece.targetSubMesh + 1);
        std::vector<int>& triangles = subMeshes_.at(piece.targetSubMesh);
        const int last = piece.subMesh.value_or(mesh.SubMeshCount() - 1);
        for (int subMesh = piece.subMesh.value_or(0); subMesh <= last; ++subMesh)
            mesh.ForEachTriangle(subMesh, [&](int a, int b, int c) {
                if (turn.Mirrors()) std::swap(b, c);
                for (const int corner : {a, b, c}) triangles.push_back(place(corner));
            });
    }

    Mesh Finish() {
        Mesh mesh(std::move(vertices_), {}, std::move(uvs_));
        mesh.SetNormals(std::move(normals_));
        mesh.SetColors(std::move(colors_));
        for (int i = 0; i < std::ssize(subMeshes_); ++i) mesh.SetTriangles(std::move(subMeshes_[i]), i);
        return mesh;
    }

    static bool TakesAll(const MeshPiece& piece) { return !piece.subMesh || piece.mesh->SubMeshCount() == 1; }

private:
    bool withColors_;
    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uvs_;
    std::vector<Color32> colors_;
    std::vector<std::vector<int>> subMeshes_;
    std::vector<int> placed_;  ///< Where each vertex of the current piece went.
};

}  // namespace

NormalTransform::NormalTransform(const Mat4& transform) {
    const Vec3 x(transform[0]);
    const Vec3 y(transform[1]);
    const Vec3 z(transform[2]);
    // These columns are the inverse transpose times the determinant, so nothing is divided and a
    // flattening matrix still works. A scale of (2, 1, 1) gives the diagonal (1, 2, 2), which
    // takes the normal (1, 1, 0) to (1, 2, 0) before it is normalized.
    cofactors_ = glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    // This is the determinant. A negative one has flipped the sign of the cofactors as well, so
    // they are negated back.
    mirrors_ = glm::dot(x, cofactors_[0]) < 0;
    if (mirrors_) cofactors_ = -cofactors_;
}

Mesh CombineMeshes(std::span<const MeshPiece> pieces) {
    std::size_t expectedVertices = 0;
    bool withColors = false;
    for (const MeshPiece& piece : pieces) {
        if (!piece.mesh) continue;
        if (MeshCombiner::TakesAll(piece)) expectedVertices += piece.mesh->VertexCount();
        // One coloured piece is enough for colours throughout, so `colors_` ends up either empty
        // or as long as `vertices_`.
        withColors = withColors || !piece.mesh->Colors().empty();
    }
    MeshCombiner combiner(expectedVertices, withColors);
    for (const MeshPiece& piece : pieces)
        if (piece.mesh) combiner.Add(piece);
    return combiner.Finish();
}

}  // namespace orvane
