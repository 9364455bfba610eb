/*
 * Creates scene objects from meshes and joins many small meshes into few. MakeSceneObject checks a
 * mesh and passes it to AttachMesh, which sets up the renderer and collider. For joining,
 * ShownMeshes collects the visible renderers, CombineChildMeshesToList sorts them into groups that
 * look alike, and CombineChildrenIntoMeshRenderer shows each group as a new object and disables
 * its sources. CombineChildMeshes is the simpler way, with one mesh for everything.
 */
#include "engine/scene/meshes/mesh_objects.h"

#include "engine/foundation/tools/vectors.h"
#include "platform/assets/mesh_combining.h"
#include "platform/physics/collider.h"
#include "platform/render/lod_group.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world/log.h"

namespace orvane::engine::MiscTools {
namespace {

constexpr int kMostCombinedVertices = 64000;
constexpr std::size_t kCombineStepBudget = 100000;

/// Empty when nothing is wrong.
std::string_view FaultOf(const Mesh& mesh) {
    // UVs are optional, so an empty list is no fault; a list of any other length must match.
    if (!mesh.Uvs().empty() && mesh.Uvs().size() != mesh.Vertices().size()) return "the UVs do not match the vertices";
    if (mesh.Triangles().size() % 3 != 0) return "the number of indices is not a multiple of three";
    for (const int index : mesh.Triangles())
        if (index < 0 || index >= mesh.VertexCount()) return "a triangle names a vertex that does not exist";
    return {};
}

std::vector<MeshRenderer*> ShownMeshes(const SceneObject& top) {
    std::vector<MeshRenderer*> renderers = top.GetComponentsInChildren<MeshRenderer>();
    // The cut comes before the hidden renderers are removed, so those count towards the budget as
    // well.
    if (renderers.size() > kCombineStepBudget) renderers.resize(kCombineStepBudget);
    // Callers dereference GetMesh() without a test and rely on this filter.
    std::erase_if(renderers, [](const MeshRenderer* shown) { return !shown->IsEnabled() || !shown->GetMesh(); });
    return renderers;
}

bool LookAlike(const MeshRenderer& a, const MeshRenderer& b) {
    // The material lists are compared by pointer and in order, so two separate materials with
    // equal settings keep their meshes apart.
    return a.Materials() == b.Materials() && a.Tint() == b.Tint() && a.CastsShadows() == b.CastsShadows();
}

/// A combined mesh while it is being filled.
struct CombineGroup {
    std::vector<MeshRenderer*> sources;
    std::vector<MeshPiece> pieces;
    int vertexCount = 0;

