/*
 * Turns loaded vector tiles into features and hands them to the renderer, while the base class
 * runs the download. A derived parser supplies ParseMapServerVectorTile, and PushAsPolygon and
 * PushAsTransNetwork make features from coordinates for it. Rendering takes one of two paths: tile
 * by tile in ProcessLoadedTile, or in a single pass at the end of ProcessDeferredTiles. The
 * include switches should be set before parsing starts, since they are read through Includes while
 * features are chosen.
 */
#include "engine/mapdata/parsers/generic_vector_parser.h"

#include "engine/core/data_source/data_source.h"
#include "engine/core/orvane.h"
#include "engine/mapdata/features/orvane_building_feature.h"
#include "engine/mapdata/features/orvane_transport_feature.h"
#include "engine/mapdata/services/vector_tile.h"
#include "engine/scene/geo_renderer.h"

namespace orvane::engine {

void GeoDataParser_GenericVector::SetDataSourceLocation(DataSourceLocation location) {
    // An unknown location leaves the switches as they are, but those that are off are still warned
    // of below.
    if (location != DataSourceLocation::Unknown) {
        const OrvaneDataSource& source = *Orvane::Instance().dataSource;
        const bool remote = location == DataSourceLocation::Remote;
        includeRoads = remote ? source.IncludeRemoteRoads : source.IncludeLocalRoads;
        includeBuildings = remote ? source.IncludeRemoteBuildings : source.IncludeLocalBuildings;
        includeEarth = remote ? source.IncludeRemoteEarth : source.IncludeLocalEarth;
        includeLandUse = remote ? source.IncludeRemoteLanduse : source.IncludeLocalLanduse;
        includeWater = remote ? source.IncludeRemoteWater : source.IncludeLocalWater;
    }
    const auto warnUnless = [](bool isIncluded, std::string_view message) {
        if (!isIncluded) PrintMessage(message, ConsoleMessageType::Warning);
    };
    warnUnless(includeRoads, "Not including roads as they are switched off in the datasource.");
    warnUnless(includeBuildings, "Not including buildings as they are switched off in the datasource.");
    warnUnless(includeEarth, "Not including earth as it is switched off in the datasource.");
    warnUnless(includeLandUse, "Not including landuse as it is switched off in the datasource.");
    warnUnless(includeWater, "Not including water as it is switched off in the datasource.");
}

bool GeoDataParser_GenericVector::Includes(std::string_view terrainType) const {
    if (terrainType == kRoadsTerrain) return includeRoads;
    if (terrainType == kBuildingsTerrain) return includeBuildings;
    if (terrainType == kEarthTerrain) return includeEarth;
    if (terrainType == kLandUseTerrain) return includeLandUse;
    return terrainType == kWaterTerrain && includeWater;
}

Routine GeoDataParser_GenericVector::LoadMapData(OrvaneProject& project, TileLoadOptions options) {
    // The base class does the whole load first, so the abort flag is final when the message
    // depends on it.
    co_await GeoDataParser_MapTile::LoadMapData(project, options);
    if (!doAbortRender_) PrintMessage("Parsing of tiles complete..");
}

Routine GeoDataParser_GenericVector::ProcessDeferredTiles(TileLoadOptions options) {
    if (!options.doParseTileOnDownloaded) PrintMessage("Parsing all tiles after full download completion enforced..");
    co_await GeoDataParser_MapTile::ProcessDeferredTiles(options);
    // With rendering per tile there is nothing left to do here. After an abort, features that were
    // already pushed are not rendered by this pass.
    if (options.doRenderPerTile || doAbortRender_) co_return;

    PrintMessage("Rendering all vector features...");
    co_await RunPass(Orvane::Instance().geoRenderer->PopAllFeatures_Async());
    // The single pass is not ordered by tile, so the tiles are marked here once it is over. A tile
    // that failed to load stays unmarked.
    for (const std::shared_ptr<MapServerTile>& tile : currTiles)
        if (tile->isLoaded) tile->SetIsRendered(true);
}

void GeoDataParser_GenericVector::StartLoadingTile(MapServerTile& tile) {
    tile.StartLoading(Orvane::Instance().ActiveDataSource().apiKeyMapServer);
}

void GeoDataParser_GenericVector::ProcessLoadedTile(MapServerTile& tile, bool doRender) {
    // A cast to a reference throws std::bad_cast for a tile of another kind, so a derived parser
    // has to create vector tiles.
    auto& vectorTile = dynamic_cast<MapServerVectorTile&>(tile);
    // Unreadable data costs this one tile: it is marked as failed and the load goes on. A parser
    // that does not override ParseMapServerVectorTile ends here for each tile, as the default
    // answers false.
    if (!ParseMapServerVectorTile(vectorTile)) {
        tile.Notify_FailedToLoad();
        MapServerVectorTile::WarnOfCorruptTile();
    } else if (doRender) {
        // Roads wait for the transport pass, when their neighbours across the borders are known.
        Orvane::Instance().geoRenderer->PopAllFeaturesForTile(vectorTile, false);
        ++tilesRenderedSinceLastYield;
    }
}

// The polygons of one feature arrive with the same id. For a building of three, index 0 keeps that
// id while 1 and 2 get unique ones; plain areas keep theirs whatever the index. Coordinates that
// the polygon refuses are dropped without a message.
void GeoDataParser_GenericVector::PushAsPolygon(const JsonValue& rings, const FeatureSource& source,
                                                std::size_t index) {
    constexpr auto kDegrees = GenericGeoLocation::SrsType::LatLng;
    const bool isBuilding = source.terrainType == kBuildingsTerrain;
    const std::shared_ptr<OrvanePolygon> polygon =
        isBuilding ? std::make_shared<OrvaneBuildingFeature>(kDegrees) : std::make_shared<OrvanePolygon>(kDegrees);
    if (!polygon->InitialiseWithMercator(source, rings)) return;
    // The renderer builds one building for each id.
    if (isBuilding && index > 0) polygon->MakeFeatureIDUnique();
    polygon->PushToRenderer();
}

// Unlike a polygon, a road is not pushed to the renderer from here but goes through its own
// Instantiate, and does so only when its positions were accepted.
void GeoDataParser_GenericVector::PushAsTransNetwork(const JsonValue& positions, const FeatureSource& source) {
    const auto road = std::make_shared<OrvaneTransportFeature>(GenericGeoLocation::SrsType::LatLng);
    if (road->InitialiseWithMercator(source, positions)) road->Instantiate();
}

void GeoDataParser_GenericVector::ProcessRenderedTile(MapServerTile& tile) {
    Orvane::Instance().geoRenderer->DoPostRenderCleanup(dynamic_cast<MapServerVectorTile&>(tile));
}

}  // namespace orvane::engine
