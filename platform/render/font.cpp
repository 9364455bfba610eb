/*
 * Turns text into rectangles that each show one glyph from a texture page. A `Face` holds DejaVu
 * Sans at one pixel size and weight, breaks text into lines and draws glyphs, all in its own
 * unscaled pixels; `Measure` and `Place` multiply by `ScaleFor` to reach the size asked for.
 * `Place` fetches each glyph through `GlyphOf`, which draws and packs it on first use. Packing may
 * start a new page and forget every known glyph, so a glyph's `uv` belongs with the `page_` of
 * that moment.
 */
#include "platform/render/font.h"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>

#include "platform/assets/texture.h"

namespace orvane {

namespace {

constexpr int kPageSide = 1024;
/// Larger text is drawn from glyphs of this size, stretched.
constexpr float kLargestEm = 160;
// In the face's pixels, before scaling.
constexpr float kThickestOutline = 32;
// White even where clear, so that filtering at a glyph's edge mixes in no darker colour.
constexpr Color32 kNoInk{255, 255, 255, 0};

std::string FontFile(bool bold) {
    for (const char* folder : {"truetype/dejavu", "dejavu", "dejavu-sans-fonts", "TTF"}) {
        const auto file =
            std::filesystem::path("/usr/share/fonts") / folder / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
        if (std::filesystem::exists(file)) return file.string();
    }
    throw std::runtime_error("the font DejaVu Sans is not installed");
}

/// Sizes are whole pixels, and in coarser steps as they grow, so that swelling text does not fill the pages.
int EmPixels(float size) {
    // The comparison also sends NaN to 1. Above 40, sizes round up to a multiple of 8: 41 and 48
    // both give 48, and 160 stays 160.
    const int pixels = static_cast<int>(std::lround(size >= 1 ? std::min(size, kLargestEm) : 1));
    return pixels <= 40 ? pixels : (pixels + 7) / 8 * 8;
}

/// A byte that is not part of a UTF-8 sequence becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);
        // The count of leading ones is the sequence's length, 0 for ASCII, and the mask strips
        // them. For the bytes C3 A9 the length is 2, the lead gives 3, and 3 << 6 | 0x29 is 0xE9,
        // "é".
        char32_t character = lead & (0x7F >> length);
        int missing = std::max(length - 1, 0);
        // Stops at the first byte that does not continue the sequence, which is then read as a
        // lead of its own.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
            character = character << 6 | (text[i++] & 0x3F);
        if (character == '\r') continue;
        characters += missing > 0 || length == 1 || length > 4 ? U'\uFFFD' : character == '\t' ? U' ' : character;
    }
    return characters;
}

}  // namespace

class Font::Face {
public:
    struct Line {
        std::u32string text;
        float width;
    };

    Face(int pixels, bool bold) : pixels_(pixels), font_(TTF_OpenFont(FontFile(bold).c_str(), pixels), &TTF_CloseFont) {
        if (!font_) throw std::runtime_error(std::string("cannot open the font: ") + TTF_GetError());
        TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT);
    }

    float ScaleFor(const TextStyle& style) const { return style.size / static_cast<float>(pixels_); }
    float LineHeight() const { return static_cast<float>(TTF_FontLineSkip(font_.get())); }
    float Advance(char32_t character) { return static_cast<float>(MetricsOf(character).advance); }

    /// A word that is wider than a line is broken where it must be.
    std::vector<Line> BreakLines(std::string_view text, const TextStyle& style, float width) {
        // The limit is in the face's pixels. The small addition keeps rounding from wrapping text
        // in a box of exactly its measured width.
        const float limit = style.wrap && width > 0 ? width / ScaleFor(style) + 0.01f : HUGE_VALF;
        // Even empty text has one line, and so a height.
        std::vector<Line> lines(1);
        for (const char32_t character : DecodeUtf8(text)) {
            if (character == '\n') {
                lines.emplace_back();
                continue;
            }
            // Spaces may hang over the limit, and an empty line takes any character, so a narrow
            // box still makes progress.
            if (character != ' ' && !lines.back().text.empty() && lines.back().width + Advance(character) > limit) {
                std::u32string full = std::move(lines.back().text);
                // The unfinished word moves to the next line. If each character is 1 wide and the
                // limit is 4, "ab cd" overflows at "d": the cut after the space leaves "ab", and
                // "c" starts the next line, where "d" joins it.
                const std::size_t space = full.rfind(' ');
                const std::size_t cut = space == std::u32string::npos ? full.size() : space + 1;
                lines.back() = LineOf(full.substr(0, full.find_last_not_of(' ', cut - 1) + 1));
                lines.push_back(LineOf(full.substr(cut)));
            }
            lines.back().text += character;
            lines.back().width += Advance(character);
        }
        return lines;
    }

    /// The glyph's ink with a clear pixel round it, and where its top left lies from the pen.
    std::pair<Image, Vec2> Draw(char32_t character, int outline) {
        // Read before the outline is set, because the metrics are cached and shared by all
        // outlines. Only a negative bearing matters, as the surface otherwise starts at the pen.
        const int left = std::min(MetricsOf(character).left, 0);
        if (outline > 0) TTF_SetFontOutline(font_.get(), outline);
        const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
            TTF_RenderGlyph32_Blended(font_.get(), character, {255, 255, 255, 255}), &SDL_FreeSurface);
        if (outline > 0) TTF_SetFontOutline(font_.get(), 0);
        if (!surface) return {};

        Image picture(surface->w + 2, surface->h + 2, kNoInk);
        for (int y = 0; y < surface->h; ++y) {
            // The pitch is in bytes and a pixel has four; alpha is the top byte.
            const auto* row = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / 4;
            for (int x = 0; x < surface->w; ++x) picture.At(x + 1, y + 1).a = row[x] >> 24;
        }
        // With a left of -2 and an outline of 3, the corner is (-6, -4), the last pixel each way
        // being the clear border.
        return {std::move(picture), Vec2(left - outline - 1, -outline - 1)};
    }

