#include "engine/transport/mesh/road_mesh_constructor.h"

#include "platform/assets/mesh.h"

namespace orvane::engine {
namespace {

float SecureFloat(float value) {
    return std::isfinite(value) ? value : 0;
}

template <class T>
std::vector<T> Slice(const std::vector<T>& items, std::size_t from, std::size_t to) {
    return {items.data() + from, items.data() + to};
}

}  // namespace

void RoadSection::AddVert(Vec3 vertex, Vec2 uv) {
    verts.emplace_back(SecureFloat(vertex.x), SecureFloat(vertex.y), SecureFloat(vertex.z));
    uvs.emplace_back(SecureFloat(uv.x), SecureFloat(uv.y));
}

void RoadMeshConstructor::AddSection(const RoadSection& section) {
    if (section.tris.empty()) return;
    for (const int corner : section.tris) all_.tris.push_back(corner + static_cast<int>(all_.verts.size()));
    all_.verts.insert(all_.verts.end(), section.verts.begin(), section.verts.end());
    all_.uvs.insert(all_.uvs.end(), section.uvs.begin(), section.uvs.end());
    sections_.push_back({all_.verts.size(), all_.tris.size()});
}

std::shared_ptr<Mesh> RoadMeshConstructor::GetNextMaxMesh() {
    if (!HasNextMeshSection()) return nullptr;
    const SectionEnd start = consumedMeshSections_ > 0 ? sections_[consumedMeshSections_ - 1] : SectionEnd();
    SectionEnd end = start;
    while (HasNextMeshSection() && end.verts - start.verts < kFullMeshVertices)
        end = sections_[consumedMeshSections_++];

    std::vector<int> triangles = Slice(all_.tris, start.tris, end.tris);
    for (int& corner : triangles) corner -= static_cast<int>(start.verts);
    auto mesh = std::make_shared<Mesh>(Slice(all_.verts, start.verts, end.verts), std::move(triangles),
                                       Slice(all_.uvs, start.verts, end.verts));
    mesh->name = name + "_" + std::to_string(consumedMeshes++);
    return mesh;
}

}  // namespace orvane::engine
