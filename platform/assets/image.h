#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace orvane {

/// Pixels in memory, row by row from the top, as in an image file.
class Image {
public:
    /// The longest side in pixels that is decoded or made.
    static constexpr int kMaxSide = 8192;

    Image() = default;
    /// Throws `std::invalid_argument` for a side outside 0..kMaxSide.
    Image(int width, int height, Color32 fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsEmpty() const { return pixels_.empty(); }

    /// y counts from the top. The position must be inside the image.
    Color32 At(int x, int y) const { return pixels_[Index(x, y)]; }
    Color32& At(int x, int y) { return pixels_[Index(x, y)]; }

    const std::vector<Color32>& Pixels() const { return pixels_; }
    Color32* Data() { return pixels_.data(); }

    void FlipVertically();
    /// The next mipmap: half the size, at least one pixel. Clear pixels lend it no colour.
    Image Halved() const;

    bool operator==(const Image&) const = default;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
};

/// Reads a PNG or a JPEG, on any thread, with the stored values as they are (no gamma correction).
/// Nothing for bytes that are neither, are damaged or cut short, or describe an image larger than `Image::kMaxSide`.
std::optional<Image> DecodeImage(std::string_view bytes);

/// Both throw `std::runtime_error` for an empty image.
std::string EncodePng(const Image& image);
std::string EncodeJpeg(const Image& image, int quality = 90);

}  // namespace orvane
