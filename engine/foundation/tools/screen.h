/// Showing textures over the frame, from `OnGui`. Rectangles are pixels from the top left.
#pragma once

#include <memory>

#include "platform/math/rect.h"

namespace orvane {
class Texture;
}

namespace orvane::engine::MiscTools {

enum class ScaleMode { StretchToFill, ScaleAndCrop, ScaleToFit };

/// A box of the shape of `ratio` in the middle of the screen. Its longer side is that share of the screen's, and the
/// offset is in screens.
Rect GetGUIRect(const Rect& ratio, float pctOfScreen, Vec2 offsetPct);

/// A window without a width is first worked out from the texture: with a share below 0.001, pixel for pixel.
/// Like the two below, it throws for a null texture.
void ShowTexture(const std::shared_ptr<Texture>& texture, Rect& window, float pctOfScreen, Vec2 offsetPct);
/// Leaves a sixth of the screen free on every side.
void ShowTextureStreched(const std::shared_ptr<Texture>& texture);
/// Draws nothing for a tile without a size.
void TileTexture(const std::shared_ptr<Texture>& texture, const Rect& tile, const Rect& area, ScaleMode scaleMode);

}  // namespace orvane::engine::MiscTools
