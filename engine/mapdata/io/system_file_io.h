/// Local text files. One that is missing reads as empty; one that is there but cannot be read or written throws.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::engine::SystemFileIO {

/// The file's lines, trimmed and joined by line breaks, without the empty ones that lead.
std::string GetTextFromFile(const std::filesystem::path& path);

/// False when the file exists and may not be replaced.
bool TryWriteNewFile(const std::filesystem::path& path, std::string_view contents, bool killIfExists);

/// Each trimmed line, split at every comma. There is no quoting.
std::vector<std::vector<std::string>> LoadCSV(const std::filesystem::path& path);

/// Turns backslashes into slashes.
void EnsurePathInPlatformFormat(std::string& path);

}  // namespace orvane::engine::SystemFileIO