    void Add(MeshRenderer& source) {
        sources.push_back(&source);
        const Mesh& mesh = *source.GetMesh();
        // The first source decides how many slots the group has. It is read after the push, so
        // that front() exists for the first source too. Further sub-meshes of later sources are
        // left out, with a warning.
        const int slots = sources.front()->GetMesh()->SubMeshCount();
        if (mesh.SubMeshCount() > slots)
            LogWarning("You can not call this function unless all child objects have the same mesh.");
        for (int slot = 0; slot < std::min(slots, mesh.SubMeshCount()); ++slot) {
            pieces.push_back({&mesh, source.Object().LocalToWorld(), slot, slot});
            vertexCount += mesh.VertexCount();
        }
    }
};

}  // namespace

SceneObject* MakeSceneObject(Mesh mesh, std::string name, MeshObjectOptions options) {
    // Tested before the faults, so that an empty mesh gives null without a warning.
    if (mesh.Triangles().size() < 2) return nullptr;
    if (const std::string_view fault = FaultOf(mesh); !fault.empty()) {
        LogWarning("MakeSceneObject: {}", fault);
        return nullptr;
    }
    if (options.pivotAdjustment) {
        std::vector<Vec3> vertices = mesh.Vertices();
        AlignVerticiesToOrigin(vertices, *options.pivotAdjustment);
        mesh.SetVertices(std::move(vertices));
    }
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetLayer(options.layer);
    object.SetStatic(options.makeStatic);
    // The caller gets the outer object even when the mesh sits on a child. The layer and the
    // static flag are therefore set on the outer object above and on the holder by AttachMesh.
    SceneObject& holder = options.meshChildName ? SceneObject::Create(*options.meshChildName, &object) : object;
    AttachMesh(holder, std::make_shared<Mesh>(std::move(mesh)), std::move(options));
    return &object;
}

void AttachMesh(SceneObject& object, std::shared_ptr<Mesh> mesh, MeshObjectOptions options) {
    if (options.materials.empty()) options.materials.emplace_back();
    object.SetLayer(options.layer);
    // Only switches the flag on; an object that is already static stays so.
    if (options.makeStatic) object.SetStatic(true);
    auto& renderer = object.GetOrAddComponent<MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    renderer.SetMaterials(std::move(options.materials));
    renderer.SetCastsShadows(options.castShadows);
    // A collider that the object already has then keeps its old mesh.
    if (!options.addCollider) return;
    if (auto* collider = object.GetComponent<MeshCollider>())
        collider->SetMesh(renderer.GetMesh());
    else
        object.AddComponent<MeshCollider>();
}

std::vector<CombinedMesh> CombineChildMeshesToList(const SceneObject& goParent) {
    std::vector<CombineGroup> groups;
    for (MeshRenderer* source : ShownMeshes(goParent)) {
        const int vertexCount = source->GetMesh()->VertexCount();
        if (vertexCount > kMostCombinedVertices) continue;
        // The search runs backwards to find the newest group of the same look, since a newer one
        // is opened only when the one before it had no room. Meshes of 30,000, 30,000 and 10,000
        // vertices with one slot each give a group of 60,000 and then one of 10,000.
        const auto open = std::find_if(groups.rbegin(), groups.rend(), [&](const CombineGroup& group) {
            return LookAlike(*group.sources[0], *source);
        });
        const bool fits = open != groups.rend() && open->vertexCount + vertexCount <= kMostCombinedVertices;
        (fits ? *open : groups.emplace_back()).Add(*source);
    }
    std::vector<CombinedMesh> combined;
    combined.reserve(groups.size());
    for (CombineGroup& group : groups)
        combined.push_back({std::make_shared<Mesh>(CombineMeshes(group.pieces)), std::move(group.sources)});
    return combined;
}

std::optional<std::vector<SceneObject*>> CombineChildrenIntoMeshRenderer(const SceneObject& goParent,
                                                                         const std::string& name) {
    const SceneObject* first = goParent.FirstChild();
    // Only the first child is examined and stands for the rest. The empty optional means that
    // nothing was tried, whereas an empty list means that no mesh was showing.
    if (!first || !first->GetComponent<MeshRenderer>() || first->GetComponent<LodGroup>()) return std::nullopt;
    std::vector<SceneObject*> objects;
    for (const CombinedMesh& combined : CombineChildMeshesToList(goParent)) {
        const MeshRenderer& model = *combined.sources.front();
        // Created without a parent, because the combined vertices are already in world space and a
        // parent's transform would move them again.
        SceneObject& object = SceneObject::Create(fmt::format("{}_{}", name, objects.size()));
        AttachMesh(object, combined.mesh,
                   {.materials = model.Materials(), .addCollider = false, .castShadows = model.CastsShadows()});
        object.RequireComponent<MeshRenderer>().SetTint(model.Tint());
        // Only the renderers are disabled, so the sources' objects and colliders remain. A second
        // call skips them, because ShownMeshes leaves out disabled renderers.
        for (MeshRenderer* source : combined.sources) source->SetEnabled(false);
        objects.push_back(&object);
    }
    return objects;
}

// Unlike the grouped version, this ignores differences in material, sets no vertex limit and
// leaves the sources enabled. The object's own mesh, if it shows, is part of the result that
// replaces it.
std::shared_ptr<Mesh> CombineChildMeshes(SceneObject& object) {
    std::vector<MeshPiece> pieces;
    for (const MeshRenderer* source : ShownMeshes(object))
        pieces.push_back({source->GetMesh().get(), source->Object().LocalToWorld(), std::nullopt});
    auto mesh = std::make_shared<Mesh>(CombineMeshes(pieces));
    object.GetOrAddComponent<MeshRenderer>().SetMesh(mesh);
    return mesh;
}

Mesh CopySubMesh(const Mesh& mesh, int subMeshIndex) {
    Mesh copy = mesh;
    // The vertex list stays whole, so the sub-mesh's indices remain valid without renumbering.
    copy.SetTriangles(mesh.Triangles(subMeshIndex));
    // Set again after the triangles, so that the copy ends up with the source's normals whatever
    // SetTriangles does to them.
    copy.SetNormals(mesh.Normals());
    return copy;
}

}  // namespace orvane::engine::MiscTools
