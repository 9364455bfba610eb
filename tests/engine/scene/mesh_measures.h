/// Measures by which the tests of this folder judge meshes.
#pragma once

#include "platform/assets/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace orvane::test {

template <class Measure>
float SumOverTriangles(const Mesh& mesh, const Measure& measure) {
    double sum = 0;
    const std::vector<int>& indices = mesh.Triangles();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 a = mesh.Vertices().at(indices[i]);
        sum += measure(a, glm::cross(mesh.Vertices().at(indices[i + 1]) - a, mesh.Vertices().at(indices[i + 2]) - a));
    }
    return static_cast<float>(sum);
}

/// What the faces that look that way cover, seen from there.
inline float AreaFacing(const Mesh& mesh, Vec3 direction = kUp) {
    return SumOverTriangles(mesh, [&](Vec3, Vec3 normal) { return std::max(glm::dot(normal, direction), 0.0f) / 2; });
}

/// What upright walls enclose; negative when they face inwards.
inline float VolumeWithinWalls(const Mesh& mesh) {
    return SumOverTriangles(mesh, [](Vec3 corner, Vec3 normal) { return glm::dot(XZ(corner), XZ(normal)) / 4; });
}

inline const Mesh& MeshOf(const SceneObject& object) {
    return *object.RequireComponent<MeshRenderer>().GetMesh();
}

}  // namespace orvane::test
