#include "engine/core/diagnostics/mesh_former.h"

#include "platform/input/input.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace orvane::engine {
namespace {

int AppendVertex(Mesh& mesh, Vec3 point) {
    std::vector<Vec3> vertices = mesh.Vertices();
    std::vector<Vec2> uvs = mesh.Uvs();
    uvs.resize(vertices.size());
    vertices.push_back(point);
    uvs.push_back(XZ(point));
    mesh.SetVertices(std::move(vertices));
    mesh.SetUvs(std::move(uvs));
    return mesh.VertexCount() - 1;
}

/// `triangle` counts through all sub-meshes.
void SplitTriangle(Mesh& mesh, int triangle, int middle) {
    int subMesh = 0;
    std::ptrdiff_t first = std::ptrdiff_t{3} * triangle;
    while (first >= std::ssize(mesh.Triangles(subMesh))) first -= std::ssize(mesh.Triangles(subMesh++));

    std::vector<int> corners = mesh.Triangles(subMesh);
    const int a = corners[first];
    const int b = corners[first + 1];
    const int c = std::exchange(corners[first + 2], middle);
    corners.insert(corners.begin() + first + 3, {middle, b, c, middle, c, a});
    mesh.SetTriangles(std::move(corners), subMesh);
}

}  // namespace

int MeshFormer::AddVertexAtHitPoint(const RaycastHit& hit, Vec3 offset) {
    auto* collider = dynamic_cast<MeshCollider*>(hit.collider);
    const std::shared_ptr<Mesh> original = collider ? collider->GetMesh() : nullptr;
    if (!original || hit.triangleIndex < 0 || hit.triangleIndex >= original->TriangleCount()) return -1;

    SceneObject& object = hit.Object();
    const auto mesh = std::make_shared<Mesh>(*original);
    const int vertex = AppendVertex(*mesh, object.InverseTransformPoint(hit.point) + offset);
    SplitTriangle(*mesh, hit.triangleIndex, vertex);
    mesh->RecalculateNormals();

    if (auto* renderer = object.GetComponent<MeshRenderer>(); renderer && renderer->GetMesh() == original)
        renderer->SetMesh(mesh);
    DestroyImmediate(*collider);
    object.AddComponent<MeshCollider>().SetMesh(mesh);
    return vertex;
}

void MeshFormer::Start() {
    cam = Object().GetComponent<Camera>();
}

void MeshFormer::Update() {
    const Pointer& pointer = Input().Primary();
    if (!cam || !pointer.pressed) return;
    if (const auto hit = Raycast(cam->ScreenPointToRay(pointer.position))) currNormal = hit->normal;
}

}  // namespace orvane::engine
