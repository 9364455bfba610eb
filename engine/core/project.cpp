/*
 * Turns the engine's settings and a chosen place into a project that is ready to generate.
 * NewOrvaneProject checks the settings and the place. The constructor then makes the parsers,
 * snaps the geofence to tiles, limits the tile count and hooks the renderer up to height updates.
 * Parsers go both into the project's private fields and into slots on the Orvane singleton, which
 * the generation passes read later, so the engine must hold its theme before a project with a data
 * source is built. Settings that cannot work end in a SettingsError, except that having no vector
 * source at all marks the run as failed.
 */
#include "engine/core/project.h"

#include <cmath>

#include <fmt/ranges.h>

#include "engine/core/data_source/data_source.h"
#include "engine/core/orvane.h"
#include "engine/core/theme/theme.h"
#include "engine/foundation/notification_manager.h"
#include "engine/mapdata/elevation/terrain_height_parser.h"
#include "engine/mapdata/geo/cartography.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "engine/mapdata/geo/mercator_tile_range.h"
#include "engine/mapdata/parsers/image_overlay_parser.h"
#include "engine/mapdata/parsers/local/custom_files_parser.h"
#include "engine/mapdata/parsers/local/gml_parser.h"
#include "engine/mapdata/parsers/mapzen_parser.h"
#include "engine/mapdata/parsers/mvt/mapbox_parser.h"
#include "engine/scene/geo_renderer.h"
#include "platform/data/data_node.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

/// The service's name, once it is known to have a base address.
template <class Service>
std::string ReachableService(const OrvaneDataSource& source, Service service) {
    // Called for its check alone, and the address is dropped. A service without a base address
    // throws here, before a parser is made for it.
    source.BaseAddress(EnumName(service));
    return std::string(EnumName(service));
}

/// Every tile is listed before the first is fetched, so a slip of a few digits would take all the memory there is.
void RequireFeasibleArea(const OrvaneGeoFence& fence, int zoomLevel, std::string_view remedy) {
    constexpr std::int64_t kMostTiles = 250'000;
    const MercatorTileRange range(fence, zoomLevel);
    // One factor is widened first so that the product is computed in 64 bits: 65,536 by 65,536
    // tiles would overflow 32. An area of 500 by 500 tiles is exactly 250,000 and still passes.
    // One zoom level more doubles both axes, so it takes about four times the tiles.
    const std::int64_t tiles = std::int64_t{range.tilesAcrossX} * range.tilesAcrossZ;
    if (tiles > kMostTiles)
        throw SettingsError(fmt::format("The place takes {} tiles at zoom level {}, and a run can hold {}: {}.", tiles,
                                        zoomLevel, kMostTiles, remedy));
}

/// Leaves a feature on only where the data source and the theme agree on it.
void RequireBoth(bool& inDataSource, bool inTheme, std::string_view feature) {
    // Two equal flags need no change, so a feature that is off on both sides gives no warning.
    // Otherwise the flag is cleared in the data source itself, and the passes that test it later
    // skip the feature too.
    if (inDataSource == inTheme) return;
    inDataSource = false;
    PrintMessage(fmt::format("Warning: Disabling {} as both the Datasource and Theme must have this enabled.", feature),
                 ConsoleMessageType::Warning);
}

}  // namespace

void OrvanePlace::Validate() const {
    using namespace Cartography;
    // Throws, so the first failed check ends the validation and the later ones may rely on it.
    const auto refuse = [this](std::string_view problem) {
        throw SettingsError(fmt::format("The place {}, {} ({} by {} metres) {}.", centerLatitude, centerLongitude,
                                        metersNorthToSouth, metersEastToWest, problem));
    };
    if (metersNorthToSouth <= 0 || metersEastToWest <= 0) refuse("needs extents above 0");

    // Half the extent as an angle at the earth's centre: 1000 metres give 500 / radius, about
    // 0.0045 degrees. The comparison below is negated so that a latitude that is NaN is refused as
    // well.
    const double halfHeight = rad2deg(metersNorthToSouth / 2.0 / earthMeanRadiusMeters);
    if (!(std::abs(centerLatitude) + halfHeight < kMercatorLatitudeLimit))
        refuse("leaves the Mercator world, which ends 85.05 degrees north and south");

    // Circles of latitude shrink with the cosine, so the same metres span more degrees away from
    // the equator, twice as many at 60 degrees. The latitude check above keeps the cosine well
    // above 0 for this division.
    const double halfWidth =
        rad2deg(metersEastToWest / 2.0 / earthMeanRadiusMeters) / std::cos(deg2rad(centerLatitude));
    if (!(std::abs(centerLongitude) + halfWidth < 180)) refuse("crosses longitude 180");
}

