/// Scenes and templates, from content. docs/content.md has the format.
#pragma once

#include <string>
#include <string_view>

namespace orvane {

class SceneObject;

/// Replaces the scene with content/scenes/<name>.json when the next frame begins. The time scale stays as it is.
void LoadScene(std::string_view name);
/// By position in the "scenes" of content/project.json. A position that is not there is logged and nothing happens.
void LoadScene(int buildPosition);

/// Replaces the scene at once. Not from inside a frame. Its components have had `Awake`, but not yet `Start`.
void LoadSceneNow(std::string_view name);

/// Empty before the first load.
const std::string& ActiveSceneName();
/// -1 for a scene that has no build position.
int ActiveScenePosition();

/// The template content/<path>.json, loaded once. Throws `SettingsError`.
SceneObject& LoadTemplate(std::string_view path);

/// Adds an object to the scene from a text in the format of a template file.
SceneObject& BuildObject(std::string_view json);

}  // namespace orvane
