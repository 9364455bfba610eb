/*
 * Allocates an image, flips it in place and shrinks it for mipmaps. The pixels form one block
 * without gaps between rows, so a row is a plain range that starts at `Index(0, y)`.
 */
#include "platform/assets/image.h"

#include <algorithm>
#include <stdexcept>

namespace orvane {

Image::Image(int width, int height, Color32 fill) : width_(width), height_(height) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide)
        throw std::invalid_argument("an image cannot be " + std::to_string(width) + " by " + std::to_string(height) +
                                    " pixels");
    // The start of the row after the last is also the pixel count, worked out in `std::size_t`.
    pixels_.assign(Index(0, height), fill);
}

void Image::FlipVertically() {
    // Stops at the middle: of five rows, 0 and 4 swap, then 1 and 3, and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(Data() + Index(0, y), Data() + Index(0, y + 1), Data() + Index(0, height_ - 1 - y));
}

Image Image::Halved() const {
    if (IsEmpty()) return {};
    Image half(std::max(width_ / 2, 1), std::max(height_ / 2, 1));
    for (int y = 0; y < half.height_; ++y) {
        // Matters for a side of one pixel, where the same row or column is read twice.
        const int below = std::min(2 * y + 1, height_ - 1);
        for (int x = 0; x < half.width_; ++x) {
            const int right = std::min(2 * x + 1, width_ - 1);
            int red = 0;
            int green = 0;
            int blue = 0;
            int weights = 0;
            for (const Color32 pixel : {At(2 * x, 2 * y), At(right, 2 * y), At(2 * x, below), At(right, below)}) {
                // The extra 1 keeps the divisor above zero when all four pixels are clear. One
                // opaque pixel with red 255 beside three clear black ones gives 65280 / 259, so
                // red stays at 252 instead of dropping to 64.
                const int weight = pixel.a + 1;
                red += pixel.r * weight;
                green += pixel.g * weight;
                blue += pixel.b * weight;
                weights += weight;
            }
            const auto mean = [&](int sum) { return static_cast<std::uint8_t>((sum + weights / 2) / weights); };
            // `weights` is the alpha sum plus 4, so taking off 2 leaves the sum plus 2, which
            // rounds the quarter: four opaque pixels give 1022 / 4 = 255.
            half.At(x, y) = {mean(red), mean(green), mean(blue), static_cast<std::uint8_t>((weights - 2) / 4)};
        }
    }
    return half;
}

}  // namespace orvane
