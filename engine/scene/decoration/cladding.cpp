/// The cladding pass: a grid of objects on each wall of a building, in three bands of height.
#include <array>

#include "engine/core/orvane.h"
#include "engine/core/theme/theme.h"
#include "engine/foundation/geometry/geometry.h"
#include "engine/foundation/geometry/points.h"
#include "engine/mapdata/features/orvane_building_feature.h"
#include "engine/scene/decoration/placement.h"
#include "engine/scene/tiles/rendered_tile.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

using CladdingAssets = std::vector<OrvaneTerrainCladdingAsset>;

// Used both to create the container and to find it again for the next wall, so the two have to
// agree.
constexpr const char* kCladdingContainerName = "PositionedCladding";
constexpr float kLowestCladBuildingMetres = 1;
/// The largest real towers have fewer windows. Bad map data or a slip in a theme can ask for millions.
constexpr int kMostSpotsOnABuilding = 20'000;
// Both the check of a whole tile and that of a single building go through these lists. A further
// list has to be added here and given a band in BandsOf, or its assets are never placed.
constexpr std::array kCladdingLists{&OrvaneStyle_Buildings::GroundLevelCladding,
                                    &OrvaneStyle_Buildings::MidSectionCladding,
                                    &OrvaneStyle_Buildings::TopLevelCladding};

// Points into the style's lists, so a band must not outlive the style.
struct Band {
    const CladdingAssets* assets;
    float base;  ///< Metres above the building's ground.
    float height;
};

// A building of 30 m with a ground level of 4 m and a top level of 3 m gets bands at 0 to 4, 4 to
// 27 and 27 to 30. One of 3 m has just the ground band, cut to 3 m.
std::vector<Band> BandsOf(const OrvaneFeature& building, const OrvaneStyle_Buildings& style) {
    const float height = building.Height;
    const float ground = style.groundLevelHeight;
    const float top = style.topLevelHeight;
    std::vector<Band> bands{{&style.GroundLevelCladding, 0, std::min(ground, height)}};
    if (ground < height) {
        bands.push_back({&style.MidSectionCladding, ground, height - ground - top});
        bands.push_back({&style.TopLevelCladding, height - top, top});
    }
    // The middle band is empty when the other two use up the height, as with 4 and 2 m of 6. A
    // band that starts below the building's base is dropped whole, not trimmed: with a base at 10
    // m, one from 4 to 27 m goes.
    std::erase_if(bands,
                  [&](const Band& band) { return band.height <= 0 || band.base < building.BaseElevationMeters; });
    return bands;
}

/// Clads one building.
class Cladder {
public:
    Cladder(GeoRenderer& renderer, SimpleRNG& rng, const OrvaneRenderedBuilding& building)
        : renderer_(renderer), rng_(rng), building_(building.Object()), groundHeight_(building.GroundHeight()) {}

    /// The building lies to the right of the wall. Gives the number of copies.
    int Clad(const PairVector3& wall, const Band& band, const OrvaneTerrainCladdingAsset& asset) {
        const SceneObject& original = *asset.templateObject;
        const Vec3 size = Geometry::GetSceneObjectBounds(&original).Size();
        const std::vector<float> slots =
            SlotsAlong(wall.Length(), std::max(asset.metersGapAcross, size.x), asset.metersWidthMargin);
        const float storey = std::max(asset.metersGapBetweenFloors, size.y);
        // A band of 23 m with margins of 1 and 0.5 m and storeys of 3 m gives 7.17, so 7 rows.
        // They are counted from the bottom, and the rest stays bare at the top.
        const float storeys = (band.height - (asset.metersBottomMargin + asset.metersTopMargin)) / storey;
        // Written as a negation so that a storeys value that is not a number, such as 0 divided by
        // 0, is turned away as well.
        if (slots.empty() || !(storeys >= 1)) return 0;
        // Capped before the cast, because converting a float too large for an int is undefined,
        // and a storey of height 0 makes it infinite. The cap is one above the budget, so that
        // Afford still refuses it with a single slot.
        int rows = static_cast<int>(std::min(storeys, kMostSpotsOnABuilding + 1.0f));
        // At least one row is left at this point, so the bounds of the clamp are in order. A
        // negative limit gives no rows.
        if (asset.limitRows) rows = std::clamp(asset.maxRowsLimit, 0, rows);
        // The whole grid is paid for before the spawn rolls, so the budget counts spots and not
        // copies.
        if (!Afford(rows * std::ssize(slots))) return 0;

        // Asked for after the early returns, so that a wall without room adds no empty group to
        // the building.
        SceneObject& group = Group(original);
        const Vec3 along = wall.Direction();
        const Vec3 outward = wall.CrossY();
        // Rows sit in the middle of their storey. With ground at 100 m, a band base of 4, a margin
        // of 1 and storeys of 3, the first is at 106.5 m and the next at 109.5 m.
        const float lowestRow = groundHeight_ + band.base + asset.metersBottomMargin + 0.5f * storey;
        // Holds for the whole wall unless the asset wants random rotations; then it is overwritten
        // at each spot.
        Quat rotation = LookRotation(outward);
        int placed = 0;
        for (int row = 0; row < rows; ++row) {
            // Moved out by half the model's depth, so that a model with its origin in the centre
            // touches the wall with its back and does not sink into it.
            const Vec3 rowStart =
                wall.p1 + kUp * (lowestRow + static_cast<float>(row) * storey) + outward * (0.5f * size.z);
            for (const float slot : slots) {
                if (!RollSpawn(asset.spawnChance, rng_)) continue;
                if (asset.rotationRandom) rotation = rng_.GetQuaternionRotation(kForward);
                PlaceCopy(original, rowStart + along * slot, rotation, group);
                ++placed;
            }
        }
        return placed;
    }

private:
    /// Once it has said no, with a warning, the rest of the building stays bare.
    bool Afford(std::int64_t spots) {
        // A negative budget marks a building that has been refused. With 5000 spots left, a
        // request for 6000 brings it to -1000 and warns; later requests end here, however small,
        // without another warning.
        if (spotsLeft_ < 0) return false;
        spotsLeft_ -= spots;
        if (spotsLeft_ < 0)
            LogWarning("The cladding of '{}' is cut short: it has more than {} spots.", building_.Name(),
                       kMostSpotsOnABuilding);
        return spotsLeft_ >= 0;
    }

