/*
 * Converts colours to and from six hexadecimal digits and snaps them to a web-safe palette. The
 * web-safe functions all end in one channel helper, so single colours and whole spans round alike.
 */
#include "engine/foundation/tools/colors.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace orvane::engine::MiscTools {
namespace {

// Counts the thresholds reached and divides by five: 0.6 passes 0.1, 0.3 and 0.5, which gives 3/5.
// Values below 0.1 give 0 and values from 0.9 up give 1, so the result stays within 0..1.
float WebSafeChannel(float value) {
    constexpr float kSteps[]{0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
    return static_cast<float>(std::ranges::count_if(kSteps, [value](float step) { return value >= step; })) / 5;
}

}  // namespace

std::string ColorToHex(Color32 color) {
    return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

Color HexToColor(std::string_view hex) {
    if (const std::optional<Color> color = ParseColor(fmt::format("#{}", hex.substr(0, 6)))) return *color;
    throw std::invalid_argument(fmt::format("'{}' is not a colour of six hexadecimal digits", hex));
}

Color GetWebSafeColor(Color color) {
    return {WebSafeChannel(color.r), WebSafeChannel(color.g), WebSafeChannel(color.b), 1};
}

Color GetNormalisedColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, bool websafe) {
    const Color color = ToColor({red, green, blue, 255});
    return websafe ? GetWebSafeColor(color) : color;
}

void ConvertToWebSafeColors(std::span<Color> colors) {
    for (Color& color : colors) color = GetWebSafeColor(color);
}

}  // namespace orvane::engine::MiscTools
