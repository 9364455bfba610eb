/*
 * Basic text handling that does not depend on the locale: letter case, replacing, trimming,
 * splitting and reading numbers. Trimming and splitting return views into the caller's characters,
 * which must outlive them.
 */
#include "engine/foundation/tools/parsing.h"

#include <charconv>
#include <cmath>

namespace orvane::engine::MiscTools {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

}  // namespace

// Changes ASCII letters only, so the bytes of other UTF-8 characters pass through intact.
std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& letter : upper)
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    return upper;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, so the loop below would never end.
    if (from.empty()) return text;
    // The search resumes after the inserted text, so replacing "a" with "aa" in "aba" gives
    // "aabaa" and stops.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(kWhiteSpace); start != std::string_view::npos;) {
        // For the last word `end` may be npos; substr then cuts at the end of the text, and the
        // next search ends the loop.
        const std::size_t end = text.find_first_of(kWhiteSpace, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kWhiteSpace, end);
    }
    return words;
}

std::optional<double> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars takes no leading plus, so it is removed here, but "+-5" is left alone and
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12px" is refused, as are "inf" and "nan", which
    // std::from_chars would accept.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace orvane::engine::MiscTools
