/*
 * Checks that images survive encoding and decoding, that broken or oversized files are refused
 * without a half-filled result, and that mipmaps and texture sampling compute the right colours.
 * The codec tests share one small gradient whose channels all differ, so swapped channels or axes
 * would show.
 */
#include <gtest/gtest.h>

#include "platform/assets/texture.h"

namespace orvane::test {
namespace {

Image Gradient() {
    Image image(24, 16);
    // The colours stay below 256 (23 * 8 = 184), while the alpha wraps: 23 * 15 = 345 becomes 89.
    // The first row and column have alpha 0, so the PNG test also proves that colours under clear
    // pixels are kept.
    for (std::uint8_t y = 0; y < image.Height(); ++y)
        for (std::uint8_t x = 0; x < image.Width(); ++x)
            image.At(x, y) = {std::uint8_t(x * 8), std::uint8_t(y * 8), 77, std::uint8_t(x * y)};
    return image;
}

TEST(ImageTest, PngKeepsEveryValueAndJpegComesClose) {
    EXPECT_EQ(DecodeImage(EncodePng(Gradient())), Gradient());

    const Image lossy = DecodeImage(EncodeJpeg(Gradient())).value();
    ASSERT_EQ(lossy.Width(), 24);
    // Pixel (20, 3) was written as 20 * 8 = 160 and 3 * 8 = 24. Its alpha of 60 is lost, as JPEG
    // stores none, and comes back as 255.
    EXPECT_NEAR(lossy.At(20, 3).r, 160, 6);
    EXPECT_NEAR(lossy.At(20, 3).g, 24, 6);
    EXPECT_EQ(lossy.At(20, 3).a, 255);
    EXPECT_THROW(EncodePng({}), std::runtime_error);
    EXPECT_THROW(EncodeJpeg({}), std::runtime_error);
}

TEST(ImageTest, CutOrDamagedFilesGiveNothingOrAWholeImage) {
    // The last two bytes are left out; in a JPEG they are just the end marker.
    for (const std::string& bytes : {EncodePng(Gradient()), EncodeJpeg(Gradient())})
        for (std::size_t i = 0; i + 2 < bytes.size(); ++i) {
            EXPECT_FALSE(DecodeImage(bytes.substr(0, i))) << i;
            std::string damaged = bytes;
            damaged[i] ^= 0x5A;
            // A damaged file may still decode. If it does not, the empty image takes its place and
            // the check compares 0 with 0.
            const Image image = DecodeImage(damaged).value_or(Image());
            EXPECT_EQ(std::ssize(image.Pixels()), image.Width() * image.Height());
        }
}

TEST(ImageTest, SidesAboveTheLimitAreRefused) {
    const Image widest(Image::kMaxSide, 1);
    EXPECT_TRUE(DecodeImage(EncodePng(widest)));
    EXPECT_THROW(Image(Image::kMaxSide + 1, 1), std::invalid_argument);

    // A JPEG's width has no checksum; it follows the frame marker, its length, the precision and the height.
    std::string jpeg = EncodeJpeg(widest);
    ASSERT_TRUE(DecodeImage(jpeg));
    // Marker, length, precision and height take 2 + 2 + 1 + 2 bytes, so the width is at offsets 7
    // and 8, high byte first. This sets the low byte.
    jpeg[jpeg.find("\xFF\xC0") + 8] = 1;
    EXPECT_FALSE(DecodeImage(jpeg));
}

TEST(ImageTest, ClearPixelsDoNotStainAMipmap) {
    Image image(2, 2, {0, 0, 0, 0});
    image.At(0, 0) = {200, 100, 0, 255};
    // Colours are weighted by alpha, so the mean red stays near 200 instead of falling to 50.
    // Alpha itself is a plain mean: 255 / 4 rounds to 64.
    const Color32 mean = image.Halved().At(0, 0);
    EXPECT_NEAR(mean.r, 200, 3);
    EXPECT_EQ(mean.a, 64);
}

TEST(TextureTest, PixelsCountFromTheBottomAndWrapOrClamp) {
    Texture texture(2, 2, kBlack);
    texture.SetPixel(0, 0, kWhite);
    // Wrapping takes x = 2 back to column 0, so this hits the same pixel again and column 1 stays
    // black.
    texture.SetPixel(2, 0, kWhite);
    EXPECT_EQ(texture.GetImage().At(0, 1).r, 255);
    EXPECT_EQ(texture.GetPixel(-2, 2), kWhite);
    // u = 0 is the border between column 0 and its left neighbour, and v = 0.25 the middle of the
    // bottom row. Wrapping makes the neighbour the black column 1, hence 0.5; clamping makes it
    // column 0 again, hence white.
    EXPECT_NEAR(texture.GetPixelBilinear({0, 0.25f}).r, 0.5f, 1e-3f);

    texture.wrap = TextureWrap::Clamp;
    EXPECT_EQ(texture.GetPixel(-2, 2), kBlack);
    EXPECT_EQ(texture.GetPixelBilinear({0, 0.25f}), kWhite);
}

}  // namespace
}  // namespace orvane::test
