#pragma once

#include <string>
#include <vector>

namespace orvane {

/// The service that holds content/project.json.
struct ProjectSettings {
    ProjectSettings();

    std::vector<std::string> layers;  ///< By layer number.
    std::vector<std::string> scenes;  ///< By build position.
};

}  // namespace orvane
