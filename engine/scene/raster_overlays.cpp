/*
 * Lays map pictures over shapes. It finds the raster tiles under a shape, joins their pictures
 * into one texture and makes a material that shows it, returned with the rectangle that the
 * texture covers. Textures are cached by that rectangle and materials by a hash of rectangle and
 * style, both until `Clear`. The texture has to be found before the material, as it is part of
 * what cached materials are compared by.
 */
#include "engine/scene/raster_overlays.h"

#include "engine/core/theme/style.h"
#include "engine/foundation/orvane_debugger.h"
#include "engine/foundation/random/simple_rng.h"
#include "engine/foundation/tools/textures.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "engine/mapdata/services/raster_tile.h"
#include "platform/assets/texture.h"
#include "platform/math/bounds.h"

namespace orvane::engine {
namespace {

/// Metres by which a shape may reach into a raster tile without drawing it into its mosaic.
constexpr float kIgnoredOverhang = 0.25f;
// Red marks a place without a tile, grey a tile without a usable picture.
constexpr Color32 kMissingTile{255, 0, 0, 255};
constexpr Color32 kFailedTile{200, 200, 200, 255};

/// Columns from the west, each from the south.
using TileBlock = std::vector<std::vector<MapServerRasterTile*>>;

TileBlock TilesUnder(const OrvaneGeoFence& fence, const Rect& area) {
    // The inset stops at half the size, so a narrow shape shrinks to its middle and does not turn
    // inside out: one of 0.3 metres loses 0.15 at both ends.
    const Vec2 inset = glm::min(Vec2(kIgnoredOverhang), area.Size() * 0.5f);
    const Vec2 min = area.Min() + inset;
    return fence.GetTileRangeBetweenPoints<MapServerRasterTile>(FromXZ(min), FromXZ(glm::max(min, area.Max() - inset)));
}

/// Nothing when no tile is there.
std::optional<Rect> GroundUnder(const TileBlock& block) {
    Bounds all;
    for (const auto& column : block)
        for (const MapServerRasterTile* tile : column)
            if (tile) all.Encapsulate({FromXZ(tile->GetBounds().Min()), FromXZ(tile->GetBounds().Max())});
    return all.IsEmpty() ? std::nullopt : std::optional(Rect::Between(XZ(all.min), XZ(all.max)));
}

// Null for a missing tile, a missing picture and an empty one alike.
const Image* PictureOf(const MapServerRasterTile* tile) {
    return tile && tile->dataAsImage && !tile->dataAsImage->IsEmpty() ? tile->dataAsImage.get() : nullptr;
}

const Image* FirstPicture(const TileBlock& block) {
    for (const auto& column : block)
        for (const MapServerRasterTile* tile : column)
            if (const Image* picture = PictureOf(tile)) return picture;
    return nullptr;
}

void DrawCell(Image& mosaic, glm::ivec2 corner, glm::ivec2 size, const MapServerRasterTile* tile) {
    const Image placeholder(1, 1, tile ? kFailedTile : kMissingTile);
    const Image& picture = PictureOf(tile) ? *PictureOf(tile) : placeholder;
    for (int y = 0; y < size.y; ++y) {
        // Integer scaling: in a cell half as high as its picture, row 5 reads row 10. As y stays
        // below the cell's height, the row stays inside the picture, and a placeholder of one
        // pixel fills the whole cell.
        const int row = y * picture.Height() / size.y;
        for (int x = 0; x < size.x; ++x)
            mosaic.At(corner.x + x, corner.y + y) =
                picture.At(picture.Width() == size.x ? x : x * picture.Width() / size.x, row);
    }
}

/// The cells have the size of the first picture, unless that would be too large. Null when no tile has a picture.
std::shared_ptr<Texture> MakeMosaic(const TileBlock& block) {
    const Image* first = FirstPicture(block);
    if (!first) return nullptr;
    const glm::ivec2 count(block.size(), block.front().size());
    // With four tiles side by side, a cell gets at most a quarter of `kMaxSide`, so the whole
    // mosaic stays within the limit.
    const glm::ivec2 cell = glm::min(glm::ivec2(first->Width(), first->Height()), Image::kMaxSide / count);
    Image mosaic(count.x * cell.x, count.y * cell.y);
    // Tiles count from the south but the mosaic starts with the northernmost row, so of 3 rows,
    // row 0 is drawn at place 2.
    for (int column = 0; column < count.x; ++column)
        for (int row = 0; row < count.y; ++row)
            DrawCell(mosaic, glm::ivec2(column, count.y - 1 - row) * cell, cell, block[column][row]);
    auto texture = std::make_shared<Texture>(std::move(mosaic));
    // A shape may overhang the mosaic by the ignored margin. There the edge pixels repeat, where
    // wrapping would show the opposite side.
    texture->wrap = TextureWrap::Clamp;
    return texture;
}

}  // namespace

RasterOverlays::Drape RasterOverlays::GetMapImageOverlayMaterials(const OrvaneGeoFence& overlayFence,
                                                                  const Rect& shapeBounds, Drape plain,
                                                                  ImageOverlayMethod overlayMethod,
                                                                  std::string_view drawRectName) {
    if (overlayMethod == ImageOverlayMethod::IgnoreOverlay) return plain;
    const TileBlock block = TilesUnder(overlayFence, shapeBounds);
    const Rect area = GroundUnder(block).value_or(plain.imageBounds);
    const auto [texture, isNew] = imageOverlayTextures_.try_emplace({area.x, area.y, area.width, area.height});
    // The pictures are joined once for a rectangle, and a null result is kept too. `Clear` has to
    // run before changed pictures of the same tiles can show.
    if (isNew) texture->second = MakeMosaic(block);

    const MaterialList& style = plain.materials;
    const MaterialSource source{texture->second, style.empty() ? nullptr : style.front(), overlayMethod};
    Drape drape{{OverlayMaterial(GetSharedOverlayHash(area, style), source)}, area};
    // The style's second material stays unless the style is overridden; further ones are dropped.
    if (style.size() > 1 && overlayMethod != ImageOverlayMethod::OverrideStyle) drape.materials.push_back(style[1]);

    if (!drawRectName.empty()) {
        OrvaneDebugger::AddRect(area, SimpleRNG::Instance().RandomColor(64, 64), drawRectName);
        if (texture->second) MiscTools::RenderAsTile(drape.materials, FromXZ(area.Center()));
    }
    return drape;
}

// The first material alone counts, since the second is passed on unchanged. The overlay method is
// not in the hash, so `OverlayMaterial` has to tell such entries apart by comparing their sources.
std::size_t RasterOverlays::GetSharedOverlayHash(const Rect& area, const MaterialList& origMaterials) {
    std::size_t hash = 0;
    for (const float number : {area.x, area.y, area.width, area.height}) hash = hash * 31 + std::hash<float>()(number);
    const Material* first = origMaterials.empty() ? nullptr : origMaterials.front().get();
    return hash + (first ? std::hash<const Material*>()(first) : 1);
}

// A filed source keeps its style alive, so no other material can take over the address that was
// hashed. Without sharing, each call makes a new material and still files it.
std::shared_ptr<Material> RasterOverlays::OverlayMaterial(std::size_t hash, const MaterialSource& source) {
    for (auto [shared, end] = imageOverlayMaterials_.equal_range(hash); shared != end; ++shared)
        if (useOverlaySharedMaterials && shared->second.first == source) return shared->second.second;

    const auto& [texture, style, method] = source;
    auto material = std::make_shared<Material>();
    // Copies, so that the style itself keeps its look. Name and texture have to be set afterwards,
    // or this would overwrite them.
    if (style && method == ImageOverlayMethod::BlendWithStyle) {
        *material = *style;
        // The mosaic is to be shown once over its rectangle; the style's own tiling would repeat
        // or shift it.
        material->tiling = {1, 1};
        material->offset = {0, 0};
    } else if (style) {
        material->unlit = style->unlit;
    }
    material->name = fmt::format("MAT {}", imageOverlayMaterials_.size());
    material->mainTexture = texture;
    imageOverlayMaterials_.emplace(hash, std::pair(source, material));
    return material;
}

// Materials and textures that are still held elsewhere live on through their shared pointers.
void RasterOverlays::Clear() {
    imageOverlayTextures_.clear();
    imageOverlayMaterials_.clear();
}

}  // namespace orvane::engine
