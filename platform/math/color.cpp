/*
 * Converts colours between floats, bytes and hex text, and blends them channel by channel.
 */
#include "platform/math/color.h"

#include <charconv>

#include "platform/math/scalar.h"

namespace orvane {

Color ToColor(Color32 pixel) {
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

Color32 ToColor32(Color color) {
    // Clamping comes first because a value outside 0..255 does not fit the byte. Rounding to
    // nearest makes 0.5 into 128, since 127.5 rounds up.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing has to reach the very end, so "#12G456" is refused at the G.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha: "#FF8000" becomes FF8000FF, and both lengths then unpack
    // with the same shifts.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return ToColor({byte(24), byte(16), byte(8), byte(0)});
}

}  // namespace orvane
