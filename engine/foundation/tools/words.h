/// Word lists, for filtering what players type and for making characters talk.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvane::engine::MiscTools {

inline constexpr std::array<std::string_view, 9> greetings{"hello",   "hi!",     "hey",   "greetings", "bye",
                                                           "goodbye", "see you", "later", "farewell"};
/// Mild insults.
extern const std::array<std::string_view, 24> cussWords;
/// Obscenities.
extern const std::array<std::string_view, 24> curseWords;

/// The first of the list that the text holds, whatever the case of either.
std::optional<std::string_view> ContainsEither(std::string_view text, std::span<const std::string_view> substrings);

inline std::optional<std::string_view> CheckForCussWord(std::string_view value) {
    return ContainsEither(value, cussWords);
}
inline std::optional<std::string_view> CheckForCurseWord(std::string_view value) {
    return ContainsEither(value, curseWords);
}

/// So many words at random, never the last of the list, with a blank between them.
std::string GetCussWord(int numberOfWords);
std::string GetCurseWord(int numberOfWords);

/// Character by character, so that it stays valid UTF-8.
std::string ReverseString(std::string_view text);

}  // namespace orvane::engine::MiscTools
