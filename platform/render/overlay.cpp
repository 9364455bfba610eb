/*
 * Turns rectangles, images and text into triangles in the shared `OverlayList`. `FillRect` and
 * `DrawText` both end in `DrawImage`, which adds vertices to the last batch or starts a new one.
 * Nothing is added unless the list is recording. Measuring text needs only the font.
 */
#include "platform/render/overlay.h"

#include "platform/math/scalar.h"
#include "platform/render/font.h"
#include "platform/render/overlay_list.h"
#include "platform/world/service.h"

namespace orvane {

namespace {

/// The filled part of the unit square, y down, as a fan round its first point.
std::vector<Vec2> FilledFan(FillMethod method, float amount) {
    if (amount >= 1 || method == FillMethod::Horizontal) return {{0, 0}, {amount, 0}, {amount, 1}, {0, 1}};
    if (method == FillMethod::Vertical) return {{0, 1 - amount}, {1, 1 - amount}, {1, 1}, {0, 1}};
    // Scales a direction until it meets the square's edge: 0 turns gives (0.5, 0), the middle of
    // the top, and 0.25 gives (1, 0.5).
    const auto onEdge = [](float turns) {
        const Vec2 direction(std::sin(2 * kPi * turns), -std::cos(2 * kPi * turns));
        return 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    std::vector<Vec2> fan{Vec2(0.5f), onEdge(0)};
    // The corners lie at odd eighths of a turn. An amount of 0.5 passes two of them and ends at
    // (0.5, 1), which makes three triangles.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f})
        if (corner < amount) fan.push_back(onEdge(corner));
    fan.push_back(onEdge(amount));
    return fan;
}

void DrawGlyphs(const std::vector<PlacedGlyph>& glyphs, Vec2 origin, Color color) {
    origin = glm::round(origin);
    for (const PlacedGlyph& glyph : glyphs)
        Overlay::DrawImage(Rect::Between(origin + glyph.box.Min(), origin + glyph.box.Max()), glyph.page,
                           {.tint = color, .uv = glyph.uv});
}

}  // namespace

void Overlay::FillRect(Rect box, Color color, float cornerRadius) {
    DrawImage(box, nullptr, {.tint = color, .cornerRadius = cornerRadius});
}

void Overlay::DrawImage(Rect box, const std::shared_ptr<Texture>& texture, const ImageStyle& style) {
    OverlayList& list = Service<OverlayList>();
    if (!list.recording || style.fillAmount <= 0 || (style.tint.a <= 0 && !style.bottomTint)) return;
    // Only the last batch is compared, since joining an earlier one would change what lies on top.
    if (list.batches.empty() || list.batches.back().texture != texture || list.batches.back().clip != list.clip)
        list.batches.push_back({texture, list.clip});

    const Vec2 half = glm::abs(box.Size()) / 2.0f;
    // A radius of 50 in a box of 100 by 20 becomes 10.
    const Vec2 edge(std::min({style.cornerRadius, half.x, half.y}), style.border);
    const Vec2 right(std::cos(style.rotation * kDegToRad), std::sin(style.rotation * kDegToRad));
    const auto vertexAt = [&](Vec2 share) {
        // Kept unrotated in `inBox`, so that rounding and rims turn with the image.
        const Vec2 local = (share - 0.5f) * box.Size();
        return OverlayVertex{Vec3(box.Center() + right * local.x + Vec2(-right.y, right.x) * local.y, 0),
                             style.uv.Min() + style.uv.Size() * Vec2(share.x, 1 - share.y),
                             ToColor32(Lerp(style.tint, style.bottomTint.value_or(style.tint), share.y)),
                             Vec4(local, half), edge};
    };
    const std::vector<Vec2> fan = FilledFan(style.fillMethod, Clamp01(style.fillAmount));
    for (std::size_t i = 2; i < fan.size(); ++i)
        for (const Vec2& share : {fan[0], fan[i - 1], fan[i]}) list.batches.back().vertices.push_back(vertexAt(share));
}

void Overlay::DrawText(Rect box, std::string_view text, const TextStyle& style) {
    if (!Service<OverlayList>().recording || text.empty()) return;
    Font& font = Service<Font>();
    const std::vector<PlacedGlyph> glyphs = font.Place(text, style, box.Size());
    const std::vector<PlacedGlyph> rims =
        style.outline > 0 ? font.Place(text, style, box.Size(), style.outline) : std::vector<PlacedGlyph>();
    // Outline and shadow fade with the text's own alpha.
    const Color fade{1, 1, 1, style.color.a};
    // Outlined text casts the shadow of its wider rims. The shadow goes first and the text last,
    // because later drawing lies on top.
    if (style.shadow != Vec2(0))
        DrawGlyphs(rims.empty() ? glyphs : rims, box.Min() + style.shadow, style.shadowColor * fade);
    DrawGlyphs(rims, box.Min(), style.outlineColor * fade);
    DrawGlyphs(glyphs, box.Min(), style.color);
}

Vec2 Overlay::MeasureText(std::string_view text, const TextStyle& style, float wrapWidth) {
    return Service<Font>().Measure(text, style, wrapWidth);
}

void Overlay::SetClip(std::optional<Rect> box) {
    Service<OverlayList>().clip = box;
}

}  // namespace orvane
