/*
 * Builds walls along the outline of a flat mesh, and solids from such meshes. The wall functions
 * and `FlipTriWinding` first copy the mesh that an object shows and build a new one from it, so
 * other objects that share the original keep it. `OutlineEdges` finds the open edges.
 * `WithOutlineWalls` then adds walls to one mesh beside the source vertices, while `WallQuad`
 * makes separate quads with UVs in metres. `MakeSidesForPlaneIndividually` takes the vertices
 * themselves as the outline instead.
 */
#include "engine/scene/meshes/solid_tools.h"

#include <map>
#include <stdexcept>

#include "engine/foundation/tools/vectors.h"
#include "engine/scene/meshes/mesh_algorithms.h"
#include "engine/scene/meshes/mesh_objects.h"
#include "platform/assets/mesh_combining.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world/log.h"

namespace orvane::engine::MiscTools {
namespace {

/// From one vertex index to another.
using MeshEdge = std::pair<int, int>;

Mesh CopyOfShownMesh(const SceneObject& object) {
    const std::shared_ptr<Mesh>& mesh = object.RequireComponent<MeshRenderer>().GetMesh();
    if (!mesh) throw std::invalid_argument(fmt::format("\"{}\" has no mesh", object.Name()));
    return *mesh;
}

/// The edges that only one triangle has, each loop in walking order.
std::vector<MeshEdge> OutlineEdges(const std::vector<int>& triangles) {
    // The third corner's edge leads back to the first: triangle 0, 1, 2 gives 0-1, 1-2 and 2-0.
    const auto edgeAt = [&](std::size_t i) { return MeshEdge(triangles[i], triangles[i % 3 == 2 ? i - 2 : i + 1]); };
    // Drops the indices of an incomplete last triangle, so that `edgeAt` stays within the list.
    const std::size_t count = triangles.size() / 3 * 3;
    std::map<MeshEdge, int> uses;
    for (std::size_t i = 0; i < count; ++i) ++uses[edgeAt(i)];
    // Inner edges occur in both directions and drop out. Triangles 0, 1, 2 and 0, 2, 3 share the
    // edge between 0 and 2, once each way, which leaves 0-1, 1-2, 2-3 and 3-0. The key is the
    // start vertex, and it can repeat: two loops that touch at a vertex both start an edge there.
    std::multimap<int, int> unwalked;
    for (const auto& [edge, times] : uses)
        if (times == 1 && !uses.contains({edge.second, edge.first})) unwalked.insert(edge);

    std::vector<MeshEdge> outline;
    while (!unwalked.empty()) {
        // Goes on with an edge that starts where the last one ended. When none is left there, the
        // loop is closed, and the next one begins at the lowest remaining start vertex.
        auto next = outline.empty() ? unwalked.end() : unwalked.find(outline.back().second);
        if (next == unwalked.end()) next = unwalked.begin();
        outline.emplace_back(*next);
        unwalked.erase(next);
    }
    return outline;
}

/// Three copies of the flat mesh's vertices, each followed by a moved one: a pair for the two faces, and two pairs
/// that the walls take in turns, so that neighbouring walls share neither normals nor UVs. `triangles` are the faces.
Mesh WithOutlineWalls(const Mesh& flat, Vec3 extrusion, std::vector<int> triangles) {
    const int count = flat.VertexCount();
    std::vector<Vec3> moved = flat.Vertices();
    AdjustVerticies(moved, extrusion);
    const std::vector<Vec3> pair = ConcatArrays(flat.Vertices(), moved);
    std::vector<Vec2> faceUvs = flat.Uvs();
    // Pads missing UVs with zeros, so that the moved vertices' UVs start at index `count`, as
    // their positions do.
    faceUvs.resize(count);
    std::vector<Vec2> uvs = ConcatArrays(faceUvs, faceUvs);
    uvs.resize(3 * pair.size());

    bool useLastPair = false;
    for (const auto& [start, end] : OutlineEdges(flat.Triangles())) {
        // With 4 vertices the pairs start at 0, 8 and 16. Edge 0-1 takes a = 8 and b = 9 with the
        // moved corners 12 and 13; edge 1-2 then takes 17, 18, 21 and 22.
        const int a = (useLastPair ? 4 : 2) * count + start;
        const int b = (useLastPair ? 4 : 2) * count + end;
        useLastPair = !useLastPair;
        triangles.insert(triangles.end(), {a, a + count, b + count, b + count, b, a});
        uvs.at(a + count) = {1, 1};
        uvs.at(b + count) = {0, 1};
        uvs.at(b) = {0, 0};
        uvs.at(a) = {1, 0};
    }
    Mesh solid(ConcatArrays(pair, pair, pair), std::move(triangles), std::move(uvs));
    RecalculateTangents(solid);
    return solid;
}

// The v coordinate is the height at the outline and 0 at the moved edge: a 4 metre edge moved by 3
// metres gets (0, 3), (4, 3), (0, 0) and (4, 0). The corners wind in the same order as in
// `WithOutlineWalls`.
Mesh WallQuad(Vec3 start, Vec3 end, Vec3 extrusion) {
    const float width = glm::distance(start, end);
    const float height = glm::length(extrusion);
    return {{start, end, start + extrusion, end + extrusion},
            {0, 2, 3, 3, 1, 0},
            {{0, height}, {width, height}, {0, 0}, {width, 0}}};
}

// The quads keep the coordinates of the plane's mesh, so their object has to stand where the plane
// stands.
void PutWallsUnder(SceneObject& walls, const SceneObject& plane, SceneObject& parent) {
    walls.SetPosition(plane.Position());
    walls.SetParent(&parent);
}

}  // namespace

void ExtrudePlane(SceneObject& plane, const Extrusion& extrusion) {
    const Mesh flat = CopyOfShownMesh(plane);
    std::vector<int> back = MeshAlgorithms::ReversedWinding(flat.Triangles());
    // The back face uses the moved copy of the vertices: in a mesh of 4, index 2 becomes 6. Its
    // winding is reversed so that it faces away from the front.
    for (int& index : back) index += flat.VertexCount();
    AttachMesh(plane,
               std::make_shared<Mesh>(WithOutlineWalls(flat, extrusion.offset, ConcatArrays(flat.Triangles(), back))),
               {.materials = extrusion.materials, .layer = extrusion.layer});
}

SceneObject& MakeSidesForPlane(SceneObject& plane, const Extrusion& extrusion) {
    const Mesh flat = CopyOfShownMesh(plane);
    std::vector<Mesh> quads;
    for (const auto& [start, end] : OutlineEdges(flat.Triangles()))
        quads.push_back(WallQuad(flat.Vertices().at(start), flat.Vertices().at(end), extrusion.offset));
    std::vector<MeshPiece> pieces(quads.size());
    // The pieces point into `quads`, so this has to wait until the vector has stopped growing.
    for (std::size_t i = 0; i < quads.size(); ++i) pieces[i].mesh = &quads[i];

    SceneObject* side =
        MakeSceneObject(CombineMeshes(pieces), "side", {.materials = extrusion.materials, .layer = extrusion.layer});
    // The log below reads the first quad, and a mesh without open edges gives none, so it has to
    // stay behind this check.
    if (!side) return plane;
    PutWallsUnder(*side, plane, plane);
    const std::vector<Vec3>& corners = quads.front().Vertices();
    LogInfo("v1 = {}, v2 = {}, v3 = {}, v4 = {}", ToString(corners[0]), ToString(corners[1]), ToString(corners[2]),
            ToString(corners[3]));
    return plane;
}

// Passes no face triangles, so walls alone are drawn, though the faces' vertices stay in the mesh.
SceneObject& MakeSidesForPlane_OLD(SceneObject& plane, Vec3 extrusion, int layer) {
    auto walls = std::make_shared<Mesh>(WithOutlineWalls(CopyOfShownMesh(plane), extrusion, {}));
    AttachMesh(plane, std::move(walls),
               {.materials = plane.RequireComponent<MeshRenderer>().Materials(), .layer = layer});
    return plane;
}

// Joins vertex i to i + 1 and the last to the first, whatever the triangles say. The plane needs a
// collider, whose bounds help to place "sides". The result is the plane, not the new object.
SceneObject& MakeSidesForPlaneIndividually(SceneObject& plane, const Extrusion& extrusion, bool doCombineMeshes) {
    const std::vector<Vec3> outline = CopyOfShownMesh(plane).Vertices();
    const Vec2 footprint = XZ(plane.RequireComponent<Collider>().GetBounds().Size());
    SceneObject& sides = SceneObject::Create(MeshAlgorithms::kSidesName);
    sides.SetLayer(extrusion.layer);
    sides.SetPosition(plane.Position() + extrusion.offset - FromXZ(footprint + 1.0f));

    // Either the single quads get colliders or the combined mesh does, not both.
    MeshObjectOptions look{.materials = extrusion.materials, .layer = extrusion.layer, .addCollider = !doCombineMeshes};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        Mesh quad = WallQuad(outline[i], outline[(i + 1) % outline.size()], extrusion.offset);
        PutWallsUnder(*MakeSceneObject(std::move(quad), fmt::format("side{}", i), look), plane, sides);
    }
    if (!doCombineMeshes) return plane;

