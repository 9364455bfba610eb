/*
 * Turns a flat outline into a solid by adding walls and, on request, an opposite face.
 * ExtrudeSides puts the walls into a new object and uses CreateOppositeFace for the far end, which
 * in turn hands a shifted, reversed copy of the face to MergeIntoSceneObjectMesh.
 * ExtendWallsDownTo can lengthen such walls later; it depends on the vertex order that WallsAlong
 * writes.
 */
#include "engine/scene/meshes/mesh_algorithms.h"

#include "engine/foundation/tools/vectors.h"
#include "engine/scene/meshes/mesh_objects.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace orvane::engine::MeshAlgorithms {
namespace {

Mesh WallsAlong(std::span<const Vec3> outline, Vec3 extrusion, UVNinja::UVMethodQuad uvMethod) {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
    vertices.reserve(kVerticesPerWall * outline.size());
    uvs.reserve(kVerticesPerWall * outline.size());
    triangles.reserve(6 * outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3 start = outline[i];
        // The modulo closes the outline, so its first point must not be repeated at the end, or a
        // wall of zero length results. Four points give 16 vertices and 24 indices.
        const Vec3 end = outline[(i + 1) % outline.size()];
        const auto first = static_cast<int>(vertices.size());
        // ExtendWallsDownTo relies on this order: in walls extruded downwards, vertices 0 and 3
        // are the tops and 1 and 2 the feet below them.
        vertices.insert(vertices.end(), {start, start + extrusion, end + extrusion, end});
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
        UVNinja::AddUVSQuad(uvMethod, uvs, glm::distance(start, end), glm::length(extrusion));
    }
    return {std::move(vertices), std::move(triangles), std::move(uvs)};
}

}  // namespace

SceneObject* ExtrudeSides(std::span<const Vec3> polyVerts, Vec3 extrusion, SideOptions options) {
    // Returning before the merge leaves mergeObject unchanged when there is no outline.
    if (polyVerts.empty()) return nullptr;
    if (options.mergeObject) CreateOppositeFace(*options.mergeObject, extrusion);
    SceneObject& sides = SceneObject::Create(kSidesName, options.parent);
    MiscTools::AttachMesh(sides, std::make_shared<Mesh>(WallsAlong(polyVerts, extrusion, options.uvMethod)),
                          {.materials = std::move(options.materials),
                           .layer = options.layer,
                           .makeStatic = options.parent && options.parent->IsStatic()});
    return &sides;
}

void ExtendWallsDownTo(Mesh& walls, float bottom) {
    std::vector<Vec3> vertices = walls.Vertices();
    std::vector<Vec2> uvs = walls.Uvs();
    const auto extend = [&](std::size_t top, std::size_t foot) {
        const float height = vertices[top].y - vertices[foot].y;
        // Walls are only ever lengthened: a bottom at or above the foot changes nothing. The test
        // of the height also keeps the division below from dividing by zero.
        if (height <= 0 || bottom >= vertices[foot].y) return;
        // The UV is extrapolated along the wall. With a top at 10, a foot at 8 and a bottom of 5
        // the factor is 5 / 2 = 2.5, so the texture keeps its scale.
        if (!uvs.empty()) uvs[foot] = uvs[top] + (uvs[foot] - uvs[top]) * ((vertices[top].y - bottom) / height);
        vertices[foot].y = bottom;
    };
    for (std::size_t wall = 0; wall + kVerticesPerWall <= vertices.size(); wall += kVerticesPerWall) {
        extend(wall, wall + 1);
        extend(wall + 3, wall + 2);
    }
    walls.SetVertices(std::move(vertices));
    walls.SetUvs(std::move(uvs));
}

bool CreateOppositeFace(SceneObject& polySceneObject, Vec3 extrusion) {
    const auto* renderer = polySceneObject.GetComponentInChildren<MeshRenderer>();
    if (!renderer || !renderer->GetMesh()) return false;
    const Mesh& face = *renderer->GetMesh();
    // The vertices are copied without a transform, so a mesh found on a child fits only if that
    // child is not moved, turned or scaled against the object.
    std::vector<Vec3> vertices = face.Vertices();
    MiscTools::AdjustVerticies(vertices, extrusion);
    MergeIntoSceneObjectMesh(polySceneObject, {std::move(vertices), ReversedWinding(face.Triangles()), face.Uvs()});
    return true;
}

void MergeIntoSceneObjectMesh(SceneObject& target, const Mesh& addition) {
    auto& renderer = target.GetOrAddComponent<MeshRenderer>();
    const Mesh none;
    const Mesh& present = renderer.GetMesh() ? *renderer.GetMesh() : none;
    std::vector<int> triangles = present.Triangles();
    // The added vertices follow the present ones, so their indices shift: with 4 present, index 0
    // becomes 4.
    for (const int index : addition.Triangles()) triangles.push_back(index + present.VertexCount());
    std::vector<Vec2> uvs = present.Uvs();
    // Pads a present mesh that has no UVs with zeros; otherwise the addition's UVs would land on
    // the present vertices.
    if (!addition.Uvs().empty()) uvs.resize(present.Vertices().size());
    // A new mesh is built because the present one is shared, and other holders of it must not
    // change.
    renderer.SetMesh(std::make_shared<Mesh>(MiscTools::ConcatArrays(present.Vertices(), addition.Vertices()),
                                            std::move(triangles),
                                            MiscTools::ConcatArrays(std::move(uvs), addition.Uvs())));
    if (auto* collider = target.GetComponent<MeshCollider>()) collider->SetMesh(renderer.GetMesh());
}

// Swapping the outer two indices flips a triangle: 0, 1, 2 becomes 2, 1, 0.
std::vector<int> ReversedWinding(std::vector<int> triangles) {
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) std::swap(triangles[i], triangles[i + 2]);
    return triangles;
}

}  // namespace orvane::engine::MeshAlgorithms
