/// The fill pass: objects scattered over land use, earth, water and roofs.
#include "engine/core/orvane.h"
#include "engine/core/theme/terrain_type.h"
#include "engine/foundation/geometry/geometry.h"
#include "engine/foundation/stats/benchmarker.h"
#include "engine/mapdata/features/orvane_feature.h"
#include "engine/scene/decoration/fill_spots.h"
#include "engine/scene/decoration/placement.h"
#include "engine/scene/tiles/rendered_tile.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

/// Of an area's bounds, which are probed all over. Ground never comes to this, as it is cut at the neighbouring tiles.
constexpr float kLargestFilledSquareMetres = 1e6f;

// An area of 0 does not count as small. With a minimum of 50, an area of 30 is skipped, while 50
// and 0 are filled.
bool IsTooSmallToFill(const OrvaneFeature& feature, const OrvaneStyle& style) {
    return style.bypassSmallAreas && feature.Area != 0 && feature.Area < style.minAreaToFillSqrMeters;
}

/// Fills one area, asset after asset.
class AreaFiller {
public:
    // Probes the whole bounds right here, without a frame in between. The points are then shared
    // by all assets of the area, so a filler is made once per area.
    AreaFiller(GeoRenderer& renderer, SimpleRNG& rng, const FillSurface& surface, const Bounds& bounds)
        : renderer_(renderer), rng_(rng), surface_(surface), points_(surface, bounds) {}

    bool HasRoom() const { return points_.count > 0; }

    /// Takes a frame for each column of points, and ends early when the area is destroyed.
    Routine Scatter(const OrvaneTerrainFillAsset& asset, int& placedCount) {
        // The 1 added lets a small area try for a copy even when its share rounds down to 0. With
        // a number of 30 and Hectares() at 1, the target is 31.
        const float wanted = std::floor(asset.numberPerSquare100Meters * points_.Hectares()) + 1;
        // A point takes one copy at most.
        int amount = static_cast<int>(std::clamp(wanted, 0.0f, static_cast<float>(points_.count)));
        // Also guards the division below. As amount is never above the number of points, the step
        // is at least 1 and the loops move on.
        if (amount == 0) co_return;
        // In rows, the step thins out the columns and the points within a column alike: 600 points
        // for 100 copies give a step of 6. Otherwise each point is a candidate, in shuffled order;
        // being one column, they are all tried in a single frame.
        const std::size_t step = asset.placedInRows ? points_.count / amount : 1;
        const std::vector<std::vector<Vec3>>& columns = asset.placedInRows ? points_.columns : ShuffledIntoOneColumn();

        const SceneObject& original = *asset.templateObject;
        SpotFinder finder(surface_, asset, rng_);
        for (std::size_t column = 0; column < columns.size() && amount > 0; column += step) {
            co_await NextFrame();
            // The area may have been destroyed during the wait, so this has to follow it directly,
            // before the container is dereferenced below.
            if (!surface_.container) co_return;
            for (std::size_t i = 0; i < columns[column].size() && amount > 0; i += step) {
                const std::optional<SpotFinder::Spot> spot = finder.FindNear(columns[column][i]);
                if (!spot) continue;
                // Looked up for each copy, so no reference to the group is held across a frame,
                // and an asset that finds no spot leaves no empty group.
                SceneObject& group = GroupFor(original.Name(), original, *surface_.container, renderer_);
                PlaceScaledCopy(asset, spot->position, spot->rotation, group, rng_);
                --amount;
                ++placedCount;
            }
        }
    }

private:
    /// Shuffled once, for all the assets.
    const std::vector<std::vector<Vec3>>& ShuffledIntoOneColumn() {
        // Filled by the first asset that is not placed in rows. Later ones begin again at the
        // front of the same order, so they first try points near which an earlier asset may
        // already stand.
        if (shuffled_.empty()) {
            std::vector<Vec3>& all = shuffled_.emplace_back();
            for (const std::vector<Vec3>& column : points_.columns) all.insert(all.end(), column.begin(), column.end());
            rng_.ShuffleIList(all);
        }
        return shuffled_;
    }

    GeoRenderer& renderer_;
    SimpleRNG& rng_;
    FillSurface surface_;
    TestPoints points_;
    std::vector<std::vector<Vec3>> shuffled_;
};

}  // namespace

