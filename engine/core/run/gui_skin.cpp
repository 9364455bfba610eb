/*
 * Draws a wrapped label with an optional panel behind it, and lists the skin's fields by name for
 * a Fields visitor.
 */
#include "engine/core/run/gui_skin.h"

#include "platform/data/fields.h"
#include "platform/render/overlay.h"

namespace orvane::engine {

void GuiSkin::Label(const Rect& box, std::string_view text) const {
    if (text.empty()) return;
    TextStyle style;
    style.size = fontSize;
    style.color = textColor;
    style.anchor = centered ? TextAnchor::UpperCenter : TextAnchor::UpperLeft;
    style.wrap = true;
    style.shadow = {1, 1};

    if (panelColor.a > 0) {
        const Vec2 size = Overlay::MeasureText(text, style, box.width);
        // The panel follows the measured text, not the box: in a centred box from 100 to 500, text
        // 200 wide starts at 200. Filling it first keeps the text on top.
        const Vec2 corner(centered ? box.Center().x - size.x / 2 : box.x, box.y);
        Overlay::FillRect(Rect::Between(corner - padding, corner + size + padding), panelColor, padding);
    }
    Overlay::DrawText(box, text, style);
}

void GuiSkin::ListFields(Fields& fields) {
    fields("fontSize", fontSize);
    fields("textColor", textColor);
    fields("centered", centered);
    fields("panelColor", panelColor);
    fields("padding", padding);
}

}  // namespace orvane::engine
