/// Walking a text by characters. A byte that starts no whole character is a character of its own.
#pragma once

#include <string_view>
#include <vector>

namespace orvane::engine::Utf8 {

/// Removes the first character of a text that is not empty. A stray byte reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);

std::vector<std::string_view> Characters(std::string_view text);

}  // namespace orvane::engine::Utf8
