/// What the three decoration passes share.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/theme/terrain_subtype.h"
#include "engine/scene/geo_renderer.h"
#include "platform/physics/queries.h"
#include "platform/world/scene_object.h"

namespace orvane::engine {

/// A theme's smaller gap counts as this, since a gap near 0 would ask for copies without end.
inline constexpr float kLeastGapMetres = 0.1f;

/// Where copies stand along an edge, in metres from its start. The row is centred, so both ends look alike.
std::vector<float> SlotsAlong(float edgeLength, float gap, float margin);

/// A certain thing draws nothing from the generator, and so does not shift the draws that follow.
bool RollSpawn(int chancePerCent, SimpleRNG& rng);

/// Replaces the copy's local scale by one drawn between the asset's bounds.
void UpdateScaling(const OrvaneTerrainAsset& asset, SceneObject& copy, SimpleRNG& rng);

/// The first thing that a ray from the sky meets over the point.
std::optional<RaycastHit> TopmostAt(Vec3 point, LayerMask layers = kAllLayers);

/// A copy from the pool, as the last child of `group`.
SceneObject& PlaceCopy(const SceneObject& original, Vec3 position, Quat rotation, SceneObject& group);
/// The same, and scaled if the asset asks for it.
SceneObject& PlaceScaledCopy(const OrvaneTerrainAsset& asset, Vec3 position, Quat rotation, SceneObject& group,
                             SimpleRNG& rng);

/// The child of that name. A new one, if `original` is static, is static too and is offered for combining.
SceneObject& GroupFor(const std::string& name, const SceneObject& original, SceneObject& container,
                      GeoRenderer& renderer);

/// The subtype's style. Null without a subtype, and, with a warning, for a subtype that has none.
const OrvaneStyle* StyleOrWarn(const OrvaneTerrainSubtype* subtype);
/// Warns of an empty slot.
bool HasTemplate(const Ref<SceneObject>& slot, const OrvaneStyle& style, const OrvaneTerrainSubtype& subtype);

/// Whether one of the subtypes has a `Style` with something in the list.
template <class Style, class Subtypes, class List>
bool AnyStyleHas(const Subtypes& subtypes, List list) {
    return std::any_of(subtypes.begin(), subtypes.end(), [list](const auto& subtype) {
        const Style* style = subtype->template StyleAs<Style>();
        return style && !(style->*list).empty();
    });
}

/// The areas of one terrain type within a tile.
struct TileAreas {
    GeoRenderer::TerrainTargets targets;
    OrvaneTerrainType* terrainType;
    int layer;
};

enum class AreaDecoration { Edging, Fill };

/// Land use, earth, water and buildings, less the types that the theme gives no such decoration.
std::vector<TileAreas> AreasToDecorate(const OrvaneRenderedTile& tile, const OrvaneTheme& theme,
                                       AreaDecoration decoration);

}  // namespace orvane::engine
