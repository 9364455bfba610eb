/*
 * Uploads pictures to the graphics card, keeps their sampling settings current and makes a cloud
 * texture that tiles. Bind puts the white texture in place of a missing or empty one, gets the
 * upload from the cache and leaves it bound. MakeCloudNoise stands apart and works on the
 * processor alone.
 */
#include "platform/render/gl/textures.h"

#include <GLES2/gl2ext.h>
#include <glm/gtc/noise.hpp>

#include "platform/math/scalar.h"
#include "platform/world/parallel.h"

namespace orvane::gl {

namespace {

void UploadLevel(int level, const Image& image) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Pixels().data());
}

}  // namespace

Textures::Uploaded::Uploaded(const Texture& texture) : mipmaps(texture.mipmaps) {
    glBindTexture(GL_TEXTURE_2D, name.Id());
    UploadLevel(0, texture.GetImage());
    Image smaller;
    // Mipmapped sampling needs the whole chain down to one pixel: 8 by 2 gets levels 1 to 3, as 8
    // >> 4 is 0.
    for (int level = 1; mipmaps && std::max(texture.Width(), texture.Height()) >> level > 0; ++level) {
        smaller = (level == 1 ? texture.GetImage() : smaller).Halved();
        UploadLevel(level, smaller);
    }
}

void Textures::Bind(const std::shared_ptr<Texture>& texture) {
    const std::shared_ptr<Texture>& shown = texture && !texture->GetImage().IsEmpty() ? texture : white_;
    Uploaded& uploaded = cache_.For(shown);
    glBindTexture(GL_TEXTURE_2D, uploaded.name.Id());
    const std::tuple sampling(shown->wrap, shown->filter, blendsMipmaps_);
    // The settings stay with the texture object, so they are sent only when one of them differs
    // from last time.
    if (std::exchange(uploaded.sampling, sampling) == sampling) return;
    if (anisotropy_ > 1 && uploaded.mipmaps) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy_);
    const GLint filter = shown->filter == TextureFilter::Smooth ? GL_LINEAR : GL_NEAREST;
    const GLint mipmapped = blendsMipmaps_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    SetSampling(uploaded.mipmaps ? mipmapped : filter, filter,
                shown->wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

Image MakeCloudNoise() {
    constexpr int kSide = 256;
    constexpr int kOctaves = 5;
    constexpr int kSunStep = 3;
    Image noise(kSide, kSide);
    ParallelFor(kSide, [&](std::size_t y) {
        for (int x = 0; x < kSide; ++x) {
            float density = 0.5f;
            for (int octave = 0; octave < kOctaves; ++octave) {
                const auto period = static_cast<float>(5 << octave);
                // Whole periods, from 5 to 80, make opposite edges meet. Finer octaves weigh less,
                // from 2.2 / 5 = 0.44 down to 0.0275.
                density += glm::perlin(Vec2(x, y) * (period / kSide), Vec2(period)) * 2.2f / period;
            }
            noise.At(x, static_cast<int>(y)).r = static_cast<std::uint8_t>(255 * Clamp01(density));
        }
    });
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Red must be complete by now, as this reads it 3 pixels on along both axes, wrapping
            // at the edges. Equal density gives 150; a rise of 27 gives 258, held at 255.
            const int slope = noise.At((x + kSunStep) % kSide, (y + kSunStep) % kSide).r - noise.At(x, y).r;
            noise.At(x, y).g = static_cast<std::uint8_t>(std::clamp(150 + 4 * slope, 0, 255));
        }
    return noise;
}

}  // namespace orvane::gl