    // The combined mesh is in world space, but its object does not stand at the origin.
    const std::shared_ptr<Mesh> combined = CombineChildMeshes(sides);
    // With "sides" at x = 5, a vertex at x = 7 in the world becomes 2.
    std::vector<Vec3> vertices = combined->Vertices();
    AdjustVerticies(vertices, -sides.Position());
    combined->SetVertices(std::move(vertices));
    // The quads stay as children but stop drawing, or they would cover the same places as the
    // combined mesh.
    for (const SceneObject* quad : sides.Children()) quad->RequireComponent<MeshRenderer>().SetEnabled(false);
    look.addCollider = true;
    AttachMesh(sides, combined, std::move(look));
    return plane;
}

// Goes submesh by submesh, so that the division into submeshes stays as it was.
void FlipTriWinding(SceneObject& object) {
    auto flipped = std::make_shared<Mesh>(CopyOfShownMesh(object));
    for (int subMesh = 0; subMesh < flipped->SubMeshCount(); ++subMesh)
        flipped->SetTriangles(MeshAlgorithms::ReversedWinding(flipped->Triangles(subMesh)), subMesh);
    object.RequireComponent<MeshRenderer>().SetMesh(std::move(flipped));
}

// Works out for each triangle which directions in space u and v follow, and sums them at its
// corners, so a shared vertex gets a blend. The mesh needs a normal for each vertex.
void RecalculateTangents(Mesh& mesh) {
    const std::vector<Vec3>& vertices = mesh.Vertices();
    const std::vector<int>& triangles = mesh.Triangles();
    std::vector<Vec2> uvs = mesh.Uvs();
    // `uvs` is indexed unchecked below. At this size `vertices.at` guards it too, as it throws
    // first on a bad index.
    uvs.resize(vertices.size());
    std::vector<Vec3> alongU(vertices.size());
    std::vector<Vec3> alongV(vertices.size());
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::array corners{triangles[i], triangles[i + 1], triangles[i + 2]};
        const Vec3 edge1 = vertices.at(corners[1]) - vertices.at(corners[0]);
        const Vec3 edge2 = vertices.at(corners[2]) - vertices.at(corners[0]);
        const Vec2 step1 = uvs[corners[1]] - uvs[corners[0]];
        const Vec2 step2 = uvs[corners[2]] - uvs[corners[0]];
        const float determinant = step1.x * step2.y - step2.x * step1.y;
        // A triangle without area in the texture gives no direction, and would cause a division by
        // zero.
        if (determinant == 0) continue;
        for (const int corner : corners) {
            // For edges (2, 0, 0) and (0, 0, 3) with UV steps (1, 0) and (0, 1), the determinant
            // is 1 and the sums grow by just these edges.
            alongU[corner] += (edge1 * step2.y - edge2 * step1.y) / determinant;
            alongV[corner] += (edge2 * step1.x - edge1 * step2.x) / determinant;
        }
    }
    std::vector<Vec4> tangents(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec3 normal = mesh.Normals()[i];
        const Vec3 tangent = Normalized(ProjectOnPlane(alongU[i], normal));
        // With normal (0, 1, 0) and tangent (1, 0, 0) the cross product is (0, 0, -1); a v
        // direction of (0, 0, 3) opposes it and gives -1.
        tangents[i] = Vec4(tangent, glm::dot(glm::cross(normal, tangent), alongV[i]) < 0 ? -1 : 1);
    }
    mesh.SetTangents(std::move(tangents));
}

std::shared_ptr<Material> MakeMaterial(Color color) {
    // The namespace is needed, because the bare name would find this function too.
    std::shared_ptr<Material> material = orvane::MakeMaterial(color);
    material->name = "Alpha Additive";
    material->blend = BlendMode::Additive;
    return material;
}

SceneObject& Test_MakeSceneObject() {
    SceneObject& cylinder = CreatePrimitive(PrimitiveType::Cylinder);
    cylinder.SetPosition({10, 10, 10});
    return *MakeSceneObject(CopyOfShownMesh(cylinder), "izCylinder", {.pivotAdjustment = Vec3(0)});
}

}  // namespace orvane::engine::MiscTools
