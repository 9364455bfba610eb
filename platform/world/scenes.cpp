/*
 * Brings scenes, templates and single objects from data into the world. LoadScene only notes a
 * name in the SceneLoader; LoadRequested later takes it and has LoadSceneNow clear the old scene
 * and build the new one. Templates are built once and then found by their path.
 */
#include "platform/world/scenes.h"

#include <algorithm>

#include "platform/data/fields.h"
#include "platform/world/log.h"
#include "platform/world/project_settings.h"
#include "platform/world/scene_builder.h"
#include "platform/world/scene_loader.h"
#include "platform/world/world.h"

namespace orvane {

void SceneLoader::LoadRequested() {
    // The request is emptied before the load starts, so one made during the load is kept for the
    // next call.
    if (const std::optional<std::string> name = std::exchange(requested, std::nullopt)) LoadSceneNow(*name);
}

void LoadScene(std::string_view name) {
    Service<SceneLoader>().requested = name;
}

void LoadScene(int buildPosition) {
    const std::vector<std::string>& scenes = Service<ProjectSettings>().scenes;
    if (buildPosition >= 0 && std::cmp_less(buildPosition, scenes.size()))
        LoadScene(scenes[buildPosition]);
    else
        LogError("There is no scene at build position {}.", buildPosition);
}

void LoadSceneNow(std::string_view name) {
    // Reading comes before clearing: if the content cannot be read and this throws, the old scene
    // is still in place.
    const DataNode scene = DataNode::FromResource(fmt::format("scenes/{}", name));
    Fields().Read(scene, {"objects"});

    // Set before the old scene goes, so its OnDestroy hooks already see the new name.
    Service<SceneLoader>().active = std::string(name);
    Service<World>().ClearScene();
    Time().timeSinceSceneLoad = 0;

    SceneBuilder builder(SceneBuilder::Into::Scene);
    for (const DataNode& object : scene["objects"].Items()) builder.AddRoot(object);
    builder.Finish();
}

const std::string& ActiveSceneName() {
    return Service<SceneLoader>().active;
}

int ActiveScenePosition() {
    const std::vector<std::string>& scenes = Service<ProjectSettings>().scenes;
    const auto found = std::ranges::find(scenes, ActiveSceneName());
    return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

SceneObject& LoadTemplate(std::string_view path) {
    Ref<SceneObject>& known = Service<SceneLoader>().templates[std::string(path)];
    if (!known) {
        SceneBuilder builder(SceneBuilder::Into::Template);
        // Known before its fields are read, so that templates may refer to each other.
        known = builder.AddRoot(DataNode::FromResource(path));
        // A nameless root is called after the last part of its path: "props/lamp" gives "lamp".
        // Without a slash, rfind returns npos, adding 1 wraps to 0, and the whole path is used.
        if (known->Name().empty()) known->SetName(std::string(path.substr(path.rfind('/') + 1)));
        builder.Finish();
    }
    return *known;
}

SceneObject& BuildObject(std::string_view json) {
    SceneBuilder builder(SceneBuilder::Into::Scene);
    SceneObject& object = builder.AddRoot(DataNode::FromText(json));
    builder.Finish();
    return object;
}

}  // namespace orvane
