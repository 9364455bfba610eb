/*
 * Encodes text for URLs and compares it without regard to case, byte by byte.
 */
#include "engine/foundation/tools/text.h"

#include <algorithm>
#include <cctype>

namespace orvane::engine::MiscTools {

std::string EncodeURL(std::string_view text) {
    constexpr std::string_view kReserved = R"( @&;:<>=?"'/\!#%+$,{}|^[]`)";
    std::string encoded;
    for (const char character : text) {
        // A signed char would turn bytes above 127 negative. The percent sign is itself reserved,
        // so "%20" becomes "%2520".
        const auto byte = static_cast<unsigned char>(character);
        if (byte < 32 || byte > 126 || kReserved.find(character) != std::string_view::npos)
            encoded += fmt::format("%{:02x}", byte);
        else
            encoded += character;
    }
    return encoded;
}

// Texts of different length are never equal.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace orvane::engine::MiscTools
