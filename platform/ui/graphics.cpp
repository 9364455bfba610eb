/*
 * Draws images and text into the box that layout gives them. Lengths set on a component are in
 * canvas units, so they are multiplied by the placement's scale, and colours by the tint passed
 * in. The `ListFields` of both classes start with the base's, which adds the colour and pointer
 * blocking.
 */
#include "platform/ui/graphics.h"

#include "platform/assets/texture.h"
#include "platform/data/fields.h"

namespace orvane {
namespace {

constexpr float kSmallestText = 6;  // pixels

Placement FittedTo(const Texture& texture, Placement placement) {
    const Vec2 picture(texture.Width(), texture.Height());
    // The smaller ratio keeps the shape: a 200 x 100 picture in a 300 x 300 box becomes 300 x 150,
    // about the same centre. A small picture grows as well.
    placement.size = picture * std::min(placement.size.x / picture.x, placement.size.y / picture.y);
    return placement;
}

bool Fits(std::string_view text, const TextStyle& style, Rect box) {
    return glm::all(glm::lessThanEqual(Overlay::MeasureText(text, style, box.width), box.Size()));
}

}  // namespace

void Graphic::ListFields(Fields& fields) {
    fields("color", color);
    fields("blocksPointer", blocksPointer);
}

void UiImage::Draw(const Placement& placement, Color tint) const {
    const Rect box = (texture && preserveAspect ? FittedTo(*texture, placement) : placement).Box();
    ImageStyle style{.tint = color * tint,
                     .rotation = placement.rotation,
                     .fillMethod = fillMethod,
                     .fillAmount = fillAmount,
                     .cornerRadius = cornerRadius * placement.scale};
    if (bottomColor) style.bottomTint = *bottomColor * tint;
    // A transparent top may still run into a visible bottom colour.
    if (style.tint.a > 0 || style.bottomTint) Overlay::DrawImage(box, texture, style);
    if (outline <= 0) return;

    // The rim is a second image over the first, with the same box, corners and fill. It drops the
    // gradient, and is at least one pixel wide so that it does not vanish at small scales.
    style.tint = outlineColor * tint;
    style.bottomTint.reset();
    style.border = std::max(1.0f, outline * placement.scale);
    Overlay::DrawImage(box, nullptr, style);
}

void UiImage::ListFields(Fields& fields) {
    Graphic::ListFields(fields);
    fields("texture", texture);
    fields("preserveAspect", preserveAspect);
    fields("bottomColor", bottomColor);
    fields("cornerRadius", cornerRadius);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    fields("fillMethod", fillMethod);
    fields("fillAmount", fillAmount);
}

void UiText::Draw(const Placement& placement, Color tint) const {
    TextStyle style{.size = std::round(size * placement.scale),
                    .color = color * tint,
                    .bold = bold,
                    .anchor = anchor,
                    .wrap = wrap,
                    .outline = outline * placement.scale,
                    .outlineColor = outlineColor * tint,
                    .shadow = shadow * placement.scale};
    if (style.size < 1) return;
    // Shrinking goes a pixel at a time and stops at `kSmallestText`, even if the text still does
    // not fit. Outline and shadow keep their widths.
    const Rect box = placement.Box();
    while (shrinkToFit && style.size > kSmallestText && !Fits(text, style, box)) --style.size;
    Overlay::DrawText(box, text, style);
}

void UiText::ListFields(Fields& fields) {
    Graphic::ListFields(fields);
    fields("text", text);
    fields("size", size);
    fields("bold", bold);
    fields("anchor", anchor);
    fields("wrap", wrap);
    fields("shrinkToFit", shrinkToFit);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    fields("shadow", shadow);
}

}  // namespace orvane
