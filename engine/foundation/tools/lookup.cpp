/*
 * Searches around an object for components, meshes and named or tagged objects. Most component
 * getters try the object first and then widen the search to its root; the mesh getters build on
 * two helpers, one that only looks and one that creates.
 */
#include "engine/foundation/tools/lookup.h"

#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"

namespace orvane::engine::MiscTools {
namespace {

// The fallback covers the whole tree under the root, so the result may sit on a sibling branch
// rather than above or below the object.
template <class T>
T* OwnOrUnderRoot(SceneObject& object) {
    T* own = object.GetComponent<T>();
    return own ? own : findComponentFromRoot<T>(object);
}

std::shared_ptr<Mesh> OwnOrAnimatedMesh(const SceneObject& object) {
    for (const MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>()) {
        const SceneObject& holder = renderer->Object();
        // A mesh on a descendant counts only if an animator is found from its holder upwards, so
        // an unanimated prop attached below is passed over. Renderers without a mesh are skipped
        // as well.
        if (renderer->GetMesh() && (&holder == &object || holder.GetComponentInParent<Animator>()))
            return renderer->GetMesh();
    }
    return nullptr;
}

// Adds only what is missing: a renderer if there is none, then a mesh if that renderer has none.
// An existing mesh is never replaced.
std::shared_ptr<Mesh> OwnOrNewMesh(SceneObject& object) {
    auto& renderer = object.GetOrAddComponent<MeshRenderer>();
    if (!renderer.GetMesh()) renderer.SetMesh(std::make_shared<Mesh>());
    return renderer.GetMesh();
}

}  // namespace

MeshRenderer* getRenderer(const SceneObject& object) {
    return findComponent<MeshRenderer>(object);
}

Animator* getAnimation(SceneObject& object) {
    return findComponentFromRoot<Animator>(object);
}

Rigidbody* getRigidbody(SceneObject& object) {
    return OwnOrUnderRoot<Rigidbody>(object);
}

Collider* getCollider(SceneObject& object) {
    return OwnOrUnderRoot<Collider>(object);
}

MeshRenderer* getRendererObsolete(SceneObject& object) {
    if (auto* renderer = OwnOrUnderRoot<MeshRenderer>(object)) return renderer;
    return object.Parent() ? getRenderer(*object.Parent()) : nullptr;
}

std::shared_ptr<Mesh> getMesh(SceneObject& object, MeshSearch search) {
    if (std::shared_ptr<Mesh> mesh = OwnOrAnimatedMesh(object)) return mesh;
    // The parent is tried before anything is created, and the flags travel along. With both set
    // and no mesh found, the new one therefore goes to the topmost ancestor, not to the object
    // first asked about.
    if (search.fallbackToParent && object.Parent()) return getMesh(*object.Parent(), search);
    return search.createIfNotFound ? OwnOrNewMesh(object) : nullptr;
}

std::shared_ptr<Mesh> getParentMesh(SceneObject& object) {
    // The parent is only searched, never given a mesh. Its subtree includes this object, so an
    // animated mesh found there may be this object's own.
    const std::shared_ptr<Mesh> parents = object.Parent() ? OwnOrAnimatedMesh(*object.Parent()) : nullptr;
    return parents ? parents : OwnOrNewMesh(object);
}

SceneObject* getChildSceneObject(SceneObject& object, std::string_view name, Inactive inactive) {
    for (SceneObject* member : object.Subtree(inactive))
        if (member->Name() == name) return member;
    return nullptr;
}

SceneObject* getAncestorSceneObject(SceneObject& object, std::string_view name) {
    SceneObject* ancestor = &object;
    while (ancestor && ancestor->Name() != name) ancestor = ancestor->Parent();
    return ancestor;
}

SceneObject* FindDescendantWithTag(SceneObject& parent, std::string_view tag) {
    for (SceneObject* member : parent.Subtree(Inactive::Include))
        if (member != &parent && member->Tag() == tag) return member;
    return nullptr;
}

}  // namespace orvane::engine::MiscTools
