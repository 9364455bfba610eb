/*
 * Makes simple ground and obstacles for physics tests. GridMesh computes a square grid, which
 * AddMeshCollider can put on a new scene object, while AddBox needs no mesh.
 */
#include "tests/support/terrain.h"

namespace orvane::test {

std::shared_ptr<Mesh> GridMesh(Vec2 corner, float size, int cells, const std::function<float(Vec2)>& heightAt) {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            // A size of 20 with 4 cells gives steps of 5. `cells` must be at least 1, as it is the
            // divisor.
            const Vec2 point = corner + Vec2(x, z) * (size / static_cast<float>(cells));
            const int here = static_cast<int>(vertices.size());
            // Rows hold cells + 1 vertices, so the vertex one row north is that much further on.
            const int north = here + cells + 1;
            vertices.push_back(FromXZ(point, heightAt ? heightAt(point) : 0));
            // Vertices on the northern and eastern edges begin no quad, as they have no neighbour
            // beyond.
            if (x < cells && z < cells)
                triangles.insert(triangles.end(), {here, north, north + 1, here, north + 1, here + 1});
        }
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(triangles));
}

MeshCollider& AddMeshCollider(std::shared_ptr<Mesh> mesh, int layer) {
    SceneObject& object = SceneObject::Create("Mesh");
    object.SetLayer(layer);
    auto& collider = object.AddComponent<MeshCollider>();
    collider.SetMesh(std::move(mesh));
    return collider;
}

BoxCollider& AddBox(Vec3 center, Vec3 size, int layer) {
    SceneObject& object = SceneObject::Create("Box");
    object.SetLayer(layer);
    object.SetPosition(center);
    auto& collider = object.AddComponent<BoxCollider>();
    collider.SetSize(size);
    return collider;
}

}  // namespace orvane::test
