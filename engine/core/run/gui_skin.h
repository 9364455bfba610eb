#pragma once

#include <string_view>

#include "platform/math/color.h"
#include "platform/math/rect.h"

namespace orvane {
class Fields;
}

namespace orvane::engine {

/// The look of the labels that the engine draws over the game view.
struct GuiSkin {
    /// Draws a text, wrapped to the box.
    void Label(const Rect& box, std::string_view text) const;

    void ListFields(Fields& fields);

    float fontSize = 16;  ///< Pixels.
    Color textColor = kWhite;
    bool centered = false;
    /// A rounded panel that hugs the text; clear for none.
    Color panelColor = kClear;
    float padding = 0;  ///< Pixels between the text and the panel's rim.
};

}  // namespace orvane::engine
