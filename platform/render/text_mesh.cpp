/*
 * Turns a string into textured quads in world space. The text is laid out in pixels at one fixed
 * size, with its tabs already expanded, and a single matrix then scales, flips, turns and places
 * the result. Measuring and drawing share the tab expansion and the scale, so they agree on the
 * size.
 */
#include "platform/render/text_mesh.h"

#include "platform/data/fields.h"
#include "platform/render/font.h"
#include "platform/world/service.h"

namespace orvane {

namespace {

constexpr float kGlyphPixels = 48;

// With the defaults this is 13 * 1 / 10 / 48, about 0.027 metres, so an em of 48 pixels comes to
// 1.3 metres. The layout size cancels out.
float MetresPerPixel(const TextMesh& mesh) {
    return mesh.fontSize * mesh.characterSize / 10 / kGlyphPixels;
}

std::string ExpandTabs(std::string_view text, int tabSize) {
    std::string expanded;
    // A tab becomes a fixed number of spaces, wherever it stands in the line. A negative tabSize
    // counts as zero and drops the tab.
    for (const char character : text)
        expanded.append(character == '\t' ? std::max(tabSize, 0) : 1, character == '\t' ? ' ' : character);
    return expanded;
}

}  // namespace

void TextMesh::ListFields(Fields& fields) {
    fields("text", text);
    fields("fontSize", fontSize);
    fields("characterSize", characterSize);
    fields("color", color);
    fields("bold", bold);
    fields("anchor", anchor);
    fields("alignLeft", alignLeft);
    fields("tabSize", tabSize);
    fields("faceCamera", faceCamera);
}

Vec2 TextMesh::WorldSize() const {
    const Vec2 pixels = Service<Font>().Measure(ExpandTabs(text, tabSize), {.size = kGlyphPixels, .bold = bold}, 0);
    return pixels * Vec2(glm::abs(Object().Scale())) * MetresPerPixel(*this);
}

void TextMesh::AddSprites(const Viewpoint& viewpoint, std::vector<SpriteBatch>& batches) const {
    Font& font = Service<Font>();
    const std::string shown = ExpandTabs(text, tabSize);
    // alignLeft changes only how the lines sit within the block; the origin below still follows
    // the anchor.
    const TextStyle style{.size = kGlyphPixels, .bold = bold, .anchor = alignLeft ? TextAnchor::UpperLeft : anchor};
    const Vec2 block = font.Measure(shown, style, 0);
    const Vec2 origin = block * AnchorShare(anchor);
    // Pixel rows count downwards and the world's y upwards, hence the -1.
    const Mat4 pixelsToWorld = Compose(Object().Position(), faceCamera ? viewpoint.rotation : Object().Rotation(),
                                       Object().Scale() * Vec3(1, -1, 1) * MetresPerPixel(*this));

    // Earlier batches belong to other sprites and are left alone, even if the last one has the
    // same texture. A further batch starts whenever the glyph page changes.
    const std::size_t firstBatch = batches.size();
    for (const PlacedGlyph& glyph : font.Place(shown, style, block)) {
        if (batches.size() == firstBatch || batches.back().texture != glyph.page) batches.push_back({glyph.page});
        for (const Vec2& corner : kQuadCorners) {
            // The corner with y 0 takes the largest pixel y, the glyph's bottom edge, but the
            // smallest v.
            const Vec2 pixel = glyph.box.Min() + glyph.box.Size() * Vec2(corner.x, 1 - corner.y) - origin;
            batches.back().corners.push_back({TransformPoint(pixelsToWorld, Vec3(pixel, 0)),
                                              glyph.uv.Min() + glyph.uv.Size() * corner, ToColor32(color)});
        }
    }
}

}  // namespace orvane
