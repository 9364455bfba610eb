#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/math/color.h"

namespace orvane::engine::MiscTools {

/// "FF8000"
std::string ColorToHex(Color32 color);
/// Reads the first six characters. Throws `std::invalid_argument` unless they are hexadecimal digits.
Color HexToColor(std::string_view hex);

/// Each channel to the nearest fifth; opaque.
Color GetWebSafeColor(Color color);
Color GetNormalisedColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, bool websafe);
void ConvertToWebSafeColors(std::span<Color> colors);

}  // namespace orvane::engine::MiscTools
