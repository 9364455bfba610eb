/// Finding objects and components near an object. Each gives null when it finds nothing, and searches down a subtree
/// skip inactive objects unless they say otherwise.
#pragma once

#include <memory>
#include <string_view>

#include "platform/world/scene_object.h"

namespace orvane {
class Animator;
class Collider;
class Mesh;
class MeshRenderer;
class Rigidbody;
}  // namespace orvane

namespace orvane::engine::MiscTools {

template <class T>
T* GetClosestComponentInAncestor(const SceneObject& object) {
    return object.GetComponentInParent<T>();
}

/// On the object, else below it, else above it.
template <class T>
T* findComponent(const SceneObject& object) {
    T* below = object.GetComponentInChildren<T>();
    return below ? below : object.GetComponentInParent<T>();
}

/// Anywhere under the object's root.
template <class T>
T* findComponentFromRoot(SceneObject& object) {
    return object.Root().GetComponentInChildren<T>();
}

template <class T>
T* GetComponentInAncestor(SceneObject& object) {
    return findComponentFromRoot<T>(object);
}

MeshRenderer* getRenderer(const SceneObject& object);
Animator* getAnimation(SceneObject& object);

/// The object's own, else the first under its root.
Rigidbody* getRigidbody(SceneObject& object);
Collider* getCollider(SceneObject& object);
/// The same, else `getRenderer` of the parent.
MeshRenderer* getRendererObsolete(SceneObject& object);

struct MeshSearch {
    /// Gives the last object searched an empty mesh.
    bool createIfNotFound = false;
    bool fallbackToParent = false;
};

/// The object's own mesh, else the first below it that an animator poses.
std::shared_ptr<Mesh> getMesh(SceneObject& object, MeshSearch search = {});
/// That of the parent, else the object's own, which is made if need be.
std::shared_ptr<Mesh> getParentMesh(SceneObject& object);

/// The first of that name in the object's subtree, itself included.
SceneObject* getChildSceneObject(SceneObject& object, std::string_view name, Inactive inactive = Inactive::Skip);
/// The first of that name under the object's root.
inline SceneObject* getTransform(SceneObject& object, std::string_view name) {
    return getChildSceneObject(object.Root(), name);
}
inline SceneObject* getChildSceneObject_old(SceneObject& object, std::string_view name) {
    return getTransform(object, name);
}
/// The object itself, or its nearest ancestor of that name.
SceneObject* getAncestorSceneObject(SceneObject& object, std::string_view name);
/// Depth first, inactive ones included; never the parent itself.
SceneObject* FindDescendantWithTag(SceneObject& parent, std::string_view tag);

}  // namespace orvane::engine::MiscTools
