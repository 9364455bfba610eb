/*
 * Keeps the object tree as linked lists of siblings, with the roots held by the world's top
 * object, and works out which objects are active in it. A change of parent or of the active flag
 * ends in `RefreshActivation`, which settles the flags of the whole subtree before it refreshes a
 * component. Moves go through `Reparent`, which makes its checks before it touches a link. The
 * free functions at the end pass creation, destruction and searches on to the world.
 */
#include "platform/world/scene_object.h"

#include <fmt/core.h>

#include "platform/world/world.h"

namespace orvane {

SceneObject::SceneObject(int id, std::string name) : id_(id), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    if (parent && parent->IsExpired()) throw DeadReference();
    SceneObject& object = Service<World>().NewObject(std::move(name), parent, parent && parent->template_);
    // Set directly, so that a child made under an inactive parent starts inactive.
    object.activeInHierarchy_ = !parent || parent->activeInHierarchy_;
    return object;
}

void SceneObject::SetLayer(int layer) {
    // Keeps the low bits, which wraps numbers out of range: with 32 layers, 33 becomes 1 and -1
    // becomes 31. This works only while the layer count is a power of two.
    layer &= kLayerCount - 1;
    if (std::exchange(layer_, layer) != layer) NotifyChanged();
}

void SceneObject::SetStatic(bool isStatic) {
    if (std::exchange(static_, isStatic) != isStatic) NotifyChanged();
}

void SceneObject::NotifyChanged() {
    // Goes by index and reads the size anew each time, since a hook may add components and
    // reallocate the list.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->live_) components_[i]->OnObjectChanged();
}

void SceneObject::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivation();
}

void SceneObject::RefreshActivation() {
    // All flags first, so that each hook sees the whole tree as it will be.
    std::vector<Component*> components;
    UpdateActiveFlags(components);
    for (Component* component : components) component->Refresh();
}

void SceneObject::UpdateActiveFlags(std::vector<Component*>& affected) {
    // An object's own flag is not enough: templates and expired objects count as inactive, and so
    // does whatever lies under an inactive parent.
    const bool active = activeSelf_ && !template_ && !IsExpired() && (!parent_ || parent_->activeInHierarchy_);
    // The objects below depend on this flag, so when it stays the same there is nothing to update
    // or refresh.
    if (active == activeInHierarchy_) return;
    // Descendants whose own flag is off are skipped with all that lies below them: they were
    // inactive before and remain so.
    for (SceneObject* object = this; object; object = object->NextWithin(*this, Inactive::Skip)) {
        object->activeInHierarchy_ = active;
        for (const auto& component : object->components_) affected.push_back(component.get());
    }
}

