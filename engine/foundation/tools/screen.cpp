/*
 * Works out rectangles on the screen and draws textures into them through the overlay. The three
 * public drawing functions choose the boxes and leave the fitting to `DrawScaled`. That function
 * gets the texture's size from `RequireSize`, which throws for a null or empty texture before
 * anything is divided by it. `ShowTexture` also writes its rectangle back to the caller.
 */
#include "engine/foundation/tools/screen.h"

#include <cmath>

#include "engine/foundation/tools/numbers.h"
#include "platform/assets/texture.h"
#include "platform/render/display.h"
#include "platform/render/overlay.h"
#include "platform/world/log.h"

namespace orvane::engine::MiscTools {
namespace {

Vec2 RequireSize(const std::shared_ptr<Texture>& texture) {
    if (!texture || texture->GetImage().IsEmpty()) throw std::invalid_argument("there is no texture to show");
    return {texture->Width(), texture->Height()};
}

Rect CentredOn(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// A 200 by 100 texture in a 100 by 100 box has a stretch of (0.5, 1). Fitting shrinks the box to
// 100 by 50 about its centre; cropping keeps the box and shows the middle half of the texture's
// width.
void DrawScaled(const std::shared_ptr<Texture>& texture, Rect box, ScaleMode mode) {
    const Vec2 stretch = box.Size() / RequireSize(texture);
    ImageStyle style;
    if (mode == ScaleMode::ScaleToFit)
        box = CentredOn(box.Center(), box.Size() * std::min(stretch.x, stretch.y) / stretch);
    else if (mode == ScaleMode::ScaleAndCrop)
        style.uv = CentredOn(Vec2(0.5f), stretch / std::max(stretch.x, stretch.y));
    Overlay::DrawImage(box, texture, style);
}

}  // namespace

// For a ratio of 200 by 100, half of a screen 1000 wide gives a scale of 2.5 and a box of 500 by
// 250. Equal sides are measured by the height.
Rect GetGUIRect(const Rect& ratio, float pctOfScreen, Vec2 offsetPct) {
    const Vec2 screen = ScreenSize();
    const float scale = ratio.width > ratio.height ? SafeDivide(screen.x * pctOfScreen, ratio.width)
                                                   : SafeDivide(screen.y * pctOfScreen, ratio.height);
    return CentredOn(screen * (0.5f + offsetPct), ratio.Size() * scale);
}

void ShowTexture(const std::shared_ptr<Texture>& texture, Rect& window, float pctOfScreen, Vec2 offsetPct) {
    constexpr float kLeastShare = 0.001f;
    // The result stays in the caller's rectangle, so later calls reuse it, and setting the width
    // back to 0 has it worked out again.
    if (window.width == 0) {
        const Vec2 size = RequireSize(texture);
        const float share = pctOfScreen < kLeastShare ? size.x / ScreenSize().x : pctOfScreen;
        window = GetGUIRect({0, 0, size.x, size.y}, share, offsetPct);
    }
    DrawScaled(texture, window, ScaleMode::StretchToFill);
}

void ShowTextureStreched(const std::shared_ptr<Texture>& texture) {
    // Rounding down keeps the edges on whole pixels: a width of 1366 leaves 227 on each side.
    const Vec2 margin = glm::floor(ScreenSize() / 6.0f);
    DrawScaled(texture, Rect::Between(margin, ScreenSize() - margin), ScaleMode::StretchToFill);
}

void TileTexture(const std::shared_ptr<Texture>& texture, const Rect& tile, const Rect& area, ScaleMode scaleMode) {
    // Ten million tiles of a pixel each cover a 4K screen; a tile of almost no size would otherwise ask for
    // drawing without end.
    constexpr double kMostTiles = 10'000'000;
    if (!(tile.width > 0 && tile.height > 0)) return;
    const Vec2 tiles = area.Size() / tile.Size();
    if (!IsFinite(tiles)) return;
    if (!(tiles.x > 0 && tiles.y > 0)) return;
    // Counted in double, before any loop counter could overflow. Part tiles count as whole ones:
    // an area 2.5 tiles wide draws 3, and the last reaches past its edge.
    if (const double count = std::ceil(double{tiles.x}) * std::ceil(double{tiles.y}); count > kMostTiles)
        return LogWarning("TileTexture: {:.3g} tiles are too many, so nothing is drawn.", count);
    for (int row = 0; static_cast<float>(row) < tiles.y; ++row) {
        for (int column = 0; static_cast<float>(column) < tiles.x; ++column) {
            const Vec2 corner = area.Min() + Vec2(column, row) * tile.Size();
            LogInfo("Inside TileTexture={},{}", corner.x, corner.y);
            DrawScaled(texture, Rect::Between(corner, corner + tile.Size()), scaleMode);
        }
    }
}

}  // namespace orvane::engine::MiscTools
