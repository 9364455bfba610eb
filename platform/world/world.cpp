/*
 * Owns the objects, calls the hooks of a frame and takes apart what is destroyed. Active
 * components are entered in one list per hook, and Run goes through a list after starting those
 * still waiting. Destruction has two stages: hooks run and handles expire at once, while the
 * memory moves to the dead lists until CollectGarbage frees it. Code here relies on that delay
 * when it holds plain pointers across hook calls.
 */
#include "platform/world/world.h"

#include <fmt/core.h>

#include "platform/data/fields.h"
#include "platform/world/gui.h"
#include "platform/world/routine_scheduler.h"

namespace orvane {
namespace {

// Run indexes this table by the value of the hook, so the order has to follow the Hook enum.
constexpr void (Component::* kHookFunctions[])() = {&Component::Start, &Component::Update, &Component::FixedUpdate,
                                                    &Component::LateUpdate, &Component::OnGui};

// The mask of a hook in a component's listed_: a hook with the value 2 has the bit 4. Eight hooks
// fit.
constexpr std::uint8_t Bit(Hook hook) {
    return 1 << static_cast<int>(hook);
}

}  // namespace

void ReportHookException(const Component& component, const std::exception& error) {
    ReportException(fmt::format("{} on '{}'", component.Type().name, component.Object().Name()), error);
}

void DrawGui() {
    Service<World>().Run(Hook::OnGui);
}

World::World() : top_(0, "") {}

SceneObject& World::NewObject(std::string name, SceneObject* parent, bool isTemplate) {
    SceneObject& object = *objects_.emplace_back(new SceneObject(nextId_++, std::move(name)));
    // The index in objects_, which lets Bury remove the object without a search.
    object.slot_ = static_cast<int>(objects_.size()) - 1;
    object.template_ = isTemplate;
    object.Link(parent);
    return object;
}

void World::Wake(const std::vector<SceneObject*>& roots) {
    std::vector<Component*> components;
    // The flags of all the trees are settled before the first component is refreshed, so a hook
    // that looks at another root finds its final state.
    for (SceneObject* root : roots) root->UpdateActiveFlags(components);
    for (Component* component : components) component->Refresh();
}

SceneObject* World::FindActive(const std::function<bool(SceneObject&)>& wanted) const {
    for (SceneObject* root = top_.firstChild_; root; root = root->nextSibling_) {
        if (!root->activeInHierarchy_) continue;
        for (SceneObject* object = root; object; object = object->NextWithin(*root, Inactive::Skip))
            if (wanted(*object)) return object;
    }
    return nullptr;
}

SceneObject& World::Instantiate(const SceneObject& original, SceneObject* parent, const Pose* pose) {
    if (original.IsExpired()) throw DeadReference();
    SceneObject& copy = Copy(original);
    // The parent comes first, because SetPose converts the world pose into the parent's space.
    // Activation comes last, so that hooks find the copy in place.
    copy.Reparent(parent);
    if (pose) copy.SetPose(pose->position, pose->rotation);
    copy.RefreshActivation();
    return copy;
}

// Works in two passes. The first builds the whole tree and records each original with its copy;
// the second copies the fields. A field of the root that refers to a grandchild can thus be
// redirected, since the grandchild's copy exists by then.
SceneObject& World::Copy(const SceneObject& original) {
    Remap remap;
    std::vector<std::pair<Component*, Component*>> components;
    const auto copyTree = [&](const auto& self, const SceneObject& from, SceneObject* parent) -> SceneObject& {
        SceneObject& to = NewObject(from.name_, parent, false);
        to.tag_ = from.tag_;
        to.layer_ = from.layer_;
        to.static_ = from.static_;
        to.activeSelf_ = from.activeSelf_;
        to.SetLocalPose(from.localPosition_, from.localRotation_, from.localScale_);
        remap.Add(from, to);
        for (const auto& component : from.components_) {
            Component& copy = to.Attach(component->Type());
            copy.enabled_ = component->enabled_;
            remap.Add(*component, copy);
            components.emplace_back(component.get(), &copy);
        }
        for (const SceneObject* child = from.firstChild_; child; child = child->nextSibling_) self(self, *child, &to);
        return to;
    };
    SceneObject& root = copyTree(copyTree, original, nullptr);

    Fields fromFields;
    Fields toFields;
    for (const auto& [from, to] : components) {
        fromFields.Clear();
        toFields.Clear();
        from->ListFields(fromFields);
        to->ListFields(toFields);
        toFields.CopyFrom(fromFields, remap);
    }
    return root;
}

void World::Enlist(Component& component) {
    // Run passes over components that have not started, so one without a Start hook counts as
    // started from the beginning.
    if (!component.Type().Has(Hook::Start)) component.started_ = true;
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        const auto hook = static_cast<Hook>(i);
        // A component switched off and on again between two rounds is still in the list. Its bit
        // prevents a second entry, which would call the hook twice.
        if (!component.Type().Has(hook) || (component.listed_ & Bit(hook)) != 0) continue;
        if (hook == Hook::Start && component.started_) continue;
        component.listed_ |= Bit(hook);
        hooks_[i].emplace_back(component);
    }
}

