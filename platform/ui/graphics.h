#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/render/overlay.h"
#include "platform/ui/canvas.h"

namespace orvane {

/// Something that a widget shows.
class Graphic : public Component {
public:
    /// `tint` comes from the button that the graphic is part of.
    virtual void Draw(const Placement& placement, Color tint) const = 0;

    Color color = kWhite;
    /// Takes the pointer, and hides the buttons behind it from the pointer and from their keys.
    bool blocksPointer = true;

    void ListFields(Fields& fields) override;
};

/// A picture, or without a texture a plain shape.
class UiImage final : public Graphic {
public:
    void Draw(const Placement& placement, Color tint) const override;

    std::shared_ptr<Texture> texture;
    /// Keeps the picture's shape, and shrinks it to fit.
    bool preserveAspect = false;
    /// When set, the colour runs from `color` at the top to this at the bottom.
    std::optional<Color> bottomColor;
    float cornerRadius = 0;
    float outline = 0;  ///< The width of a rim inside the edge.
    Color outlineColor = kWhite;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;

    void ListFields(Fields& fields) override;
};

class UiText final : public Graphic {
public:
    UiText() { blocksPointer = false; }

    void Draw(const Placement& placement, Color tint) const override;

    std::string text;
    float size = 24;
    bool bold = false;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool wrap = false;
    /// Makes the letters smaller when the text would not fit the widget.
    bool shrinkToFit = false;
    float outline = 0;
    Color outlineColor = kBlack;
    Vec2 shadow{0};

    void ListFields(Fields& fields) override;
};

}  // namespace orvane
