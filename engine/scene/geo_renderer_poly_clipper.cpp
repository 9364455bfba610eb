/*
 * Files map features under the tile that owns them and later turns a tile's features into scene
 * objects. The push methods store features in the tile's tables; the pop routines then take what
 * is new, in a fixed order: terrain, buildings, road smoothing, transport network. The passes are
 * coroutines spread over frames, so tiles are held as Ref handles and tested again after waits.
 * Areas changed by painting roads into the elevation data arrive at OnHeightDataUpdated, which
 * either collects them in gatheredHeightChanges_ or passes them on to the loaded tiles.
 */
#include "engine/scene/geo_renderer_poly_clipper.h"

#include "engine/core/data_source/data_source.h"
#include "engine/core/orvane.h"
#include "engine/core/run/routine_runner.h"
#include "engine/core/theme/theme.h"
#include "engine/mapdata/features/orvane_building_feature.h"
#include "engine/mapdata/features/orvane_transport_feature.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "engine/mapdata/services/vector_tile.h"
#include "engine/scene/brushes/pixel_brush.h"
#include "engine/scene/shape_job.h"
#include "engine/scene/shape_objects.h"
#include "engine/transport/graph/orvane_transport_network.h"

namespace orvane::engine {
namespace {

constexpr float kUnsetHeight = -1;
constexpr float kDefaultTerrainSideHeight = 0.1f;

/// The terrain follows the blurred elevation this far to each side of a road.
constexpr float kSmoothingRoadWidths = 3;
constexpr float kLeastSmoothingMetres = 15;
constexpr PixelBrush kSmoothingBrush{.dropOff = PixelBrush::DropOff::X2, .value = 1, .min = 0, .max = 1};

/// A feature that comes twice in one tile is filed once.
void TryAddFeature(const std::shared_ptr<OrvaneFeature>& feature, std::string_view prefix,
                   const OrvaneTerrainType& terrainType) {
    OrvaneRenderedTile* tile = OrvaneRenderedTile::GetOrCreateOrvaneTile(feature->ParentTileID);
    // try_emplace keeps the feature that is already filed, and a repeated push returns before
    // anything in its own feature is changed.
    if (!tile || !tile->FeatureEarthLandWater.try_emplace(feature->GetUniqueFeatureID(prefix), feature).second) return;
    if (feature->Height == kUnsetHeight && feature->TerrainSubtype)
        feature->Height = feature->TerrainSubtype->GetSideHeight(kDefaultTerrainSideHeight);
    feature->TerrainSubtype = terrainType.GetTerrainSubType(feature->TerrainSubtypeName);
}

// Both limits are inclusive: with 50 and 500, areas of 50 and 500 stay, while 49 and 501 are
// filtered out. An empty range or a maximum of 0 or less disables the filter, and a building whose
// area is 0 passes it.
bool IsFilteredOut(const OrvaneFeature& building, const OrvaneTerrainSettings_Building& settings) {
    const float min = settings.minAreaSqrMeters;
    const float max = settings.maxAreaSqrMeters;
    if (!settings.filterBuildingsByArea || min >= max || max <= 0 || building.Area == 0) return false;
    return building.Area < min || building.Area > max;
}

/// Local files may add to a tile that has been rendered: a pass takes the features after the `taken` earlier ones.
FeatureSpan TakeNewFeatures(const FeatureTable& features, std::size_t& taken) {
    // With 3 taken and 5 in the table, exchange stores 5 and returns 3, so the span covers entries
    // 3 and 4. This holds only while new entries go to the end of the table and none are erased.
    return FeatureSpan(features.values_container()).subspan(std::exchange(taken, features.size()));
}

/// The terrain pass.
Routine PopFeatures_Async(Ref<OrvaneRenderedTile> tile, float gridSize, bool onHills) {
    const FeatureSpan features = TakeNewFeatures(tile->FeatureEarthLandWater, tile->terrainFeaturesTaken);
    const auto job = std::make_shared<GeoRenderer_PolyClipper::PopFeaturesAsShapes>(*tile, features, gridSize, true);
    job->QueueStartJob();
    while (!job->IsDone()) co_await NextFrame();
    // Frames have passed in the loop above, so the tile may be gone, and its feature table is
    // needed below.
    if (!tile) co_return;
    // The last two options exclude each other: on hills the side heights are ignored, and
    // elsewhere the vertices are aligned to the origin.
    const ShapeRenderOptions options{
        .applyTerrainElevation = true, .ignoreSideHeights = onHills, .alignVerticiesToOrigin = !onHills};
    co_await RenderShapes(tile, std::move(job->resultantShapes), tile->FeatureEarthLandWater, options);
}

Routine PopBuildings_Async(Ref<OrvaneRenderedTile> tile, float gridSize) {
    const FeatureSpan features = TakeNewFeatures(tile->FeatureBuildings, tile->buildingFeaturesTaken);
    GeoRenderer_PolyClipper::PopFeaturesAsShapes job(*tile, features, gridSize, false);
    // The shapes are read right after this call, without the polling of the terrain pass, so the
    // job has to be done when it returns.
    job.QueueStartJob(true);
    co_await RenderShapes(tile, std::move(job.resultantShapes), tile->FeatureBuildings, ShapeRenderOptions());
}

}  // namespace

// Land use, earth and water share the tile's one terrain table. Their push methods differ only in
// the letter given to the key and in the terrain type taken from the theme.
void GeoRenderer_PolyClipper::PushLandUse(std::shared_ptr<OrvaneFeature> feature, const OrvaneTheme& terrainTheme) {
    TryAddFeature(feature, "L", *terrainTheme.LanduseTerrain);
}

void GeoRenderer_PolyClipper::PushEarth(std::shared_ptr<OrvaneFeature> feature, const OrvaneTheme& terrainTheme) {
    TryAddFeature(feature, "E", *terrainTheme.EarthTerrain);
}

void GeoRenderer_PolyClipper::PushWater(std::shared_ptr<OrvaneFeature> feature, const OrvaneTheme& terrainTheme) {
    TryAddFeature(feature, "W", *terrainTheme.WaterTerrain);
}

void GeoRenderer_PolyClipper::PushBuilding(std::shared_ptr<OrvaneBuildingFeature> feature,
                                           const OrvaneTheme& terrainTheme) {
    // The id is the key in both maps below, so it must be filled in before the duplicate check.
    if (feature->FeatureID.empty()) feature->FeatureID = feature->GetUniqueFeatureID("B");
    OrvaneRenderedTile* tile = OrvaneRenderedTile::GetOrCreateOrvaneTile(feature->ParentTileID);
    const OrvaneTerrainSettings_Building& settings = *terrainTheme.BuildingTerrain;
    if (!tile || IsBuildingAlreadyPushed(feature->FeatureID) || IsFilteredOut(*feature, settings)) return;

    feature->TerrainSubtype = settings.GetTerrainSubType(feature->TerrainSubtypeName);
    feature->TopElevationMeters = feature->CalcTopElevationMeters();
    // The height is the extent above the base: a top of 15 over a base of 3 gives 12. The top must
    // therefore be computed first.
    feature->Height = feature->TopElevationMeters - feature->BaseElevationMeters;
    tile->FeatureBuildings[feature->FeatureID] = feature;
    tileOfBuilding_[feature->FeatureID] = tile;
}

// An entry whose tile has been destroyed counts as absent, so the building can be pushed again,
// and PushBuilding then overwrites the stale entry.
bool GeoRenderer_PolyClipper::IsBuildingAlreadyPushed(const std::string& uniqueID) const {
    const auto found = tileOfBuilding_.find(uniqueID);
    return found != tileOfBuilding_.end() && found->second;
}

void GeoRenderer_PolyClipper::PopAllFeaturesForTile(MapServerVectorTile& mvt, bool includeTranNetwork) {
    Orvane::Instance().DoSafeRoutineThen(PopAllFeaturesForTile_Async(mvt.GetTileID(), includeTranNetwork),
                                         [mapTile = Ref(mvt)] {
                                             // The routine runs over several frames, in which the
                                             // map tile may be destroyed. The callback therefore
                                             // holds a Ref and tests it instead of capturing the
                                             // reference.
                                             if (mapTile) mapTile->SetIsRendered(true);
                                         });
}

// The id is taken by value because the coroutine outlives the call that starts it, and a reference
// could dangle after the first wait.
Routine GeoRenderer_PolyClipper::PopAllFeaturesForTile_Async(std::string tileID, bool includeTranNetwork) {
    // A new run destroys the tile and this renderer together, so the tile is asked first after every wait.
    const Ref<OrvaneRenderedTile> tile = OrvaneRenderedTile::TryGetOrvaneTile(tileID);
    if (!tile) co_return;
    co_await NextFrame();

    co_await WaitWhilePaused(tile);
    if (!tile) co_return;
    co_await RunPass(PopFeatures_Async(tile, TerrainVertGridSize, Project().DataSource->useTerrainHeightServer));

    co_await WaitWhilePaused(tile);
    if (!tile) co_return;
    co_await RunPass(PopBuildings_Async(tile, TerrainVertGridSize));

    co_await WaitWhilePaused(tile);
    if (!tile) co_return;
    if (SmoothsTerrain()) SmoothTerrainForRoadsInTile(*tile);
    if (includeTranNetwork) PopTransportNetwork(*tile);
    tile->SetIsRendered(true);
}

Routine GeoRenderer_PolyClipper::PopAllFeatures_Async() {
    const std::vector<Ref<OrvaneRenderedTile>> tiles = OrvaneRenderedTile::LoadedTiles();
    // All loaded tiles are smoothed before the first one is popped, so a tile's terrain pass
    // already finds its neighbours' roads painted into the elevation.
    if (SmoothsTerrain()) co_await RunPass(SmoothTerrainForRoads());
    // The handles were copied before the waits, so tiles may have gone since. The test also
    // protects this renderer's own members, because a new run destroys both together.
    for (const Ref<OrvaneRenderedTile>& tile : tiles)
        if (tile) co_await RunPass(PopAllFeaturesForTile_Async(tile->GetTileID(), false));
}

bool GeoRenderer_PolyClipper::SmoothsTerrain() const {
    return Project().DataSource->useTerrainHeightServer && Project().DataSource->smoothTerrainUnderRoads;
}

Routine GeoRenderer_PolyClipper::SmoothTerrainForRoads() {
    for (const Ref<OrvaneRenderedTile>& tile : OrvaneRenderedTile::LoadedTiles()) {
        if (tile) SmoothTerrainForRoadsInTile(*tile);
        co_await NextFrame();
    }
}

void GeoRenderer_PolyClipper::SmoothTerrainForRoadsInTile(const OrvaneRenderedTile& tile) {
    const auto& elevation = Project().GeofenceElevation;
    if (!elevation) return;
    // From here to the reset there is no co_await, so no other routine on this thread can find the
    // box half filled. The test at the end relies on fresh bounds being inverted, with minX above
    // maxX.
    gatheredHeightChanges_.emplace();
    for (const Arc* arc : tile.transportNetwork->Arcs()) {
        if (arc->IsTunnel()) continue;
        const std::array line{XZ(arc->LeftNode->WorldPos), XZ(arc->RightNode->WorldPos)};
        // A road 4 wide would give 12 and is raised to 15; one 8 wide gives 24.
        const float radius = std::max(kSmoothingRoadWidths * arc->ArcWidth, kLeastSmoothingMetres);
        elevation->DrawLinesInData(line, DataLayer::BLUR_MASK, kSmoothingBrush, radius, false);
    }
    // The box must be copied out and the member reset before the update is sent. Otherwise
    // OnHeightDataUpdated would still be gathering, and would add the box to itself instead of
    // telling the tiles.
    const PolygonBounds changed = *gatheredHeightChanges_;
    gatheredHeightChanges_.reset();
    // Bounds that are still inverted mean that nothing was painted, for example because all arcs
    // are tunnels; then no tile is told.
    if (changed.minX <= changed.maxX)
        OnHeightDataUpdated(BoundedPolygon({{changed.minX, 0, changed.minZ}, {changed.maxX, 0, changed.maxZ}}));
}

void GeoRenderer_PolyClipper::OnHeightDataUpdated(const BoundedPolygon& area) {
    // One box is kept rather than a list, so two roads in opposite corners also mark the ground
    // between them: more is sampled than needed, but no change is missed.
    if (gatheredHeightChanges_) return gatheredHeightChanges_->Encapsulate(area.Bounds());
    for (const auto& [id, tile] : OrvaneRenderedTile::LoadedOrvaneTiles())
        if (tile) tile->OnHeightDataUpdated(area);
}

}  // namespace orvane::engine
