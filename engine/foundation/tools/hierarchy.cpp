/*
 * Applies changes and measurements to a scene object together with what lies below it. The two box
 * functions share one helper, so the height always agrees with the logged bounds, while the older
 * height function reads a single renderer.
 */
#include "engine/foundation/tools/hierarchy.h"

#include "platform/render/mesh_renderer.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

// Only the size of each renderer's world bounds is used; the centre is replaced by the object's
// position. A mesh modelled off its pivot therefore gets a shifted box.
Bounds BoxAroundCentredRenderers(const SceneObject& object) {
    Bounds box;
    for (const MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>())
        box.Encapsulate(Bounds::Around(renderer->Object().Position(), renderer->WorldBounds().Size()));
    return box;
}

}  // namespace

void TransformExtensions::SetLayer(SceneObject& object, int layer) {
    for (SceneObject* member : object.Subtree(Inactive::Include)) member->SetLayer(layer);
}

void MiscTools::MoveChildren(SceneObject& source, SceneObject& target) {
    // The list is copied first, because each SetParent takes a child away from the source.
    const std::vector<SceneObject*> children = source.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->SetParent(&target);
}

int MiscTools::ActivateSceneObject(SceneObject& object, bool activateOn) {
    if (activateOn || !object.ActiveInHierarchy()) return 0;
    // The active objects are collected before the first is switched off, since that makes
    // everything below it inactive in the scene. Each loses its own flag, so switching the top
    // object on again does not bring the rest back.
    const std::vector<SceneObject*> active = object.Subtree();
    for (SceneObject* member : active) member->SetActive(false);
    return static_cast<int>(active.size());
}

Bounds MiscTools::GetSceneObjectBounds(const SceneObject& object) {
    const Bounds box = BoxAroundCentredRenderers(object);
    LogInfo("Bounds of '{}': centre {}, size {}", object.Name(), ToString(box.Center()), ToString(box.Size()));
    return box;
}

float MiscTools::GetSceneObjectHeight(const SceneObject& object) {
    return BoxAroundCentredRenderers(object).Size().y;
}

float MiscTools::GetSceneObjectHeight_old(const SceneObject& object) {
    if (const auto* renderer = object.GetComponentInChildren<MeshRenderer>()) return renderer->WorldBounds().Size().y;
    LogWarning("'{}' has no mesh renderer, so its height is -1.", object.Name());
    return -1;
}

}  // namespace orvane::engine
