/*
 * Builds object trees from content. `AddRoot` creates the objects, attaches their components and
 * queues a settings node for each component; `Finish` then hands down layers, reads the queued
 * nodes in order, validates and wakes the roots. A template is applied before the node that names
 * it, so the node's own values come last. Until `Finish` gives up `roots_`, the destructor
 * destroys whatever was built.
 */
#include "platform/world/scene_builder.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/data/fields.h"
#include "platform/world/world.h"

namespace orvane {
namespace {

/// Deeper than any real tree: only a template that includes itself gets here.
constexpr int kDeepestNesting = 100;

/// [x, y, z], or one number for all three.
struct Scale {
    Vec3 value;

    void Read(const DataNode& node) { value = node.IsNumber() ? Vec3(ReadAs<float>(node)) : ReadAs<Vec3>(node); }
};

}  // namespace

SceneBuilder::~SceneBuilder() {
    for (SceneObject* root : roots_) DestroyImmediate(*root);
}

SceneObject& SceneBuilder::NewObject(SceneObject* parent) const {
    return Service<World>().NewObject("", parent, target_ == Into::Template);
}

SceneObject& SceneBuilder::AddRoot(const DataNode& node) {
    // Listed before its content is applied, so that a failure halfway still leaves the root for
    // the destructor.
    SceneObject& root = *roots_.emplace_back(&NewObject(nullptr));
    Apply(node, root, 0);
    return root;
}

void SceneBuilder::Apply(const DataNode& node, SceneObject& object, int depth) {
    if (depth > kDeepestNesting) node.Fail("a template includes itself");
    // The template's components and children are in place before the node's own. Components of the
    // same type are then matched up, while children are added to those of the template.
    if (const auto path = node.Find("template")) Apply(TemplateFile(*path), object, depth + 1);
    ApplyProperties(node, object);
    if (const auto components = node.Find("components")) ApplyComponents(*components, object);
    if (const auto children = node.Find("children"))
        for (const DataNode& child : children->Items()) Apply(child, NewObject(&object), depth + 1);
    // Overrides come last because they may name children that the template or this node has just
    // added. The search starts at the object itself and takes the first match, depth first.
    if (const auto overrides = node.Find("overrides")) {
        for (const auto& [name, changes] : overrides->Members()) {
            SceneObject* descendant = object.FindInSubtree(name);
            if (!descendant) changes.Fail("there is no such object to change");
            Apply(changes, *descendant, depth + 1);
        }
    }
}

void SceneBuilder::ApplyProperties(const DataNode& node, SceneObject& object) {
    // Starts from the object's present scale, since the result is written back whether or not the
    // node gives one.
    Scale scale{object.localScale_};
    Fields fields;
    fields("name", object.name_);
    fields("active", object.activeSelf_);
    fields("static", object.static_);
    fields("tag", object.tag_);
    fields("position", object.localPosition_);
    fields("rotation", object.localRotation_);
    fields("scale", scale);
    fields.Read(node, {"template", "layer", "components", "children", "overrides"});
    object.localScale_ = scale.value;

    if (const auto layer = node.Find("layer")) {
        object.layer_ = detail::ReadLayer(*layer);
        // Remembered so that `InheritLayers` does not replace it with the parent's layer.
        withOwnLayer_.insert(&object);
    }
}

void SceneBuilder::ApplyComponents(const DataNode& node, SceneObject& object) {
    for (const auto& [name, value] : node.Members()) {
        const ComponentType* type = FindComponentType(name);
        if (!type) value.Fail("there is no such component");

        // Entries pair up by position with components of exactly this type. If a template attached
        // one and the node lists two, the first entry changes the existing component and the
        // second attaches another.
        std::vector<Component*> existing = object.GetComponents<Component>();
        std::erase_if(existing, [type](const Component* component) { return &component->Type() != type; });
        const std::vector<DataNode> instances = value.IsList() ? value.Items() : std::vector{value};
        for (std::size_t i = 0; i < instances.size(); ++i)
            settings_.push_back(
                {i < existing.size() ? existing[i] : &object.Attach(*type), instances[i].WithScope(object)});
    }
}

const DataNode& SceneBuilder::TemplateFile(const DataNode& path) {
    // Each file is loaded once per builder. Map elements stay where they are, so the returned node
    // remains valid while nested templates add more files.
    auto file = templateFiles_.find(path.AsText());
    if (file == templateFiles_.end())
        file = templateFiles_.emplace(path.AsText(), DataNode::FromResource(path.AsText(), &path)).first;
    return file->second;
}

// Parents come before children in `Subtree`, so a layer passes down through several levels in one
// walk, until an object with its own layer starts a new one.
void SceneBuilder::InheritLayers(SceneObject& root) const {
    for (SceneObject* object : root.Subtree(Inactive::Include))
        if (object->parent_ && !withOwnLayer_.contains(object)) object->layer_ = object->parent_->layer_;
}

void SceneBuilder::Finish() {
    for (SceneObject* root : roots_) InheritLayers(*root);

    std::map<const Component*, const DataNode*> lastWord;
    for (const auto& [component, node] : settings_) {
        Fields fields;
        component->ListFields(fields);
        fields.Read(node, {"enabled"});
        if (const auto enabled = node.Find("enabled")) component->SetEnabled(enabled->AsBool());
        // Later nodes overwrite earlier ones, which leaves the last node read for each component.
        lastWord[component] = &node;
    }
    // Validation waits until all fields are read, and runs once per component even if a template
    // and an override both set it. Nodes are compared by address, so `settings_` must not change
    // between the two loops.
    for (const auto& [component, node] : settings_)
        if (lastWord[component] == &node) component->Validate(node);

    // `roots_` is emptied before anything wakes, so the destructor no longer destroys these
    // objects, even if waking throws.
    World::Wake(std::exchange(roots_, {}));
}

}  // namespace orvane
