#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/material.h"
#include "platform/math/rect.h"

namespace orvane::engine {

class OrvaneGeoFence;
enum class ImageOverlayMethod;

/// Drapes shapes in the downloaded raster tiles. Shapes over the same tiles share a texture, and a material too when
/// their styles agree.
class RasterOverlays {
public:
    struct Drape {
        std::vector<std::shared_ptr<Material>> materials;
        /// The ground that the texture covers.
        Rect imageBounds;
    };

    /// What takes the place of a style's own materials and mapping, `plain`, on the shape that covers `shapeBounds`.
    /// With a `drawRectName`, the result is also shown on a plane, for debugging.
    Drape GetMapImageOverlayMaterials(const OrvaneGeoFence& overlayFence, const Rect& shapeBounds, Drape plain,
                                      ImageOverlayMethod overlayMethod, std::string_view drawRectName = {});
    /// Equal for shapes that can share a material.
    static std::size_t GetSharedOverlayHash(const Rect& area,
                                            const std::vector<std::shared_ptr<Material>>& origMaterials);
    void Clear();

    bool useOverlaySharedMaterials = true;

private:
    using RectKey = std::array<float, 4>;
    /// Hashes can collide, so a material is filed with what it was made from.
    struct MaterialSource {
        bool operator==(const MaterialSource&) const = default;

        std::shared_ptr<Texture> texture;
        std::shared_ptr<Material> style;
        ImageOverlayMethod method;
    };

    std::shared_ptr<Material> OverlayMaterial(std::size_t hash, const MaterialSource& source);

    std::map<RectKey, std::shared_ptr<Texture>> imageOverlayTextures_;
    std::unordered_multimap<std::size_t, std::pair<MaterialSource, std::shared_ptr<Material>>> imageOverlayMaterials_;
};

}  // namespace orvane::engine
