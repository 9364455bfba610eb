/// A class lists its fields once, and the list serves loading, copying and error messages:
///
///     void PoliceCar::ListFields(Fields& fields) {
///         fields("TargetDistance", TargetDistance);
///         fields("PoliceMan", PoliceMan);
///     }
///
/// A field can be                          and is written as
///   bool, a number, std::string
///   Vec2, Vec3, Vec4, Rect                [x, y, ...]
///   Quat                                  [x, y, z], Euler degrees
///   Color                                 "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]
///   LayerMask                             ["Water", "UI"] or "Everything"
///   an enum with ORVANE_ENUM_NAMES        the member's name
///   std::vector, std::optional, std::map  a list; a value or null; an object (keys are texts or named enums)
///   Ref<SceneObject>, Ref<a component>    "@Name" or "@Name/Descendant", the nearest object of that name;
///                                         "@" for the object itself; or the resource path of a template
///   std::shared_ptr<an asset>             a resource path, or the asset written out in place
///   a struct with ListFields(Fields&)     an object; its Validate(const DataNode&), if any, is called afterwards
///   a struct with Read(const DataNode&)   whatever that accepts
///
/// A field that content leaves out keeps its value, and a name that is not listed is an error.
/// Include this header in source files only; headers declare `class Fields;`.
#pragma once

#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/data/data_node.h"
#include "platform/data/enum_names.h"
#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/world/scene_object.h"

namespace orvane {

/// Tells a copy's fields which objects and components were copied along with them.
class Remap {
public:
    void Add(const Tracked& original, Tracked& copy) { pairs_.emplace_back(&original, &copy); }
    /// Null for what lies outside the copied tree.
    Tracked* CopyOf(const Tracked* original) const;

private:
    std::vector<std::pair<const Tracked*, Tracked*>> pairs_;
};

class Fields {
public:
    template <class T>
    void operator()(std::string_view name, T& field);

    /// Sets the listed fields from an object's members. `alsoAllowed` are members that the caller reads itself.
    void Read(const DataNode& node, std::initializer_list<std::string_view> alsoAllowed = {}) const;
    /// Takes over the values of another instance's list.
    void CopyFrom(const Fields& original, const Remap& remap) const;
    void RemapHandles(const Remap& remap) const;
    void Clear() { entries_.clear(); }

private:
    struct Handling {
        void (*read)(void* field, const DataNode& node);
        void (*assign)(void* field, const void* original);
        void (*remap)(void* field, const Remap& remap);
    };
    struct Entry {
        std::string_view name;
        void* field;
        const Handling* handling;
    };

    void Add(const Entry& entry);

