#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

/// The bytes of a file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Writes a file whole or not at all, and makes its folders. Throws `std::system_error`.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Adds to the end of a file, making it and its folders if need be. Throws `std::system_error`.
void AppendToFile(const std::filesystem::path& file, std::string_view bytes);

/// Where settings and caches persist: `--data-dir`, or the user's own by XDG. It may not exist yet.
std::filesystem::path DataFolder();

/// The user's desktop, by XDG. It may not exist yet.
std::filesystem::path DesktopFolder();

}  // namespace orvane