Routine GeoRenderer::PlaceAllTerrainFillAssets(OrvaneProject& project) {
    return DecorateEveryTile("Placing terrain fill decoration...", &GeoRenderer::PlaceAllTerrainFillAssetsForTile,
                             project);
}

Routine GeoRenderer::PlaceAllTerrainFillAssetsForTile(Ref<OrvaneRenderedTile> tile, OrvaneProject& project) {
    // The range loop keeps the returned list alive across the waits. Each target list is moved
    // into its pass, and child features are skipped.
    for (TileAreas& areas : AreasToDecorate(*tile, *project.OrvaneThemeObject, AreaDecoration::Fill))
        co_await RunPass(
            PlaceTerrainFillAssets(std::move(areas.targets), *areas.terrainType, LayerMask::Of(areas.layer), true));
}

Routine GeoRenderer::PlaceTerrainFillAssets(TerrainTargets terrainTargets, OrvaneTerrainType& terrainObjects,
                                            LayerMask onTerrainLayer, bool skipChildren) {
    // Counts afresh in each call; Scatter adds to the count of the subtype's parent type as it
    // places copies.
    terrainObjects.placedFillAssetCount = 0;
    for (const auto& [area, featureData] : terrainTargets) {
        if (!area) continue;
        const OrvaneFeature& feature = *featureData;
        if (skipChildren && feature.IsChild) continue;
        const OrvaneStyle* style = StyleOrWarn(feature.TerrainSubtype.get());
        if (!style || style->TerrainFill.empty() || IsTooSmallToFill(feature, *style)) continue;
        co_await RunPass(PositionTerrainFillOnPolygon(area, *feature.TerrainSubtype, onTerrainLayer));
        // The pass just run sets this when its area is gone; the remaining areas are then left
        // unfilled.
        if (IsRequestingCancelRender) break;
    }
    co_await NextFrame();
}

Routine GeoRenderer::PositionTerrainFillOnPolygon(Ref<OrvaneRenderedTerrainPolygon> terrainType,
                                                  const OrvaneTerrainSubtype& terrainSubType,
                                                  LayerMask onTerrainLayer) {
    const TimedPass pass("Positioning Terrain Fill", {.fictionality = Fictionality::FICTIONAL});
    if (!terrainType) {
        LogWarning("Warning: Terrain type '{}' is null, so stopping render.", terrainSubType.SubtypeName);
        // Ends the loop in PlaceTerrainFillAssets too, not just this area.
        IsRequestingCancelRender = true;
        co_return;
    }
    // The filler draws from this generator over many frames. A second pass that reseeded it
    // meanwhile would change the layout, so passes have to run one after the other.
    rnd_ = SimpleRNG(terrainType->seedValue);
    SceneObject& object = terrainType->Object();
    const Bounds bounds = Geometry::GetSceneObjectBounds(&object);
    if (bounds.Size() == Vec3(0)) {
        LogWarning("Warning: A terrain prefab for terrain subtype '{}' is null, so skipping.",
                   terrainSubType.SubtypeName);
        co_return;
    }
    // The probes are 2 m apart, so an area at the limit takes about 250,000 of them, all within
    // one frame.
    if (bounds.Size().x * bounds.Size().z > kLargestFilledSquareMetres) {
        LogWarning("'{}' is too large to be filled.", object.Name());
        co_return;
    }

    // The container is made after the checks above, so that a rejected area gets none. Points
    // count only where this collider is the one hit.
    const FillSurface surface{object.GetComponentInChildren<Collider>(),
                              SceneObject::Create("PositionedObjects", &object), onTerrainLayer};
    AreaFiller filler(*this, rnd_, surface, bounds);
    if (!filler.HasRoom()) co_return;
    const OrvaneStyle& style = *terrainSubType.style;
    for (const OrvaneTerrainFillAsset& asset : style.TerrainFill)
        if (asset.Include && HasTemplate(asset.templateObject, style, terrainSubType))
            co_await filler.Scatter(asset, terrainSubType.ParentTerrainType->placedFillAssetCount);
    // Stopped before the last wait, so that the idle frame is not measured.
    pass.Stat().StopTimer();
    co_await NextFrame();
}

}  // namespace orvane::engine
