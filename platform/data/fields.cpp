/*
 * Applies a list of fields, each a name, an address and functions for its type, to JSON or to
 * another instance. Read matches members to entries by name, and CopyFrom goes by position and
 * then points handles at the copies. The ReadBasic overloads convert single values, and
 * ResolveObject follows references from the node's scope. Entries hold plain addresses, so the
 * listed object must stay in place while its list is in use.
 */
#include "platform/data/fields.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/world/scenes.h"

namespace orvane {
namespace {

template <int N>
glm::vec<N, float> ReadNumbers(const DataNode& node) {
    if (!node.IsList() || node.Items().size() != N) node.Fail(fmt::format("expected a list of {} numbers", N));
    glm::vec<N, float> numbers;
    int i = 0;
    for (const DataNode& item : node.Items()) numbers[i++] = ReadAs<float>(item);
    return numbers;
}

/// Within the scope, else within each of its ancestors in turn, else anywhere in the scene.
SceneObject* FindNearest(SceneObject& scope, std::string_view name) {
    // Each step up searches a larger tree, so a match close to the scope wins over one further
    // away.
    for (SceneObject* object = &scope; object; object = object->Parent())
        if (SceneObject* found = object->FindInSubtree(name)) return found;
    // A template's references stay within its own tree.
    if (scope.IsTemplate()) return nullptr;
    for (SceneObject* root : RootObjects())
        if (SceneObject* found = root->FindInSubtree(name)) return found;
    return nullptr;
}

}  // namespace

Tracked* Remap::CopyOf(const Tracked* original) const {
    // Add takes references, so a null original is never among the pairs and an empty handle gives
    // null too.
    const auto found = std::ranges::find(pairs_, original, &std::pair<const Tracked*, Tracked*>::first);
    return found == pairs_.end() ? nullptr : found->second;
}

void Fields::Add(const Entry& entry) {
    entries_.push_back(entry);
}

void Fields::Read(const DataNode& node, std::initializer_list<std::string_view> alsoAllowed) const {
    // Members are applied in the order of the text. An unknown one throws at its own place, with
    // the fields before it already set.
    for (const auto& [name, value] : node.Members()) {
        const auto entry = std::ranges::find(entries_, name, &Entry::name);
        if (entry != entries_.end())
            entry->handling->read(entry->field, value);
        else if (std::ranges::find(alsoAllowed, name) == alsoAllowed.end())
            value.Fail("there is no such field");
    }
}

// Both lists must come from the same class, as `assign` casts entry i of each to one type without
// a check. The assigned handles still refer to the original's objects until RemapHandles moves
// those that were copied along; the others stay.
void Fields::CopyFrom(const Fields& original, const Remap& remap) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        entries_[i].handling->assign(entries_[i].field, original.entries_.at(i).field);
    RemapHandles(remap);
}

void Fields::RemapHandles(const Remap& remap) const {
    for (const Entry& entry : entries_) entry.handling->remap(entry.field, remap);
}

namespace detail {

void ReadBasic(const DataNode& node, bool& value) {
    value = node.AsBool();
}

void ReadBasic(const DataNode& node, float& value) {
    // Compared as a double, before the cast, which is undefined for a value out of range such as
    // 1e39.
    if (std::abs(node.AsNumber()) > std::numeric_limits<float>::max()) node.Fail("the number is too large");
    value = static_cast<float>(node.AsNumber());
}

void ReadBasic(const DataNode& node, double& value) {
    value = node.AsNumber();
}

void ReadBasic(const DataNode& node, std::string& value) {
    value = node.AsText();
}

void ReadBasic(const DataNode& node, Vec2& value) {
    value = ReadNumbers<2>(node);
}

void ReadBasic(const DataNode& node, Vec3& value) {
    value = ReadNumbers<3>(node);
}

void ReadBasic(const DataNode& node, Vec4& value) {
    value = ReadNumbers<4>(node);
}

void ReadBasic(const DataNode& node, Quat& value) {
    value = Euler(ReadNumbers<3>(node));
}

void ReadBasic(const DataNode& node, Rect& value) {
    const Vec4 numbers = ReadNumbers<4>(node);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadBasic(const DataNode& node, Color& value) {
    if (node.IsList()) {
        // Three channels get an alpha of 1, so [1, 0, 0] becomes [1, 0, 0, 1]; a list of any
        // length but three or four fails in ReadNumbers.
        const Vec4 channels = node.Items().size() == 3 ? Vec4(ReadNumbers<3>(node), 1) : ReadNumbers<4>(node);
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const std::optional<Color> color = node.IsText() ? ParseColor(node.AsText()) : std::nullopt;
    if (!color) node.Fail(R"(expected a colour: "#RRGGBB", "#RRGGBBAA" or [r, g, b, a])");
    value = *color;
}

void ReadBasic(const DataNode& node, LayerMask& value) {
    // Reset first, so that the layers do not add to the earlier mask.
    value = {};
    if (node.IsText() && node.AsText() == "Everything")
        value = kAllLayers;
    else
        for (const DataNode& name : node.Items()) value |= LayerMask::Of(ReadLayer(name));
}

int ReadLayer(const DataNode& node) {
    const int layer = LayerFromName(node.AsText());
    if (layer < 0) node.Fail(fmt::format("there is no layer '{}'", node.AsText()));
    return layer;
}

SceneObject& ResolveObject(const DataNode& node) {
    std::string_view path = node.AsText();
    if (!path.starts_with('@')) {
        // Checked before loading, so that the error names the field that holds the path.
        if (!FindContentFile(path, ".json")) FailMissingResource(path, &node);
        return LoadTemplate(path);
    }
    SceneObject* object = node.Scope();
    // For "@Car/Wheel" the first round drops "@" and finds the nearest Car, and the second drops
    // "/" and looks for Wheel inside it. A lone "@" skips the loop and gives the scope itself. A
    // null scope or a failed step ends in the error below.
    for (bool first = true; object && path.size() > 1; first = false) {
        path.remove_prefix(1);
        const std::string_view name = path.substr(0, path.find('/'));
        object = first ? FindNearest(*object, name) : object->FindInSubtree(name);
        path.remove_prefix(name.size());
    }
    if (!object) node.Fail(fmt::format("there is no object '{}'", node.AsText()));
    return *object;
}

void FailComponent(const DataNode& node, std::string_view type) {
    node.Fail(fmt::format("'{}' has no {}", node.AsText(), type));
}

void FailChoice(const DataNode& node, std::string_view given, const std::vector<std::string_view>& names) {
    node.Fail(fmt::format("'{}' is not one of {}", given, fmt::join(names, ", ")));
}

}  // namespace detail
}  // namespace orvane
