/*
 * Settles how a feature looks by asking its style first and using the value passed in by the
 * caller when the style is missing or makes no choice. Each getter tests `style` before reading
 * it, so a subtype without one still gives an answer. A missing style is logged only for the side
 * height; the other getters fall back silently.
 */
#include "engine/core/theme/terrain_subtype.h"

#include "platform/world/log.h"

namespace orvane::engine {

float OrvaneTerrainSubtype::GetSideHeight(float defaultHeight) const {
    if (style) return style->GetSideHeight();
    LogWarning("Warning: Missing style for terrain subtype '{}'", SubtypeName);
    return defaultHeight;
}

// An empty list in the style counts as no choice. The result is then a list of one, the caller's
// material.
MaterialList OrvaneTerrainSubtype::GetRandomTopMaterials(std::shared_ptr<Material> defaultMaterial) const {
    if (style && !style->TopMaterial.empty()) return DrawMaterials(style->TopMaterial);
    return {std::move(defaultMaterial)};
}

MaterialList OrvaneTerrainSubtype::GetRandomSideMaterials(std::shared_ptr<Material> defaultMaterial) const {
    if (style && !style->SideMaterial.empty()) return DrawMaterials(style->SideMaterial);
    return {std::move(defaultMaterial)};
}

UVNinja::UVMethodPolyPlane OrvaneTerrainSubtype::GetTopUVMethod(UVNinja::UVMethodPolyPlane defaultUVMethod) const {
    return style && style->topUvMethod != UVNinja::UVMethodPolyPlane::Unset ? style->topUvMethod : defaultUVMethod;
}

UVNinja::UVMethodQuad OrvaneTerrainSubtype::GetSideUVMethod(UVNinja::UVMethodQuad defaultUVMethod) const {
    return style && style->sideUvMethod != UVNinja::UVMethodQuad::Unset ? style->sideUvMethod : defaultUVMethod;
}

// Unlike the UV methods, this has no unset value to test for, so a style's overlay method wins
// whenever there is a style.
ImageOverlayMethod OrvaneTerrainSubtype::GetOverlayMethod(ImageOverlayMethod defaultOverlayMethod) const {
    return style ? style->imageOverlayMethod : defaultOverlayMethod;
}

std::string OrvaneTerrainSubtype::ToString() const {
    return fmt::format("[OrvaneTerrainSubtype: SubtypeName={} {}", SubtypeName,
                       style ? " -- " + OrvaneStyle::ToString() : "Style : MISSING!");
}

}  // namespace orvane::engine
