#pragma once

#include <optional>
#include <tuple>

#include "platform/assets/texture.h"
#include "platform/render/gl/asset_cache.h"
#include "platform/render/gl/handles.h"

namespace orvane::gl {

class Textures {
public:
    explicit Textures(float anisotropy) : anisotropy_(anisotropy) {}

    /// To the active unit. A null or empty texture is white.
    void Bind(const std::shared_ptr<Texture>& texture);
    /// Blending two mipmap levels hides where they meet, and doubles what a software GL pays for a texture.
    void SetBlendsMipmaps(bool blends) { blendsMipmaps_ = blends; }
    void DropUnused() { cache_.DropUnused(); }

private:
    struct Uploaded {
        explicit Uploaded(const Texture& texture);

        TextureName name;
        bool mipmaps;
        std::optional<std::tuple<TextureWrap, TextureFilter, bool>> sampling;
    };

    float anisotropy_;
    bool blendsMipmaps_ = true;
    AssetCache<Texture, Uploaded> cache_;
    std::shared_ptr<Texture> white_ = std::make_shared<Texture>(2, 2);
};

/// Noise that tiles: red is the density of clouds and green how much sun they catch.
Image MakeCloudNoise();

}  // namespace orvane::gl
