#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/overlay.h"

namespace orvane {

class Image;

struct PlacedGlyph {
    Rect box;  ///< Pixels from the top left of the text's box.
    Rect uv;
    std::shared_ptr<Texture> page;
};

/// Measures text and packs its glyphs, white on clear, into texture pages. It is `Service<Font>()` and needs no GL.
/// Throws `std::runtime_error` when DejaVu Sans is not installed.
class Font {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    Vec2 Measure(std::string_view text, const TextStyle& style, float wrapWidth);
    /// The glyphs of the text in a box of this size, each grown by `outline` pixels.
    std::vector<PlacedGlyph> Place(std::string_view text, const TextStyle& style, Vec2 boxSize, float outline = 0);

private:
    class Face;
    struct Glyph {
        Rect box;  ///< From the pen, at the top of the line.
        Rect uv;
    };

    Face& FaceFor(const TextStyle& style);
    Glyph GlyphOf(Face& face, char32_t character, int outline);
    Rect Pack(const Image& picture);

    std::map<std::pair<int, bool>, std::unique_ptr<Face>> faces_;
    /// Those on the current page. A full page lives on only while something still draws from it.
    std::map<std::tuple<const Face*, char32_t, int>, Glyph> glyphs_;
    std::shared_ptr<Texture> page_;
    glm::ivec2 cursor_{0};
    int shelfHeight_ = 0;
};

}  // namespace orvane
