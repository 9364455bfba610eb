/*
 * Supplies the steps that decoration passes share, from choosing a tile's areas down to setting a
 * single copy. The helpers chain: StyleOrWarn yields a style, HasTemplate rules out assets with an
 * empty slot, SlotsAlong and TopmostAt find the spots, and PlaceScaledCopy sets a copy under a
 * group from GroupFor. Spawn rolls and scales draw from the generator that the caller passes in,
 * so adding, dropping or reordering a draw changes what comes after it.
 */
#include "engine/scene/decoration/placement.h"

#include "engine/core/asset_pool.h"
#include "engine/core/orvane.h"
#include "engine/core/theme/theme.h"
#include "engine/foundation/stats/benchmarker.h"
#include "engine/scene/tiles/rendered_tile.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

constexpr int kCertainPerCent = 100;

// The modes advance the generator by different amounts: None not at all, Uniform once within the
// bounds of X, the paired modes twice and NotUniform three times.
Vec3 DrawScale(const OrvaneTerrainAsset& asset, SimpleRNG& rng) {
    // The elements of a braced list are evaluated in order, and so are the draws.
    const auto draw = [&](int axis) { return rng.Range(asset.minScale[axis], asset.maxScale[axis]); };
    // Fills all three axes with the first draw, then overwrites the odd one. UniformYZ, for
    // instance, draws Y, sets every axis to it, and then draws X anew.
    const auto twoAlike = [&](int drawnFirst, int odd) {
        Vec3 scale(draw(drawnFirst));
        scale[odd] = draw(odd);
        return scale;
    };
    switch (asset.proceduralScaling) {
        case OrvaneScaling::None: break;
        case OrvaneScaling::Uniform: return Vec3(draw(0));
        case OrvaneScaling::NotUniform: return Vec3{draw(0), draw(1), draw(2)};
        case OrvaneScaling::UniformXZ: return twoAlike(0, 1);
        case OrvaneScaling::UniformXY: return twoAlike(0, 2);
        case OrvaneScaling::UniformYZ: return twoAlike(1, 0);
    }
    return Vec3(1);
}

}  // namespace

// Text and timer live in the coroutine's frame, so the measured time includes the frames that the
// tile passes wait. A tile that is gone reads as null and is skipped.
Routine GeoRenderer::DecorateEveryTile(std::string announcement, TilePass tilePass, OrvaneProject& project) {
    PrintMessage(announcement);
    const TimedPass pass(std::move(announcement));
    for (const Ref<OrvaneRenderedTile>& tile : OrvaneRenderedTile::LoadedTiles())
        if (tile) co_await RunPass((this->*tilePass)(tile, project));
}

