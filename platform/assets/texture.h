#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/image.h"
#include "platform/math/vector.h"

namespace orvane {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Smooth, Point };

/// An image that can be drawn. Texture coordinates and pixel positions start at the bottom left.
class Texture {
public:
    Texture() = default;
    explicit Texture(Image image) : image_(std::move(image)) {}
    Texture(int width, int height, Color fill = kWhite) : image_(width, height, ToColor32(fill)) {}

    /// The content file `path` + ".png" or ".jpg"; the build makes the former from a drawing.
    /// It is decoded when its pixels or its size are first asked for; a damaged one then throws `SettingsError`.
    static std::shared_ptr<Texture> LoadAsset(std::string_view path);
    /// Null when `DecodeImage` refuses the bytes.
    static std::shared_ptr<Texture> FromBytes(std::string_view bytes);

    int Width() const { return GetImage().Width(); }
    int Height() const { return GetImage().Height(); }
    const Image& GetImage() const;
    void SetImage(Image image);

    /// A position outside the texture is wrapped or clamped, as `wrap` says.
    Color GetPixel(int x, int y) const;
    Color GetPixelBilinear(Vec2 uv) const;
    /// A position outside the texture is ignored.
    void SetPixel(int x, int y, Color color);

    /// Changes with every edit of the pixels.
    std::uint64_t Revision() const { return revision_; }

    std::string name;
    TextureWrap wrap = TextureWrap::Repeat;
    TextureFilter filter = TextureFilter::Smooth;
    /// Off for a texture that changes often and is never drawn smaller than it is.
    bool mipmaps = true;

private:
    class File;

    /// Holds the pixels in the place of `image_` until the first edit.
    std::shared_ptr<File> file_;
    Image image_;
    std::uint64_t revision_ = 1;
};

}  // namespace orvane
