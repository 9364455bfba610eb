/// What seeds and dictionaries are made from: the content, the sample city and the sources.
#pragma once

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "fuzz/target.h"

namespace orvane::fuzz {

/// Comments are allowed. The result `is_discarded` when the text is not JSON.
nlohmann::ordered_json ParseLeniently(std::string_view text);

std::optional<nlohmann::ordered_json> ContentJson(std::string_view resourcePath);
/// Every document of the content that has one of these members at its top.
Texts ContentWith(std::initializer_list<std::string_view> members);

/// The bytes of every such file below the folder, in the order of their paths.
Texts FilesBelow(const std::filesystem::path& folder, std::string_view extension);

/// For each `ListFields` in the sources, the name of its class and then those of its fields.
std::vector<Texts> ListedFields();

}  // namespace orvane::fuzz