std::string OrvaneProjectManager::VersionCode() {
    return "Orvane:Editor_000_003_000";
}

// The theme is checked before the project is made because the constructor reads it through the
// engine. The theme's Include flags are copied, so changing them later does not alter this
// project.
std::shared_ptr<OrvaneProject> OrvaneProjectManager::NewOrvaneProject(const OrvanePlace& selectedPlace, int zoomLevel) {
    const Orvane& engine = Orvane::Instance();
    if (!engine.dataSource || !engine.TerrainTheme) throw SettingsError("The engine needs a data source and a theme.");
    selectedPlace.Validate();

    LogInfo("New Project...");
    auto project = std::make_shared<OrvaneProject>(engine.dataSource, selectedPlace, zoomLevel);
    project->OrvaneThemeObject = engine.TerrainTheme;
    project->IncludeTerrainFill = engine.TerrainTheme->IncludeTerrainFill;
    project->IncludeTerrainEdge = engine.TerrainTheme->IncludeTerrainEdge;
    project->IncludeBuildingCladding = engine.TerrainTheme->IncludeBuildingCladding;
    project->DoMakeBuildingsStatic = engine.doMakeBuildingsStatic;
    return project;
}

OrvaneProject::OrvaneProject(std::shared_ptr<OrvaneDataSource> dataSource, const OrvanePlace& selectedPlace,
                             int zoomLevel)
    : DataSource(std::move(dataSource)) {
    // Must come before the tile checks: it may switch the image overlay off, and it sets
    // zoomLevel_Overlay, which the second check uses.
    LoadServices();
    Geofence = OrvaneGeoFence::SnapToTiles(*OrvaneGeoFence::NewWithPositionAndMeters(
        selectedPlace.centerLatitude, selectedPlace.centerLongitude, selectedPlace.metersNorthToSouth,
        selectedPlace.metersEastToWest, zoomLevel));
    RequireFeasibleArea(*Geofence, zoomLevel, "make it smaller");
    // Overlay images have their own zoom level, so an area that passed at the map's zoom can still
    // be too large here.
    if (DataSource->useOverlayImageServer)
        RequireFeasibleArea(*Geofence, zoomLevel_Overlay, "lower the data source's overlayImageZoomLevel");
    LogInfo("GeoFence is : {}", Geofence->ToString());

    GeoRenderer& renderer = Orvane::Instance().GetGeorenderer();
    // A renderer that the engine has since replaced fails this comparison and ignores the update.
    NotificationManager::Instance().HeightDataUpdatedE.Subscribe(renderer, [&renderer](const BoundedPolygon& area) {
        if (Orvane::Instance().geoRenderer.get() == &renderer) renderer.OnHeightDataUpdated(area);
    });
    renderer.Refresh(*this);
    Init();
}

void OrvaneProject::Init() {
    Version = OrvaneProjectManager::VersionCode();
    Scale = Orvane::Instance().ProjectManager.modelScale;
}

void OrvaneProject::Activate() {
    Orvane::Instance().ProjectManager.ActiveProject = shared_from_this();
}

// Runs inside the constructor, before Geofence is set, so nothing here may use the area.
void OrvaneProject::LoadServices() {
    Orvane& engine = Orvane::Instance();
    if (DataSource->useMapServer) MakeVectorTileParser();

    if (DataSource->useTerrainHeightServer) {
        TerrainHeightSource_MapServer = ReachableService(*DataSource, DataSource->terrainHeightService);
        engine.terrainHeightParser = std::make_shared<TerrainHeightParser>();
        engine.terrainHeightParser->mapServiceID = TerrainHeightSource_MapServer;
    } else {
        PrintMessage("Note: Terrain height data is switched off in data source.");
    }

    MakeOverlayParsers();

    if (DataSource->useLocalFiles) {
        VectorSource_LocalPath = DataSource->primaryLocalFile;
        fileParser_ = std::make_shared<GeoDataParser_GML>();
        fileParser_->SetDataSourceLocation(DataSourceLocation::Local);
    }

    // The local file's parser takes the slot when both sources are on. This is a starting value,
    // since BuildFromMapData switches the slot to whichever parser it is running.
    engine.geoDataParser = fileParser_ ? fileParser_ : tileParser_;
    if (engine.geoDataParser) return;
    engine.PrintMessage(
        "No data source was selected.  Please ensure that you have enabled either remote or local data via your "
        "referenced Data Source.",
        ConsoleMessageType::Error, {.clearExistingText = true});
    // Printing an error does not fail a run, so it is marked separately. The constructor carries
    // on from here.
    engine.MarkRunFailed(RunFailure::BadInput);
}

