#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/world/ref.h"
#include "platform/world/routine.h"
#include "platform/world/type_name.h"

namespace orvane {

class Component;
class DataNode;
class Fields;
class Operations;
class SceneObject;

/// The hooks that are only called on classes that override them, so that the others cost nothing.
enum class Hook : std::uint8_t { Start, Update, FixedUpdate, LateUpdate, OnGui, OnMoved };

struct ComponentType {
    std::string_view name;
    std::unique_ptr<Component> (*make)();
    std::uint8_t hooks;  ///< One bit for each `Hook`.

    bool Has(Hook hook) const { return (hooks >> static_cast<int>(hook) & 1) != 0; }
};

/// Behaviour or data on a `SceneObject`. Subclasses have a default constructor that leaves the world alone.
/// An exception from a hook is logged and the frame goes on.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const { return *object_; }
    const ComponentType& Type() const { return *type_; }

    /// In content, the field "enabled".
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return live_; }

    /// Routines and timers go on while the component is disabled or its object inactive; they end when it is destroyed.
    void StartRoutine(Routine routine) const { orvane::StartRoutine(*this, std::move(routine)); }
    void Invoke(float seconds, std::function<void()> action) const { StartTimer(*this, seconds, std::move(action)); }

    /// The fields that content sets and that a copy takes over (platform/data/fields.h).
    virtual void ListFields(Fields& /*fields*/) {}
    /// Called when content has set the fields; `node.Fail` refuses them.
    virtual void Validate(const DataNode& /*node*/) {}
    /// What buttons and animation events may call by name (platform/world/operations.h).
    virtual void ListOperations(Operations& /*operations*/) {}

    /// Once, when the object is first active, enabled or not. All of a loaded scene or a copy has its fields by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update` or `FixedUpdate`.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// Whenever a frame is drawn, to draw over it.
    virtual void OnGui() {}
    virtual void OnDisable() {}
    /// Only after `Awake`. Handles to the object and its components are still good.
    virtual void OnDestroy() {}

    /// While active and enabled: the world pose has changed since it was last read. It comes once until the pose is
    /// read again, in the middle of the change, so take a note and read the pose later.
    virtual void OnMoved() {}
    /// While active and enabled: the object's layer, static flag or parent has changed.
    virtual void OnObjectChanged() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class World;

    /// Brings `awake_` and `live_` in line with the flags, calling the hooks on the way.
    void Refresh();

    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
    bool dying_ = false;
    std::uint8_t listed_ = 0;  ///< The hooks whose lists hold this component.
};

// A hook that is not inherited as it is, whatever its access, has been overridden.
#define ORVANE_HOOK_BIT(hook)                                             \
    (requires {                                                           \
        requires std::same_as<decltype(&T::hook), void (Component::*)()>; \
    } ? 0 : 1 << static_cast<int>(Hook::hook))

template <class T>
inline constexpr ComponentType kComponentType{
    TypeName<T>(), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
    ORVANE_HOOK_BIT(Start) | ORVANE_HOOK_BIT(Update) | ORVANE_HOOK_BIT(FixedUpdate) | ORVANE_HOOK_BIT(LateUpdate) |
        ORVANE_HOOK_BIT(OnGui) | ORVANE_HOOK_BIT(OnMoved)};

#undef ORVANE_HOOK_BIT

void RegisterComponent(const ComponentType& type);
/// Null when no such class is registered.
const ComponentType* FindComponentType(std::string_view name);

/// Lets content name these classes. Code can add a component that is not registered.
template <class... T>
void RegisterComponents() {
    (RegisterComponent(kComponentType<T>), ...);
}

/// At the end of the frame.
void Destroy(Component& component);
void DestroyImmediate(Component& component);

}  // namespace orvane
