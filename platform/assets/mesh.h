#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/math/color.h"

namespace orvane {

class DataNode;

/// Triangles in sub-meshes, each drawn with one material. `cross(b - a, c - a)` points out of a triangle's front.
/// A plain value that may be built on any thread; normals and bounds are worked out when first read, so two threads
/// must not read those from one mesh at once. Lists may be set in any order: a vertex that a short list of uvs or
/// colours leaves out gets the default, and a triangle that names a missing vertex is not drawn.
class Mesh {
public:
    Mesh() = default;
    Mesh(std::vector<Vec3> vertices, std::vector<int> triangles, std::vector<Vec2> uvs = {});

    /// A primitive's name or a resource path; see docs/content.md. Null when there is no such mesh.
    static std::shared_ptr<Mesh> LoadAsset(std::string_view path);
    static std::shared_ptr<Mesh> ReadAsset(const DataNode& node);

    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vec3>& Vertices() const { return vertices_; }
    void SetVertices(std::vector<Vec3> vertices);
    /// Constant time.
    void SetVertex(int index, Vec3 position);

    /// (0, 0) is the bottom left of a texture.
    const std::vector<Vec2>& Uvs() const { return uvs_; }
    Vec2 UvAt(std::size_t vertex) const { return vertex < uvs_.size() ? uvs_[vertex] : Vec2(0); }
    void SetUvs(std::vector<Vec2> uvs);
    /// They multiply the material's colour.
    const std::vector<Color32>& Colors() const { return colors_; }
    Color32 ColorAt(std::size_t vertex) const {
        return vertex < colors_.size() ? colors_[vertex] : Color32{255, 255, 255, 255};
    }
    void SetColors(std::vector<Color32> colors);
    const std::vector<Vec4>& Tangents() const { return tangents_; }
    void SetTangents(std::vector<Vec4> tangents);

    /// One for each vertex: those that were set, else the average of the faces around it.
    const std::vector<Vec3>& Normals() const;
    void SetNormals(std::vector<Vec3> normals);
    /// Goes back to normals that follow the faces. Constant time.
    void RecalculateNormals();

    int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    /// At least one stays.
    void SetSubMeshCount(int count);
    /// Three vertex indices for each triangle.
    const std::vector<int>& Triangles(int subMesh) const { return subMeshes_.at(subMesh); }
    /// The triangles of all sub-meshes, one after the other.
    const std::vector<int>& Triangles() const;
    int TriangleCount() const;
    /// Adds sub-meshes as needed.
    void SetTriangles(std::vector<int> triangles, int subMesh);
    /// Leaves the mesh with one sub-mesh.
    void SetTriangles(std::vector<int> triangles);

    /// Calls `visit(a, b, c)` for each triangle of a sub-mesh whose vertices all exist.
    template <class Visit>
    void ForEachTriangle(int subMesh, Visit visit) const {
        const std::vector<int>& indices = Triangles(subMesh);
        const auto exists = [&](std::size_t i) { return static_cast<std::size_t>(indices[i]) < vertices_.size(); };
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            if (exists(i) && exists(i + 1) && exists(i + 2)) visit(indices[i], indices[i + 1], indices[i + 2]);
    }

    /// Around the vertices, always up to date.
    const Bounds& GetBounds() const;

    void Clear();

    /// Changes with every edit, assignment of another mesh included.
    std::uint64_t Revision() const { return revision_.value; }

    std::string name;

private:
    struct Counter {
        Counter() = default;
        Counter(const Counter& /*other*/) noexcept {}
        Counter& operator=(const Counter& /*other*/) noexcept {  // NOLINT(bugprone-unhandled-self-assignment)
            ++value;
            return *this;
        }
        ~Counter() = default;

        std::uint64_t value = 1;
    };

    void ShapeChanged();

    Counter revision_;
    std::vector<Vec3> vertices_;
    std::vector<Vec2> uvs_;
    std::vector<Color32> colors_;
    std::vector<Vec4> tangents_;
    std::vector<std::vector<int>> subMeshes_{1};
    std::vector<Vec3> givenNormals_;

    mutable std::vector<Vec3> faceNormals_;
    mutable std::vector<int> joinedTriangles_;
    mutable std::optional<Bounds> bounds_;
};

}  // namespace orvane
