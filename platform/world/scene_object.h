#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math/rotation.h"
#include "platform/world/component.h"
#include "platform/world/layers.h"

namespace orvane {

/// Whether a search looks into inactive objects. The object it starts from is always looked at.
enum class Inactive { Skip, Include };

/// A named node of the scene tree with a pose and components. The world owns it: keep a `Ref`, not a pointer.
/// The memory of a destroyed object or component stays valid until the frame ends.
class SceneObject : public Tracked {
public:
    /// A new, active object at its parent's origin.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    /// Never used again within an application.
    int Id() const { return id_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    /// A promise that the object will hardly ever move.
    bool IsStatic() const { return static_; }
    void SetStatic(bool isStatic);

    bool ActiveSelf() const { return activeSelf_; }
    /// True when the object and all its ancestors are active, in the scene.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// A template is a tree outside the scene, there to be copied. Its hooks never run.
    bool IsTemplate() const { return template_; }

    // The tree.

    SceneObject* Parent() const { return parent_; }
    SceneObject& Root();
    /// A copy, so the loop over it may move or destroy children.
    std::vector<SceneObject*> Children() const;
    int ChildCount() const { return childCount_; }
    SceneObject* FirstChild() const { return firstChild_; }
    SceneObject* NextSibling() const { return nextSibling_; }
    /// Also true for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;

    /// Makes this the last child of `parent` (null for none) and keeps the world pose. A cycle throws.
    void SetParent(SceneObject* parent);
    /// The same, but the local pose is what stays.
    void SetParentKeepingLocalPose(SceneObject* parent);

    SceneObject* FindChild(std::string_view name) const;
    /// Depth first, inactive objects and this one included.
    SceneObject* FindInSubtree(std::string_view name);
    /// This object, then its descendants depth first.
    std::vector<SceneObject*> Subtree(Inactive inactive = Inactive::Skip);

    // The pose. Names without "Local" are in world space.

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    /// Exact unless an ancestor both turns and stretches the object.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// Turns about the object's own axes.
    void Rotate(Vec3 eulerDegrees) { SetLocalRotation(localRotation_ * Euler(eulerDegrees)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point, Vec3 up = kUp);

    const Mat4& LocalToWorld() const {
        if (poseStale_) UpdateWorldPose();
        return localToWorld_;
    }
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return orvane::TransformPoint(LocalToWorld(), local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return orvane::TransformPoint(WorldToLocal(), world); }

    // Components. `T` in a search may be a base class or an interface.

    /// On an active object, `Awake` and `OnEnable` have run when this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(kComponentType<T>));
    }
    Component& AddComponent(const ComponentType& type);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_)
            if (T* match = As<T>(*component)) return match;
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    /// Throws when there is none.
    template <class T>
    T& RequireComponent() const {
        T* component = GetComponent<T>();
        if (!component) ThrowMissing(TypeName<T>());
        return *component;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->parent_)
            if (T* component = object->GetComponent<T>()) return component;
        return nullptr;
    }

    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        for (const SceneObject* object = this; object; object = object->NextWithin(*this, inactive))
            if (T* component = object->GetComponent<T>()) return component;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        for (const SceneObject* object = this; object; object = object->NextWithin(*this, inactive))
            object->Collect(found);
        return found;
    }

private:
    friend class SceneBuilder;
    friend class World;

    SceneObject(int id, std::string name);

    template <class T>
    static T* As(Component& component) {
        if constexpr (std::is_final_v<T>)
            return &component.Type() == &kComponentType<T> ? static_cast<T*>(&component) : nullptr;
        else
            return dynamic_cast<T*>(&component);
    }

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components_)
            if (T* match = As<T>(*component)) found.push_back(match);
    }

    [[noreturn]] void ThrowMissing(std::string_view component) const;
    /// The object after this one in a depth-first walk of `top`.
    SceneObject* NextWithin(const SceneObject& top, Inactive inactive) const;
    /// Adds a component without waking it.
    Component& Attach(const ComponentType& type);
    /// Moves the object in the tree and nothing more. False when it stays where it is.
    bool Reparent(SceneObject* parent);
    void Link(SceneObject* parent);
    void Unlink();
    void MarkMoved();
    void NotifyChanged();
    void UpdateWorldPose() const;
    Vec3 ToParentSpace(Vec3 position) const;
    Quat ToParentSpace(Quat rotation) const;
    void RefreshActivation();
    void UpdateActiveFlags(std::vector<Component*>& affected);

    int id_;
    int layer_ = 0;
    std::string name_;
    std::string tag_ = "Untagged";
    std::vector<std::unique_ptr<Component>> components_;

    SceneObject* parent_ = nullptr;
    SceneObject* firstChild_ = nullptr;
    SceneObject* lastChild_ = nullptr;
    SceneObject* previousSibling_ = nullptr;
    SceneObject* nextSibling_ = nullptr;
    int childCount_ = 0;
    int slot_ = 0;  ///< Where the world keeps it.

    Vec3 localPosition_{0};
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable Mat4 localToWorld_;
    mutable Quat worldRotation_;
    /// When set, it is set on every descendant too.
    mutable bool poseStale_ = true;

    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool static_ = false;
    bool template_ = false;
    bool persistent_ = false;
    bool dying_ = false;
};

/// Copies an object or a template, with its descendants and their listed fields, into the scene. Handles that point
/// inside the original point inside the copy. The copy keeps the original's name and wakes once it is in place.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
/// The same, at a pose in world space.
SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent = nullptr);

/// Destroys the object and its descendants at the end of the frame, or after so many seconds of game time.
void Destroy(SceneObject& object, float delay = 0);
void DestroyImmediate(SceneObject& object);

/// Lets an object without a parent survive scene loads.
void KeepAcrossScenes(SceneObject& object);

/// The objects without a parent, active or not, oldest first.
std::vector<SceneObject*> RootObjects();

/// These three walk the active objects of the whole scene: not for every frame.
SceneObject* FindObject(std::string_view name);
std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);
template <class T>
std::vector<T*> FindComponents() {
    std::vector<T*> found;
    for (const SceneObject* root : RootObjects())
        if (root->ActiveSelf())
            for (T* component : root->GetComponentsInChildren<T>()) found.push_back(component);
    return found;
}

}  // namespace orvane
