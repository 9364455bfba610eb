/*
 * Turns a component's flags into lifecycle hooks and keeps the table of component classes by name.
 * `Refresh` compares the wanted state with the last one announced, so calling it with nothing
 * changed calls no hook.
 */
#include "platform/world/component.h"

#include <map>

#include <fmt/core.h>

#include "platform/world/world.h"

namespace orvane {
namespace {

struct ComponentRegistry {
    std::map<std::string_view, const ComponentType*> types;
};

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Without an object only the flag is stored, as `Refresh` reads the object.
    if (object_) Refresh();
}

void Component::Refresh() {
    if (!awake_ && !dying_ && object_->ActiveInHierarchy()) {
        // Set before the hook, so that a nested `Refresh` cannot call `Awake` twice.
        awake_ = true;
        CallHook(*this, &Component::Awake);
    }
    // Worked out after `Awake`, which may itself have disabled the component or deactivated the
    // object.
    const bool live = enabled_ && !dying_ && object_->ActiveInHierarchy();
    if (live == live_) return;
    live_ = live;
    if (live) Service<World>().Enlist(*this);
    CallHook(*this, live ? &Component::OnEnable : &Component::OnDisable);
}

void RegisterComponent(const ComponentType& type) {
    const auto [entry, added] = Service<ComponentRegistry>().types.emplace(type.name, &type);
    // Registering the same type again changes nothing; only a different type under a taken name
    // throws.
    if (entry->second != &type) throw std::logic_error(fmt::format("two components are called {}", type.name));
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto& types = Service<ComponentRegistry>().types;
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}

void Destroy(Component& component) {
    Service<World>().DestroyLater(component);
}

void DestroyImmediate(Component& component) {
    Service<World>().DestroyNow(component);
}

}  // namespace orvane