SceneObject& SceneObject::Root() {
    return parent_ ? parent_->Root() : *this;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(childCount_);
    for (SceneObject* child = firstChild_; child; child = child->nextSibling_) children.push_back(child);
    return children;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void SceneObject::SetParentKeepingLocalPose(SceneObject* parent) {
    // False means that the tree is unchanged, so no component is told of a move.
    if (!Reparent(parent)) return;
    MarkMoved();
    NotifyChanged();
    RefreshActivation();
}

void SceneObject::SetParent(SceneObject* parent) {
    // The pose has to be read before the links change, because afterwards it would follow from the
    // new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    if (!Reparent(parent)) return;
    // A parent that is squashed flat can keep no size but zero.
    const Vec3 parentScale = parent ? parent->Scale() : Vec3(1);
    // Chosen per axis: a scale of 6 under a parent scale of 2 becomes a local 3, while an axis on
    // which the parent is 0 keeps its old local scale instead of the result of dividing by zero.
    localScale_ = glm::mix(scale / parentScale, localScale_, glm::equal(parentScale, Vec3(0)));
    SetPose(position, rotation);
    NotifyChanged();
    RefreshActivation();
}

bool SceneObject::Reparent(SceneObject* parent) {
    // An object that is being destroyed keeps its place in the tree.
    if (parent == parent_ || dying_) return false;
    if (parent && parent->IsExpired()) throw DeadReference();
    // `IsWithin` counts the object itself, so this also refuses an object as its own parent. A
    // cycle would leave the walks up and down the tree without an end.
    if (parent && parent->IsWithin(*this))
        throw std::invalid_argument(fmt::format("'{}' cannot be put under its own descendant", name_));
    if (parent && parent->template_ != template_)
        throw std::invalid_argument(fmt::format("'{}' cannot move between a template and the scene", name_));
    // Nothing above has changed a link, so a refused move leaves the tree as it was.
    Unlink();
    Link(parent);
    return true;
}

void SceneObject::Link(SceneObject* parent) {
    parent_ = parent;
    // A template's root is in no sibling list and so does not appear among the world's roots.
    // `Unlink` makes the same test, and the two must agree or the child counts go wrong.
    if (!parent && template_) return;
    // A scene root sits in the top object's list although its `parent_` stays null, so code that
    // climbs by `parent_` ends at the root.
    SceneObject& holder = parent ? *parent : Service<World>().Top();
    // Appends at the end, which keeps children in the order they were linked. In an empty list the
    // holder's first pointer is set instead of a sibling's.
    previousSibling_ = std::exchange(holder.lastChild_, this);
    (previousSibling_ ? previousSibling_->nextSibling_ : holder.firstChild_) = this;
    ++holder.childCount_;
}

void SceneObject::Unlink() {
    if (!parent_ && template_) return;
    SceneObject& holder = parent_ ? *parent_ : Service<World>().Top();
    (previousSibling_ ? previousSibling_->nextSibling_ : holder.firstChild_) = nextSibling_;
    (nextSibling_ ? nextSibling_->previousSibling_ : holder.lastChild_) = previousSibling_;
    --holder.childCount_;
    // Cleared last, since the lines above still need the old neighbours and `holder` was chosen by
    // the old parent.
    parent_ = previousSibling_ = nextSibling_ = nullptr;
}

// Gives the next object in depth-first order: the first child, else the next sibling, else that of
// the nearest ancestor which has one. If A holds B and C, and B holds D, the walk from A is A, B,
// D, C, null. The climb stops at `top`, so the siblings of `top` are never entered. Skipping goes
// by each object's own flag and leaves out everything beneath it.
SceneObject* SceneObject::NextWithin(const SceneObject& top, Inactive inactive) const {
    const auto firstWanted = [inactive](SceneObject* object) {
        while (object && inactive == Inactive::Skip && !object->activeSelf_) object = object->nextSibling_;
        return object;
    };
    if (SceneObject* child = firstWanted(firstChild_)) return child;
    for (const SceneObject* object = this; object && object != &top; object = object->parent_)
        if (SceneObject* sibling = firstWanted(object->nextSibling_)) return sibling;
    return nullptr;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    SceneObject* child = firstChild_;
    while (child && child->name_ != name) child = child->nextSibling_;
    return child;
}

SceneObject* SceneObject::FindInSubtree(std::string_view name) {
    // The object itself is tested first, and inactive descendants are searched too. Of several
    // with the same name, the first in depth-first order is returned.
    SceneObject* object = this;
    while (object && object->name_ != name) object = object->NextWithin(*this, Inactive::Include);
    return object;
}

std::vector<SceneObject*> SceneObject::Subtree(Inactive inactive) {
    std::vector<SceneObject*> objects;
    for (SceneObject* object = this; object; object = object->NextWithin(*this, inactive)) objects.push_back(object);
    return objects;
}

// Leaves out the refresh, so that `SceneBuilder` can read the fields before the component comes to
// life. `AddComponent` refreshes at once.
Component& SceneObject::Attach(const ComponentType& type) {
    Component& component = *components_.emplace_back(type.make());
    component.object_ = this;
    component.type_ = &type;
    return component;
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    if (IsExpired()) throw DeadReference();
    Component& component = Attach(type);
    component.Refresh();
    return component;
}

void SceneObject::ThrowMissing(std::string_view component) const {
    throw std::logic_error(fmt::format("'{}' has no {}", name_, component));
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    return Service<World>().Instantiate(original, parent, nullptr);
}

SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
    const World::Pose pose{position, rotation};
    return Service<World>().Instantiate(original, parent, &pose);
}

void Destroy(SceneObject& object, float delay) {
    // The object owns its own timer, so the captured reference is not used if the object goes
    // earlier. `StopRoutines` on the object also calls off the delayed destruction.
    if (delay > 0)
        StartTimer(object, delay, [&object] { Destroy(object); });
    else
        Service<World>().DestroyLater(object);
}

void DestroyImmediate(SceneObject& object) {
    Service<World>().DestroyNow(object);
}

void KeepAcrossScenes(SceneObject& object) {
    World::Keep(object);
}

std::vector<SceneObject*> RootObjects() {
    return Service<World>().Top().Children();
}

SceneObject* FindObject(std::string_view name) {
    return Service<World>().FindActive([name](const SceneObject& object) { return object.Name() == name; });
}

std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    Service<World>().FindActive([&](SceneObject& object) {
        if (object.Tag() == tag) found.push_back(&object);
        // Refusing every object keeps the search going, so that it gathers all matches instead of
        // stopping at the first.
        return false;
    });
    return found;
}

}  // namespace orvane
