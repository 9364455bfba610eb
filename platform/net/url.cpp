/*
 * Works on bytes and not on characters, so a UTF-8 "é" becomes "%C3%A9".
 */
#include "platform/net/url.h"

#include <fmt/core.h>

namespace orvane {

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
    std::string encoded;
    for (const char c : text) {
        // A slash is escaped too, so a path has to be encoded name by name.
        if (kUnreserved.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace orvane