private:
    struct Metrics {
        int left = 0;
        int advance = 0;
    };

    const Metrics& MetricsOf(char32_t character) {
        const auto [entry, isNew] = metrics_.try_emplace(character);
        Metrics& metrics = entry->second;
        // If this fails, the zeros stay in the cache and it is not tried again.
        if (isNew)
            TTF_GlyphMetrics32(font_.get(), character, &metrics.left, nullptr, nullptr, nullptr, &metrics.advance);
        return metrics;
    }

    Line LineOf(std::u32string text) {
        float width = 0;
        for (const char32_t character : text) width += Advance(character);
        return {std::move(text), width};
    }

    int pixels_;
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font_;
    std::unordered_map<char32_t, Metrics> metrics_;
};

Font::Font() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
}

Font::~Font() {
    // Fonts must be closed while the library is still running.
    faces_.clear();
    TTF_Quit();
}

Font::Face& Font::FaceFor(const TextStyle& style) {
    const int pixels = EmPixels(style.size);
    // When opening the face throws, the null entry stays and the next call tries again.
    std::unique_ptr<Face>& face = faces_[{pixels, style.bold}];
    if (!face) face = std::make_unique<Face>(pixels, style.bold);
    return *face;
}

Vec2 Font::Measure(std::string_view text, const TextStyle& style, float wrapWidth) {
    Face& face = FaceFor(style);
    Vec2 size(0);
    for (const Face::Line& line : face.BreakLines(text, style, wrapWidth))
        size = {std::max(size.x, line.width), size.y + face.LineHeight()};
    return size * face.ScaleFor(style);
}

std::vector<PlacedGlyph> Font::Place(std::string_view text, const TextStyle& style, Vec2 boxSize, float outline) {
    // Written so that NaN is turned away as well.
    if (!(style.size > 0)) return {};
    Face& face = FaceFor(style);
    const float scale = face.ScaleFor(style);
    // In the face's pixels, rounded up. Text of size 320 uses the 160 face at scale 2, so an
    // outline of 3 becomes 1.5 and then 2.
    const int rim = static_cast<int>(std::ceil(std::clamp(outline / scale, 0.0f, kThickestOutline)));
    const std::vector<Face::Line> lines = face.BreakLines(text, style, boxSize.x);
    const Vec2 anchor = AnchorShare(style.anchor);

    std::vector<PlacedGlyph> placed;
    float top = (boxSize.y - face.LineHeight() * scale * static_cast<float>(lines.size())) * anchor.y;
    for (const Face::Line& line : lines) {
        // Each line starts on a whole pixel, which keeps glyphs sharp at scale 1.
        Vec2 pen = glm::round(Vec2((boxSize.x - line.width * scale) * anchor.x, top));
        for (const char32_t character : line.text) {
            if (character != ' ') {
                // This may replace `page_`, so the page is read only afterwards. Glyphs placed
                // earlier hold on to the old one.
                const Glyph glyph = GlyphOf(face, character, rim);
                placed.push_back(
                    {Rect::Between(pen + glyph.box.Min() * scale, pen + glyph.box.Max() * scale), glyph.uv, page_});
            }
            pen.x += face.Advance(character) * scale;
        }
        top += face.LineHeight() * scale;
    }
    return placed;
}

Font::Glyph Font::GlyphOf(Face& face, char32_t character, int outline) {
    const std::tuple key(&face, character, outline);
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    const auto [picture, corner] = face.Draw(character, outline);
    const Glyph glyph{Rect::Between(corner, corner + Vec2(picture.Width(), picture.Height())), Pack(picture)};
    // Stored only after `Pack`, which may have emptied the map. Returning a copy spares the caller
    // from that as well.
    return glyphs_[key] = glyph;
}

Rect Font::Pack(const Image& picture) {
    // Glyphs fill shelves from left to right, each as high as its tallest picture. At x = 1000 a
    // picture 30 wide would end at 1030, past 1024, so it opens the next shelf.
    if (cursor_.x + picture.Width() > kPageSide) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (!page_ || cursor_.y + picture.Height() > kPageSide) {
        page_ = std::make_shared<Texture>(Image(kPageSide, kPageSide, kNoInk));
        // Smaller levels would blend neighbouring glyphs, which have only their thin clear borders
        // between them.
        page_->mipmaps = false;
        // The known rectangles refer to the page that was just replaced.
        glyphs_.clear();
        cursor_ = {0, 0};
        shelfHeight_ = 0;
    }
    // The picture's bottom row is written first, at the lowest y.
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            page_->SetPixel(cursor_.x + x, cursor_.y + y, ToColor(picture.At(x, picture.Height() - 1 - y)));

    const Vec2 corner(cursor_);
    cursor_.x += picture.Width();
    shelfHeight_ = std::max(shelfHeight_, picture.Height());
    return Rect::Between(corner / float{kPageSide},
                         (corner + Vec2(picture.Width(), picture.Height())) / float{kPageSide});
}

}  // namespace orvane
