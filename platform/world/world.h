/// Internal to the platform: everyone else goes through `SceneObject`, `Component` and `Application`.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/world/application.h"
#include "platform/world/scene_object.h"

namespace orvane {

/// The service that owns every object and calls the hooks of a frame.
class World {
public:
    World();

    /// An object that is not yet awake, whatever its flag says: `Wake` comes when it is complete.
    SceneObject& NewObject(std::string name, SceneObject* parent, bool isTemplate);
    static void Wake(const std::vector<SceneObject*>& roots);

    struct Pose {
        Vec3 position;
        Quat rotation;
    };
    /// Without a pose, the copy has the original's local one.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, const Pose* pose);

    /// Holds the scene's roots as its children, though they do not call it their parent.
    SceneObject& Top() { return top_; }
    /// The first active object, in the order of the tree, that `wanted` accepts.
    SceneObject* FindActive(const std::function<bool(SceneObject&)>& wanted) const;
    static void Keep(SceneObject& object) { object.persistent_ = true; }

    /// Enters a component that has become active in the lists of its hooks.
    void Enlist(Component& component);
    /// Starts the components that are waiting to, then calls the hook on all that have it.
    void Run(Hook hook);
    /// Calls `hook` on every component that is awake, in the order of the tree.
    void Broadcast(const std::function<void(Component&)>& hook);

    void DestroyLater(SceneObject& object) { doomedObjects_.emplace_back(object); }
    void DestroyLater(Component& component) { doomedComponents_.emplace_back(component); }
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    /// Carries out deferred destruction, and frees what has been destroyed.
    void CollectGarbage();

    /// Destroys the scene but for the objects that are kept across scenes.
    void ClearScene();
    /// Destroys everything, templates included.
    void Clear();

private:
    /// A copy without a parent, not yet awake.
    SceneObject& Copy(const SceneObject& original);
    void StartPending();
    /// Calls `OnDisable` and `OnDestroy`. False when that has already been done.
    static bool Retire(Component& component);
    void Bury(SceneObject& object);

    SceneObject top_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::array<std::vector<Ref<Component>>, static_cast<int>(Hook::OnGui) + 1> hooks_;
    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::unique_ptr<SceneObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    int nextId_ = 1;
};

[[gnu::cold]] void ReportHookException(const Component& component, const std::exception& error);

/// Calls a hook, and reports its exception in place of passing it on.
template <class Function>
void CallHook(Component& component, const Function& hook) {
    try {
        std::invoke(hook, component);
    } catch (const std::exception& error) {
        ReportHookException(component, error);
    }
}

}  // namespace orvane