// An edge of 10 m with a gap of 3 and a margin of 0.5 has room for trunc(9 / 3) = 3 copies. The
// row starts at 1.5 + 0.5 * (10 - 9) = 2, which gives 2, 5 and 8, with 2 m left at either end.
std::vector<float> SlotsAlong(float edgeLength, float gap, float margin) {
    gap = std::max(gap, kLeastGapMetres);
    // A negative margin lets the row overhang, by the edge's own length at most.
    const float count = std::trunc((edgeLength - 2 * std::max(margin, -edgeLength)) / gap);
    // Negated so that NaN, which fails every comparison, also yields an empty row instead of
    // reaching the cast to a size.
    if (!(count >= 1)) return {};
    const float start = 0.5f * gap + 0.5f * (edgeLength - count * gap);
    std::vector<float> slots(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = start + static_cast<float>(i) * gap;
    return slots;
}

// The test for certainty must come first: it short-circuits the roll.
bool RollSpawn(int chancePerCent, SimpleRNG& rng) {
    return chancePerCent >= kCertainPerCent || rng.RollDice(kCertainPerCent) <= chancePerCent;
}

// For None this sets a scale of 1, not the template's own, which is why PlaceScaledCopy leaves the
// call out for such assets.
void UpdateScaling(const OrvaneTerrainAsset& asset, SceneObject& copy, SimpleRNG& rng) {
    copy.SetLocalScale(DrawScale(asset, rng));
}

// The point's own height is ignored. The ray starts at MAX_ALTITUDE, so nothing above that is met.
std::optional<RaycastHit> TopmostAt(Vec3 point, LayerMask layers) {
    return Raycast({FromXZ(XZ(point), OrvaneRenderedTerrain::MAX_ALTITUDE), kDown}, kInfinity, layers);
}

SceneObject& PlaceCopy(const SceneObject& original, Vec3 position, Quat rotation, SceneObject& group) {
    SceneObject& copy = AssetPoolManager::Instance().Instantiate(original, position, rotation);
    // One that has been used before still has the name and the size that it was given then.
    copy.SetName(original.Name());
    copy.SetLocalScale(original.LocalScale());
    copy.SetParent(&group);
    return copy;
}

SceneObject& PlaceScaledCopy(const OrvaneTerrainAsset& asset, Vec3 position, Quat rotation, SceneObject& group,
                             SimpleRNG& rng) {
    // The slot is dereferenced unchecked, so callers must have ruled out an empty one, as with
    // HasTemplate.
    SceneObject& copy = PlaceCopy(*asset.templateObject, position, rotation, group);
    if (asset.proceduralScaling != OrvaneScaling::None) UpdateScaling(asset, copy, rng);
    return copy;
}

// The name alone decides which copies share a group. A static group is listed for combining just
// once, when it is created; OptimizeMeshCombines later relies on both the listing and the static
// flag.
SceneObject& GroupFor(const std::string& name, const SceneObject& original, SceneObject& container,
                      GeoRenderer& renderer) {
    if (SceneObject* existing = container.FindChild(name)) return *existing;
    SceneObject& group = SceneObject::Create(name, &container);
    if (original.IsStatic()) {
        group.SetStatic(true);
        renderer.combinableMeshParents.emplace_back(group);
    }
    return group;
}

const OrvaneStyle* StyleOrWarn(const OrvaneTerrainSubtype* subtype) {
    if (!subtype) return nullptr;
    if (!subtype->style)
        PrintMessage(fmt::format("Warning: Missing style for terrain subtype '{}'", subtype->SubtypeName),
                     ConsoleMessageType::Warning);
    return subtype->style.get();
}

bool HasTemplate(const Ref<SceneObject>& slot, const OrvaneStyle& style, const OrvaneTerrainSubtype& subtype) {
    if (slot) return true;
    PrintMessage(fmt::format("The style '{}', referenced by terrain subtype '{}' has an empty prefab slot.  Please "
                             "check this and run again.'",
                             style.name, subtype.SubtypeName),
                 ConsoleMessageType::Warning);
    return false;
}

std::vector<TileAreas> AreasToDecorate(const OrvaneRenderedTile& tile, const OrvaneTheme& theme,
                                       AreaDecoration decoration) {
    std::vector<TileAreas> areas;
    // The theme's subtypes decide whether a type is wanted, even if the tile has no area of it. A
    // polygon that is already gone still gets an entry, with a null area and a null feature.
    const auto add = [&](const auto& table, const auto& subtypes, OrvaneTerrainType& terrainType, int layer) {
        const bool isWanted = decoration == AreaDecoration::Edging
                                  ? AnyStyleHas<OrvaneStyle>(subtypes, &OrvaneStyle::TerrainEdging)
                                  : AnyStyleHas<OrvaneStyle>(subtypes, &OrvaneStyle::TerrainFill);
        if (!isWanted) return;
        areas.push_back({{}, &terrainType, layer});
        for (const auto& [id, polygon] : table)
            areas.back().targets.push_back({polygon.Get(), polygon ? polygon->orvanePolygonData : nullptr});
    };
    const RenderLayers& layers = Orvane::Instance();
    add(tile.RealLandUse, theme.LandUseToRender, *theme.LanduseTerrain, layers.Layer_OrvaneLanduse);
    add(tile.RealEarth, theme.EarthToRender, *theme.EarthTerrain, layers.Layer_OrvaneEarth);
    add(tile.RealWater, theme.WaterToRender, *theme.WaterTerrain, layers.Layer_OrvaneWater);
    add(tile.RealBuildings, theme.BuildingsToRender, *theme.BuildingTerrain, layers.Layer_OrvaneBuilding);
    return areas;
}

}  // namespace orvane::engine
