/// Immediate 2D drawing over the frame, in pixels from the top left. What is drawn later lies on top.
/// The calls count from `OnGui` and from `Display::OnOverlay`; at other times they do nothing.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/data/enum_names.h"
#include "platform/math/color.h"
#include "platform/math/rect.h"

namespace orvane {

class Texture;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
ORVANE_ENUM_NAMES(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                  LowerCenter, LowerRight)

/// Where an anchor lies in a box, 0..1 from its top left.
inline Vec2 AnchorShare(TextAnchor anchor) {
    return Vec2(glm::ivec2(static_cast<int>(anchor) % 3, static_cast<int>(anchor) / 3)) / 2.0f;
}

struct TextStyle {
    float size = 16;  ///< Pixels to the em.
    Color color = kWhite;
    bool bold = false;
    TextAnchor anchor = TextAnchor::UpperLeft;
    /// Breaks lines between words at the width of the box. Text is never cut off.
    bool wrap = false;
    float outline = 0;  ///< Pixels.
    Color outlineColor = kBlack;
    Vec2 shadow{0, 0};  ///< The offset in pixels; zero for none.
    Color shadowColor{0, 0, 0, 0.6f};
};

/// How a partly filled image grows: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };
ORVANE_ENUM_NAMES(FillMethod, Horizontal, Vertical, Radial)

struct ImageStyle {
    Color tint = kWhite;
    /// The part of the texture, 0..1 from its bottom left.
    Rect uv{0, 0, 1, 1};
    float rotation = 0;  ///< Degrees clockwise about the centre.
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    float cornerRadius = 0;  ///< Pixels; half the side makes a disc.
    /// When above zero, only a rim of so many pixels is drawn.
    float border = 0;
    /// When set, the tint runs from `tint` at the top to this at the bottom.
    std::optional<Color> bottomTint;
};

namespace Overlay {

void FillRect(Rect box, Color color, float cornerRadius = 0);
/// A null texture is plain white.
void DrawImage(Rect box, const std::shared_ptr<Texture>& texture, const ImageStyle& style = {});
/// UTF-8; a line feed starts a new line.
void DrawText(Rect box, std::string_view text, const TextStyle& style = {});

/// The size that the text would take; lines break at `wrapWidth` if the style wraps. Works at any time, without GL.
Vec2 MeasureText(std::string_view text, const TextStyle& style = {}, float wrapWidth = 0);

/// Keeps what follows inside a box; nothing lifts the limit.
void SetClip(std::optional<Rect> box);

}  // namespace Overlay

}  // namespace orvane
