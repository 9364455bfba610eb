/*
 * Stores the lists that make up a mesh and derives normals, bounds and the joined triangle list
 * from them on demand. Setters raise the revision and drop the derived data that their change
 * affects; the const getters rebuild it in mutable members.
 */
#include "platform/assets/mesh.h"

namespace orvane {

Mesh::Mesh(std::vector<Vec3> vertices, std::vector<int> triangles, std::vector<Vec2> uvs)
    : vertices_(std::move(vertices)), uvs_(std::move(uvs)) {
    subMeshes_.front() = std::move(triangles);
}

// Leaves the bounds alone, because triangle changes come here too and only vertices affect those.
void Mesh::ShapeChanged() {
    ++revision_.value;
    faceNormals_.clear();
}

void Mesh::SetVertices(std::vector<Vec3> vertices) {
    vertices_ = std::move(vertices);
    bounds_.reset();
    ShapeChanged();
}

void Mesh::SetVertex(int index, Vec3 position) {
    // A bad index throws `std::out_of_range` before anything has changed.
    vertices_.at(index) = position;
    bounds_.reset();
    ShapeChanged();
}

void Mesh::SetUvs(std::vector<Vec2> uvs) {
    uvs_ = std::move(uvs);
    ++revision_.value;
}

void Mesh::SetColors(std::vector<Color32> colors) {
    colors_ = std::move(colors);
    ++revision_.value;
}

void Mesh::SetTangents(std::vector<Vec4> tangents) {
    tangents_ = std::move(tangents);
    ++revision_.value;
}

const std::vector<Vec3>& Mesh::Normals() const {
    // Given normals count only while there is one for each vertex; otherwise those of the faces
    // take over.
    if (givenNormals_.size() == vertices_.size()) return givenNormals_;
    if (faceNormals_.size() == vertices_.size()) return faceNormals_;

    faceNormals_.assign(vertices_.size(), Vec3(0));
    for (int subMesh = 0; subMesh < SubMeshCount(); ++subMesh)
        ForEachTriangle(subMesh, [&](int a, int b, int c) {
            // The cross product is as long as twice the triangle's area, so large faces weigh more
            // in the sum.
            const Vec3 byArea = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            for (const int corner : {a, b, c}) faceNormals_[corner] += byArea;
        });
    for (Vec3& normal : faceNormals_) {
        const float length = glm::length(normal);
        // A vertex without triangles, or whose faces cancel out, has no direction to normalise.
        normal = length > 0 ? normal / length : kUp;
    }
    return faceNormals_;
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
    givenNormals_ = std::move(normals);
    ++revision_.value;
}

void Mesh::RecalculateNormals() {
    // An empty list no longer matches the vertex count, so `Normals` turns to the faces.
    SetNormals({});
}

void Mesh::SetSubMeshCount(int count) {
    subMeshes_.resize(std::max(count, 1));
    joinedTriangles_.clear();
    ShapeChanged();
}

const std::vector<int>& Mesh::Triangles() const {
    if (subMeshes_.size() == 1) return subMeshes_.front();
    // Empty also means not built yet.
    if (joinedTriangles_.empty())
        for (const std::vector<int>& triangles : subMeshes_)
            joinedTriangles_.insert(joinedTriangles_.end(), triangles.begin(), triangles.end());
    return joinedTriangles_;
}

int Mesh::TriangleCount() const {
    std::size_t count = 0;
    for (const std::vector<int>& triangles : subMeshes_) count += triangles.size() / 3;
    return static_cast<int>(count);
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    // Called even when the count stays the same, as it drops the joined list and raises the
    // revision. Setting sub-mesh 2 of a mesh with one leaves an empty one between.
    SetSubMeshCount(std::max(SubMeshCount(), subMesh + 1));
    subMeshes_.at(subMesh) = std::move(triangles);
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    SetSubMeshCount(1);
    subMeshes_.front() = std::move(triangles);
}

const Bounds& Mesh::GetBounds() const {
    if (!bounds_) {
        Bounds bounds;
        for (const Vec3& vertex : vertices_) bounds.Encapsulate(vertex);
        bounds_ = bounds;
    }
    return *bounds_;
}

void Mesh::Clear() {
    // Assigning a whole mesh raises the revision instead of copying it, so holders of the old
    // number notice the change. Only the name is carried over.
    Mesh empty;
    empty.name = std::move(name);
    *this = std::move(empty);
}

}  // namespace orvane
