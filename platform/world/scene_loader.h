#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/world/ref.h"

namespace orvane {

class SceneObject;

/// The service behind platform/world/scenes.h.
struct SceneLoader {
    /// Loads the scene that was asked for during the last frame, if any.
    void LoadRequested();

    std::string active;
    std::optional<std::string> requested;
    std::map<std::string, Ref<SceneObject>, std::less<>> templates;
};

}  // namespace orvane
