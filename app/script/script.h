/// A script plays the program with a person's inputs, one command a line; lines that start with # are comments.
///
///     wait SECONDS       of frames, whatever the time scale
///     until NAME         until an object of that name is active; fails after ten minutes of frames
///     tap NAME           press and release the pointer on it; fails when it is hidden or covered
///     key KEY down|up    by SDL's key name
///     screenshot FILE
///     dump FILE
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/enum_names.h"

namespace orvane::app {

class FrameLoop;

enum class Verb { wait, until, tap, key, screenshot, dump };
ORVANE_ENUM_NAMES(Verb, wait, until, tap, key, screenshot, dump)

struct Command {
    Verb verb = Verb::wait;
    std::string operand;  ///< The name, key or file.
    double seconds = 0;
    bool down = false;
    std::string where;  ///< "file:line"
};

using Script = std::vector<Command>;

/// Both throw `SettingsError`, which names the line.
Script ParseScript(std::string_view text, std::string_view origin);
Script LoadScript(const std::filesystem::path& file);

/// Throws `std::runtime_error`, which names the line, when a command fails.
void PlayScript(const Script& script, FrameLoop& loop);

}  // namespace orvane::app
