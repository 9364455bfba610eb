#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>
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
    void Clear();

    bool useOverlaySharedMaterials = true;

private:
    using RectKey = std::array<float, 4>;
    using MaterialKey = std::tuple<std::shared_ptr<Texture>, std::shared_ptr<Material>, ImageOverlayMethod>;

    std::shared_ptr<Material> OverlayMaterial(const MaterialKey& key);

    std::map<RectKey, std::shared_ptr<Texture>> textures_;
    std::map<MaterialKey, std::shared_ptr<Material>> materials_;
};

}  // namespace orvane::engine
