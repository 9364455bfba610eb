#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace orvane {

/// The file or folder `path` + `extension` in the checkout's content, else in what the build made from it.
/// Nothing for a path that would leave those folders.
std::optional<std::filesystem::path> FindContentFile(std::string_view path, std::string_view extension = {});

}  // namespace orvane