void OrvaneProject::MakeVectorTileParser() {
    VectorSource_MapServer = ReachableService(*DataSource, DataSource->mapService);
    if (DataSource->mapService == MapVectorService::MAPBOX_STREETS_V7_ALL)
        tileParser_ = std::make_shared<GeoDataParser_MapBoxVectorTiles>();
    else
        tileParser_ = std::make_shared<GeoDataParser_MapZenVectorTiles>();
    tileParser_->SetDataSourceLocation(DataSourceLocation::Remote);
    tileParser_->mapServiceID = VectorSource_MapServer;
}

void OrvaneProject::MakeOverlayParsers() {
    Orvane& engine = Orvane::Instance();

    // Must precede the test below, which reads the flag that this call may clear.
    RequireBoth(DataSource->useOverlayImageServer, engine.TerrainTheme->IncludeImageOverlays, "Image Overlays");
    if (DataSource->useOverlayImageServer) {
        RasterOverlaySource_MapServer = ReachableService(*DataSource, DataSource->overlayImageService);
        zoomLevel_Overlay = DataSource->overlayImageZoomLevel;
        engine.imageOverlayParser = std::make_shared<ImageOverlayParser>();
        engine.imageOverlayParser->mapServiceID = RasterOverlaySource_MapServer;
    }

    RequireBoth(DataSource->useCustomDataOverlay, engine.TerrainTheme->IncludeDataOverlays, "Data Overlays");
    if (DataSource->useCustomDataOverlay)
        engine.geoDataParser_CustomFiles = std::make_shared<GeoDataParser_CustomFiles>();
}

int OrvaneProject::SetSeedOffset(int seedOffset) {
    // Unsigned, so that adding an offset wraps instead of overflowing a signed integer. Offset 1,
    // which GetSeed uses when no seed was set, gives 240878095, and offset -1 gives 240878093.
    constexpr unsigned kBaseSeed = 240878094;
    SeedOffset = seedOffset;
    return activeSeed_.emplace(static_cast<int>(kBaseSeed + seedOffset));
}

// Works on a project without services too: a missing data source, geofence or theme is written as
// empty text.
std::string OrvaneProject::ToString() const {
    return fmt::format(
        "[OrvaneProject: Version={}, Name={}, Description={}, Author={}, VectorSource_MapServer={}, "
        "VectorSource_LocalPath={}, GeoRendererClassType=, DataSource={}, IsViewLocked={}, IsTransitVisible={}, "
        "IsSearchOverlayVisible={}, SeedOffset={}, Scale={}, IncludeTerrainFill={}, MaxBuildings={}, "
        "MinAreaRealBuilding={}, MaxAreaRealBuilding={}, DoMakeBuildingsStatic={}, SolarCycleDateAndTime={}, "
        "GeoFence={}, OrvaneSkin={}, MapDataFormat={}, InbuiltAssets={}]",
        Version, Name, Description, Author, VectorSource_MapServer, VectorSource_LocalPath,
        DataSource ? "OrvaneDataSource" : "", IsViewLocked, IsTransitVisible, IsSearchOverlayVisible, SeedOffset, Scale,
        IncludeTerrainFill, MaxBuildings, MinAreaRealBuilding, MaxAreaRealBuilding, DoMakeBuildingsStatic,
        SolarCycleDateAndTime, Geofence ? Geofence->ToString() : "", OrvaneThemeObject ? OrvaneThemeObject->Name : "",
        MapDataFormat, fmt::join(InbuiltAssets, ";"));
}

}  // namespace orvane::engine
