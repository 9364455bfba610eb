/*
 * Decodes UTF-8 one character at a time.
 */
#include "engine/foundation/tools/utf8.h"

#include <bit>

namespace orvane::engine::Utf8 {

char32_t TakeCodePoint(std::string_view& text) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    // Only the lead byte goes at first, so after a failure the next call starts at the byte behind
    // it.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const auto following = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (following == 0 || following > 3 || following > text.size()) return kReplacement;
    // For E2 82 AC two bytes follow, the mask is 0x0F, and the code grows from 2 to 0x82 to
    // 0x20AC.
    char32_t code = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    text.remove_prefix(following);
    return code;
}

// The results are views into the caller's text, which must outlive them.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        const std::string_view before = text;
        TakeCodePoint(text);
        characters.push_back(before.substr(0, before.size() - text.size()));
    }
    return characters;
}

}  // namespace orvane::engine::Utf8
