/// Reading text that comes from outside. Nothing here depends on the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::engine::MiscTools {

/// Only ASCII letters change.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// With `to` in the place of every `from`; unchanged when `from` is empty.
std::string Replaced(std::string text, std::string_view from, std::string_view to);

/// Without the white space at its ends.
std::string_view Trimmed(std::string_view text);

/// The runs between white space of any kind.
std::vector<std::string_view> SplitWords(std::string_view text);

/// A finite decimal number, with nothing around it but white space.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace orvane::engine::MiscTools
