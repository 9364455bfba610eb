#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvane {

/// sRGB with straight alpha, each channel nominally 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
};

/// One pixel of an image.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const Color32&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

inline Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color ToColor(Color32 pixel);
Color32 ToColor32(Color color);

/// `t` is clamped to 0..1.
Color Lerp(Color from, Color to, float t);

/// Reads "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace orvane
