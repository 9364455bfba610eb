#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/world/application.h"

namespace orvane::app {

/// What `orvane view` changes in the sample scene.
struct ViewOptions {
    std::optional<std::string> place;
    std::optional<int> metres;
    std::filesystem::path dataSource;
    std::filesystem::path theme;
};

/// A path that was not given is empty.
struct CommandLine {
    ApplicationOptions application;
    /// Set for `view`, and not for `play`.
    std::optional<ViewOptions> view;
    /// Of `play`; empty for the game's first.
    std::string scene;
    std::filesystem::path script;
    std::filesystem::path screenshot;
};

/// Nothing when the arguments only asked for help, which has then been printed. Throws `SettingsError`.
std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv);

}  // namespace orvane::app
