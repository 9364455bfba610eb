#pragma once

#include <string>

#include "platform/render/overlay.h"
#include "platform/render/sprite_renderer.h"

namespace orvane {

/// Text in its object's xy plane, read from -z. It needs no `MeshRenderer`.
class TextMesh final : public SpriteRenderer {
public:
    std::string text;
    /// An em is `fontSize * characterSize / 10` metres before the object's scale.
    float fontSize = 13;
    float characterSize = 1;
    Color color = kWhite;
    bool bold = false;
    /// Which point of the text lies at the object.
    TextAnchor anchor = TextAnchor::UpperLeft;
    /// Starts every line at the left of the block, whatever the anchor.
    bool alignLeft = false;
    int tabSize = 4;  ///< Spaces.
    /// Turns the text towards each camera.
    bool faceCamera = false;

    /// The width and the height of the block of text, in metres.
    Vec2 WorldSize() const;

    void ListFields(Fields& fields) override;
    void AddSprites(const Viewpoint& viewpoint, std::vector<SpriteBatch>& batches) const override;
};

}  // namespace orvane