    /// Every group is offered for combining, in case it is made static later.
    SceneObject& Group(const SceneObject& original) const {
        SceneObject& container = Container(original);
        // Has to be asked before GroupFor, since afterwards the group is there in either case.
        // Otherwise a group would be offered again for each wall, or not at all.
        const bool isNew = !container.FindChild(original.Name());
        SceneObject& group = GroupFor(original.Name(), original, container, renderer_);
        if (isNew && !group.IsStatic()) renderer_.combinableMeshParents.emplace_back(group);
        return group;
    }

    // Made when the first group needs it. That first model decides whether the container is
    // static; later ones leave it as it is.
    SceneObject& Container(const SceneObject& original) const {
        if (SceneObject* existing = building_.FindChild(kCladdingContainerName)) return *existing;
        SceneObject& container = SceneObject::Create(kCladdingContainerName, &building_);
        container.SetStatic(original.IsStatic());
        return container;
    }

    GeoRenderer& renderer_;
    SimpleRNG& rng_;
    SceneObject& building_;
    float groundHeight_;
    // Shared by all walls, bands and assets, which is why one Cladder has to serve the whole
    // building.
    std::int64_t spotsLeft_ = kMostSpotsOnABuilding;
};

}  // namespace

Routine GeoRenderer::PlaceAllSideCladdingAssets(OrvaneProject& project) {
    return DecorateEveryTile("Placing building cladding decoration...", &GeoRenderer::PlaceAllSideCladdingAssetsForTile,
                             project);
}

Routine GeoRenderer::PlaceAllSideCladdingAssetsForTile(Ref<OrvaneRenderedTile> tile, OrvaneProject& project) {
    const OrvaneTheme& theme = *project.OrvaneThemeObject;
    const auto isUsed = [&theme](auto list) {
        return AnyStyleHas<OrvaneStyle_Buildings>(theme.BuildingsToRender, list);
    };
    // Spares the walk through the buildings when no style that is rendered has cladding.
    if (std::ranges::any_of(kCladdingLists, isUsed))
        PlaceSideCladdingAssets(tile->RealBuildings, *theme.BuildingTerrain);
    co_await NextFrame();
}

void GeoRenderer::PlaceSideCladdingAssets(const TextTable<Ref<OrvaneRenderedBuilding>>& terrainTargets,
                                          OrvaneTerrainType& terrainObjects) {
    terrainObjects.placedCladdingAssetCount = 0;
    for (const auto& [id, building] : terrainTargets) {
        if (!building) continue;
        const OrvaneTerrainSubtype* subtype = building->GetFeatureData()->TerrainSubtype.get();
        // The cast turns a missing style and a style of another kind into null alike, so the next
        // test covers both.
        const auto* style = dynamic_cast<const OrvaneStyle_Buildings*>(StyleOrWarn(subtype));
        if (!style || std::ranges::all_of(kCladdingLists, [style](auto list) { return (style->*list).empty(); }))
            continue;
        if (building->polygon.Verts().size() > 2)
            PositionCladdingOnBuildingSides(*building, *subtype, *style);
        else
            LogWarning(
                "Warning: A building we are attempting to clad has no shape or mesh data.'{}' is null, so skipping.",
                subtype->SubtypeName);
    }
}

void GeoRenderer::PositionCladdingOnBuildingSides(OrvaneRenderedBuilding& renderedPolygon,
                                                  const OrvaneTerrainSubtype& terrainSubType,
                                                  const OrvaneStyle_Buildings& mbs) {
    const auto* feature = dynamic_cast<const OrvaneBuildingFeature*>(renderedPolygon.GetFeatureData());
    if (!feature || feature->Height <= kLowestCladBuildingMetres) return;
    // A fixed seed repeats the same cladding for the same building. The draws follow the order
    // wall, band, asset, so changing the nesting of the loops changes the result.
    rnd_.SetSeed(renderedPolygon.seedValue);
    Cladder cladder(*this, rnd_, renderedPolygon);
    const std::vector<Band> bands = BandsOf(*feature, mbs);
    const Polygon::Loop& outline = renderedPolygon.polygon.Verts();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Runs with the outline, as Clad wants the building on the right. The last wall leads back
        // to the first corner.
        const PairVector3 wall(outline[i], outline[(i + 1) % outline.size()]);
        for (const Band& band : bands)
            for (const OrvaneTerrainCladdingAsset& asset : *band.assets)
                if (HasTemplate(asset.templateObject, mbs, terrainSubType))
                    terrainSubType.ParentTerrainType->placedCladdingAssetCount += cladder.Clad(wall, band, asset);
    }
}

}  // namespace orvane::engine