    std::vector<Entry> entries_;
};

template <class T>
concept HasFields = requires(T& value, Fields& fields) { value.ListFields(fields); };

/// Sets the fields of a struct from a node, then validates it.
template <HasFields T>
void ReadFields(const DataNode& node, T& value, std::initializer_list<std::string_view> alsoAllowed = {}) {
    Fields fields;
    value.ListFields(fields);
    fields.Read(node, alsoAllowed);
    if constexpr (requires { value.Validate(node); }) value.Validate(node);
}

/// Defined in platform/data/resources.h, which comes with this header.
template <class T>
std::shared_ptr<T> ReadAssetField(const DataNode& node);

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

void ReadBasic(const DataNode& node, bool& value);
void ReadBasic(const DataNode& node, float& value);
void ReadBasic(const DataNode& node, double& value);
void ReadBasic(const DataNode& node, std::string& value);
void ReadBasic(const DataNode& node, Vec2& value);
void ReadBasic(const DataNode& node, Vec3& value);
void ReadBasic(const DataNode& node, Vec4& value);
void ReadBasic(const DataNode& node, Quat& value);
void ReadBasic(const DataNode& node, Rect& value);
void ReadBasic(const DataNode& node, Color& value);
void ReadBasic(const DataNode& node, LayerMask& value);

int ReadLayer(const DataNode& node);
SceneObject& ResolveObject(const DataNode& node);
[[noreturn]] void FailComponent(const DataNode& node, std::string_view type);
[[noreturn]] void FailChoice(const DataNode& node, std::string_view given, const std::vector<std::string_view>& names);

template <class T>
T FromName(const DataNode& node, std::string_view name) {
    if constexpr (NamedEnum<T>) {
        if (const std::optional<T> value = EnumFromName<T>(name)) return *value;
        std::vector<std::string_view> names;
        for (const auto& member : kEnumMembers<T>) names.push_back(member.name);
        FailChoice(node, name, names);
    } else {
        return T(name);
    }
}

template <class T>
void ReadHandle(const DataNode& node, Ref<T>& handle) {
    if (node.IsNull()) {
        handle = nullptr;
    } else if constexpr (std::is_same_v<T, SceneObject>) {
        handle = ResolveObject(node);
    } else {
        handle = ResolveObject(node).GetComponent<T>();
        if (!handle) FailComponent(node, TypeName<T>());
    }
}

template <class T>
void RemapValue(T& value, const Remap& remap) {
    if constexpr (kIs<T, Ref>) {
        if (Tracked* copy = remap.CopyOf(value.Get())) value = static_cast<decltype(value.Get())>(copy);
    } else if constexpr (kIs<T, std::vector> && !std::is_same_v<T, std::vector<bool>>) {
        for (auto& item : value) RemapValue(item, remap);
    } else if constexpr (kIs<T, std::map>) {
        for (auto& item : value) RemapValue(item.second, remap);
    } else if constexpr (kIs<T, std::optional>) {
        if (value) RemapValue(*value, remap);
    } else if constexpr (HasFields<T>) {
        Fields fields;
        value.ListFields(fields);
        fields.RemapHandles(remap);
    }
}

}  // namespace detail

/// Reads any type that can be a field.
template <class T>
void ReadValue(const DataNode& node, T& value) {
    using namespace detail;
    if constexpr (requires { ReadBasic(node, value); }) {
        ReadBasic(node, value);
    } else if constexpr (std::is_integral_v<T>) {
        constexpr auto kMax = std::min<unsigned long long>(std::numeric_limits<T>::max(), ~0ull >> 1);
        value = static_cast<T>(node.AsInteger(std::numeric_limits<T>::min(), kMax));
    } else if constexpr (NamedEnum<T>) {
        value = FromName<T>(node, node.AsText());
    } else if constexpr (kIs<T, Ref>) {
        ReadHandle(node, value);
    } else if constexpr (kIs<T, std::shared_ptr>) {
        value = ReadAssetField<std::remove_const_t<typename T::element_type>>(node);
    } else if constexpr (kIs<T, std::vector>) {
        value.clear();
        for (const DataNode& item : node.Items()) {
            typename T::value_type element{};
            ReadValue(item, element);
            value.push_back(std::move(element));
        }
    } else if constexpr (kIs<T, std::map>) {
        for (const auto& [key, item] : node.Members())
            ReadValue(item, value[FromName<typename T::key_type>(node, key)]);
    } else if constexpr (kIs<T, std::optional>) {
        if (node.IsNull())
            value.reset();
        else
            ReadValue(node, value ? *value : value.emplace());
    } else if constexpr (requires { value.Read(node); }) {
        value.Read(node);
    } else {
        ReadFields(node, value);
    }
}

template <class T>
T ReadAs(const DataNode& node) {
    T value{};
    ReadValue(node, value);
    return value;
}

template <class T>
void Fields::operator()(std::string_view name, T& field) {
    static constexpr Handling kHandling{
        [](void* to, const DataNode& node) { ReadValue(node, *static_cast<T*>(to)); },
        [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
        [](void* to, const Remap& remap) { detail::RemapValue(*static_cast<T*>(to), remap); }};
    Add({name, &field, &kHandling});
}

}  // namespace orvane

#include "platform/data/resources.h"
