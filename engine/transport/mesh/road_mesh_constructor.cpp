/*
 * Joins all sections into one running set of vertex, texture and triangle lists, and remembers
 * where each section begins. Dealing copies ranges of whole sections out of these lists into
 * meshes and leaves the lists intact, so `Triangles` gives the full surface before and after. A
 * section must be started before triangles are added, as their corners count from its start.
 */
#include "engine/transport/mesh/road_mesh_constructor.h"

#include "platform/assets/mesh.h"

namespace orvane::engine {
namespace {

// The item at `to` is not included, so the start of the next section can serve as the end of this
// one.
template <class T>
std::vector<T> Slice(const std::vector<T>& items, std::size_t from, std::size_t to) {
    return {items.data() + from, items.data() + to};
}

}  // namespace

float RoadMeshConstructor::SecureFloat(float value) {
    return std::isfinite(value) ? value : 0;
}

void RoadMeshConstructor::CreateMeshSection() {
    sections_.push_back(StartOf(sections_.size()));
}

void RoadMeshConstructor::AddVert(Vec3 vertex, Vec2 uv) {
    all_.AddVert({SecureFloat(vertex.x), SecureFloat(vertex.y), SecureFloat(vertex.z)},
                 {SecureFloat(uv.x), SecureFloat(uv.y)});
}

void RoadMeshConstructor::AddVerts(std::span<const Vec3> vertices, std::span<const Vec2> uvs) {
    // Stops at the shorter list, so a vertex never lacks its texture point.
    for (std::size_t i = 0; i < std::min(vertices.size(), uvs.size()); ++i) AddVert(vertices[i], uvs[i]);
}

void RoadMeshConstructor::AddTriangle(int a, int b, int c) {
    // Stored corners count from the start of the whole list: in a section that begins at vertex
    // 40, corner 2 becomes 42. With no section yet, `at` throws.
    const auto first = static_cast<int>(sections_.at(sections_.size() - 1).verts);
    all_.AddTriangle(first + a, first + b, first + c);
}

void RoadMeshConstructor::AddSection(const RoadSection& section) {
    // Skipping it whole keeps vertices without triangles, and meshes made only of them, out of the
    // lists.
    if (section.tris.empty()) return;
    CreateMeshSection();
    AddVerts(section.verts, section.uvs);
    for (std::size_t i = 0; i < section.tris.size(); i += 3)
        AddTriangle(section.tris[i], section.tris[i + 1], section.tris[i + 2]);
}

std::vector<TripleVector3> RoadMeshConstructor::Triangles() const {
    std::vector<TripleVector3> triangles;
    triangles.reserve(all_.tris.size() / 3);
    const auto corner = [&](std::size_t i) { return all_.verts.at(all_.tris[i]); };
    for (std::size_t i = 0; i < all_.tris.size(); i += 3)
        triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
    return triangles;
}

RoadMeshConstructor::SectionStart RoadMeshConstructor::StartOf(std::size_t section) const {
    return section < sections_.size() ? sections_[section] : SectionStart{all_.verts.size(), all_.tris.size()};
}

std::shared_ptr<Mesh> RoadMeshConstructor::GetNextMaxMesh() {
    if (!HasNextMeshSection()) return nullptr;
    const SectionStart start = StartOf(consumedMeshSections_);
    // The limit is tested before a section is taken, so a mesh gets at least one and may pass the
    // limit. Two sections of 40000 vertices go together as 80000, and a third waits for the next
    // mesh.
    SectionStart end = start;
    while (HasNextMeshSection() && end.verts - start.verts < kFullMeshVertices) end = StartOf(++consumedMeshSections_);

    std::vector<int> triangles = Slice(all_.tris, start.tris, end.tris);
    // Corners must count from the mesh's own first vertex: with a start of 80000, corner 80002
    // becomes 2.
    for (int& corner : triangles) corner -= static_cast<int>(start.verts);
    auto mesh = std::make_shared<Mesh>(Slice(all_.verts, start.verts, end.verts), std::move(triangles),
                                       Slice(all_.uvs, start.verts, end.verts));
    mesh->name = name + "_" + std::to_string(consumedMeshes++);
    return mesh;
}

}  // namespace orvane::engine
