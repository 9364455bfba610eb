#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/data/data_node.h"
#include "platform/world/scene_object.h"

namespace orvane {

/// Turns content into objects in two rounds: first the whole tree with its components, then their fields, so that a
/// field may name any object. What is not finished is destroyed again.
class SceneBuilder {
public:
    enum class Into { Scene, Template };

    explicit SceneBuilder(Into target) : target_(target) {}
    ~SceneBuilder();
    SceneBuilder(const SceneBuilder&) = delete;
    SceneBuilder& operator=(const SceneBuilder&) = delete;

    SceneObject& AddRoot(const DataNode& node);
    /// Reads the fields, validates the components and wakes the objects.
    void Finish();

private:
    struct Settings {
        Component* component;
        DataNode node;
    };

    SceneObject& NewObject(SceneObject* parent) const;
    void Apply(const DataNode& node, SceneObject& object, int depth);
    void ApplyProperties(const DataNode& node, SceneObject& object);
    void ApplyComponents(const DataNode& node, SceneObject& object);
    const DataNode& TemplateFile(const DataNode& path);
    void InheritLayers(SceneObject& root) const;

    Into target_;
    std::vector<SceneObject*> roots_;
    std::vector<Settings> settings_;  ///< A template's come before those that change it.
    std::set<const SceneObject*> withOwnLayer_;
    std::map<std::string, DataNode> templateFiles_;
};

}  // namespace orvane