void World::StartPending() {
    auto& pending = hooks_[static_cast<int>(Hook::Start)];
    // A Start hook may enlist further components. They go into the emptied list and are started in
    // the next turn of this loop.
    while (!pending.empty()) {
        for (const Ref<Component>& component : std::exchange(pending, {})) {
            if (!component) continue;
            // Cleared even for a component that is not live, so that Enlist can enter it again
            // when it comes back.
            component->listed_ &= ~Bit(Hook::Start);
            if (!component->live_) continue;
            // Set before the call, so a Start that throws is reported and not repeated.
            component->started_ = true;
            CallHook(*component, &Component::Start);
        }
    }
}

void World::Run(Hook hook) {
    // Drawing must not change the world, or a screenshot would change the game.
    if (hook != Hook::OnGui) StartPending();
    if (hook == Hook::Start) return;

    // Components that join meanwhile wait for the next round.
    auto& list = hooks_[static_cast<int>(hook)];
    // Goes by index, because a hook may enlist components and the growing vector may move its
    // elements.
    for (std::size_t i = 0, count = list.size(); i < count; ++i)
        if (Component* component = list[i].Get(); component && component->live_ && component->started_)
            CallHook(*component, kHookFunctions[static_cast<int>(hook)]);

    // Entries are dropped only after the loop, which keeps its indexes valid. Clearing the bit
    // allows a later return to the list.
    std::erase_if(list, [hook](const Ref<Component>& component) {
        if (component && component->live_) return false;
        if (component) component->listed_ &= ~Bit(hook);
        return true;
    });
}

void World::Broadcast(const std::function<void(Component&)>& hook) {
    // Collected before the first call, so hooks may change the tree. Components added meanwhile
    // are not called, and those destroyed meanwhile are caught by the dying_ check.
    std::vector<Component*> components;
    for (SceneObject* root : top_.Children())
        for (const SceneObject* object : root->Subtree(Inactive::Include))
            for (const auto& component : object->components_) components.push_back(component.get());
    for (Component* component : components)
        if (component->awake_ && !component->dying_) CallHook(*component, hook);
}

bool World::Retire(Component& component) {
    // Marked before any hook runs, so a hook that destroys its own component again gets false here
    // and does not recurse.
    if (std::exchange(component.dying_, true)) return false;
    component.Refresh();
    if (component.awake_) CallHook(component, &Component::OnDestroy);
    return true;
}

void World::DestroyNow(Component& component) {
    // OnDestroy may have destroyed the whole object, in which case Bury has already expired this
    // component and it stays with its object.
    if (!Retire(component) || component.IsExpired()) return;
    component.Expire();
    auto& siblings = component.Object().components_;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    deadComponents_.push_back(std::move(*place));
    siblings.erase(place);
}

void World::DestroyNow(SceneObject& object) {
    if (object.dying_) return;
    // A hook may add to the tree that is going, so go round until none has been called.
    std::vector<SceneObject*> tree;
    std::vector<Component*> components;
    // If the OnDestroy of A adds B to a child, the first round retires A, the second retires B and
    // the third finds nothing. The last round calls no hooks, so its tree is complete for the
    // burial below.
    do {
        tree = object.Subtree(Inactive::Include);
        components.clear();
        for (SceneObject* member : tree) {
            member->dying_ = true;
            for (const auto& component : member->components_)
                if (!component->dying_) components.push_back(component.get());
        }
        for (Component* component : components) Retire(*component);
    } while (!components.empty());

    object.Unlink();
    for (SceneObject* member : tree)
        if (!member->IsExpired()) Bury(*member);
}

void World::Bury(SceneObject& object) {
    object.Expire();
    object.activeInHierarchy_ = false;
    for (const auto& component : object.components_) component->Expire();
    // The last object fills the gap. With five objects and slot 1 to go, the object in slot 4 gets
    // slot 1, the two pointers swap, and the vector shrinks to four.
    objects_.back()->slot_ = object.slot_;
    std::swap(objects_[object.slot_], objects_.back());
    deadObjects_.push_back(std::move(objects_.back()));
    objects_.pop_back();
}

void World::CollectGarbage() {
    // OnDestroy hooks may queue more, so this repeats until both lists stay empty. An object
    // queued twice has an empty handle the second time.
    while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {}))
            if (component) DestroyNow(*component);
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects_, {}))
            if (object) DestroyNow(*object);
    }
    Service<RoutineScheduler>().Sweep();
    // Moved out first, since a destructor may destroy more.
    std::exchange(deadComponents_, {});
    std::exchange(deadObjects_, {});
}

void World::ClearScene() {
    // What is destroyed may leave something behind, such as an effect.
    for (bool again = true; std::exchange(again, false);) {
        for (SceneObject* root : top_.Children()) {
            // A root may already be dying because a hook destroyed it earlier in this pass.
            // Skipping it also keeps it from asking for another pass.
            if (root->persistent_ || root->dying_) continue;
            DestroyNow(*root);
            again = true;
        }
    }
    CollectGarbage();
}

void World::Clear() {
    // Without the flag, ClearScene takes the kept objects too. What does not hang below top_ is
    // left for the loop over objects_.
    for (SceneObject* root : top_.Children()) root->persistent_ = false;
    ClearScene();
    Service<RoutineScheduler>().StopAll();
    while (!objects_.empty()) DestroyNow(objects_.back()->Root());
    CollectGarbage();
}

}  // namespace orvane
