/// The passes of a run, in order. One that fails is reported, and the rest still run.
#include <fmt/core.h>

#include "engine/core/data_source/data_source.h"
#include "engine/core/orvane.h"
#include "engine/core/theme/theme.h"
#include "engine/foundation/stats/benchmarker.h"
#include "engine/mapdata/download/www_requestor.h"
#include "engine/mapdata/elevation/terrain_height_parser.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "engine/mapdata/parsers/generic_vector_parser.h"
#include "engine/mapdata/parsers/image_overlay_parser.h"
#include "engine/mapdata/parsers/local/custom_files_parser.h"
#include "engine/scene/geo_renderer.h"

namespace orvane::engine {
namespace {

constexpr TileLoadOptions kTileByTile;

// The options shared by the three section timers, which differ in their fictionality alone.
StatOptions TotalOf(Fictionality section) {
    return {.fictionality = section, .hide = true, .accumulate = true};
}

/// Holds the parser for as long as its routine lives, whatever a new run puts in its slot.
Routine LoadWith(std::shared_ptr<GeoDataParser_Data> parser, OrvaneProject& project) {
    co_await RunPass(parser->LoadMapData(project, kTileByTile));
}

}  // namespace

// Needs the renderer slot filled and the theme, geofence and data source set, as NewOrvaneProject
// leaves them. The caller must keep the project alive until the routine ends, because the passes
// hold it by reference.
Routine OrvaneProject::GenerateScene() {
    Orvane& engine = Orvane::Instance();
    // A counted copy keeps the renderer alive while the routine is suspended, even if Orvane::Init
    // empties the slot.
    const std::shared_ptr<GeoRenderer> renderer = engine.geoRenderer;
    WWWRequestor::Init();
    const TimedPass total("Grand Total", TotalOf(Fictionality::BOTH));

    co_await BuildFromMapData(*renderer);
    co_await Decorate(*renderer);
    if (engine.meshCombineStaticTemplates) {
        PrintMessage("Combining static prefab decoration...");
        renderer->OptimizeMeshCombines();
    }

    PrintMessage(
        OrvaneBenchmarker::Instance().GetStats({.renderer = std::string(RendererClassName(engine.rendererType)),
                                                .theme = OrvaneThemeObject->ToString(),
                                                .geofence = Geofence->ToSimpleString()}));
    PrintMessage("Done.");
    // Printing "Done." has just set this text, so it is cleared last. Otherwise the game view
    // would go on drawing it while the state is still Generating.
    engine.lastScreenMessage.clear();
}

Routine OrvaneProject::BuildFromMapData(GeoRenderer& renderer) {
    Orvane& engine = Orvane::Instance();
    const TimedPass total("Non Fictional Total", TotalOf(Fictionality::NON_FICTIONAL));

    if (DataSource->useTerrainHeightServer) {
        PrintMessage("Downloading and processing map server terrain elevation data...");
        // LoadMapTiles is a member routine that does not own its parser, so this copy does, until
        // the pass ends.
        const std::shared_ptr<TerrainHeightParser> parser = engine.terrainHeightParser;
        co_await RunPass(parser->LoadMapTiles(*this, DataSource->terrainHeightService));
    }
    if (DataSource->useOverlayImageServer) {
        PrintMessage("Downloading and processing map server raster tiles...");
        co_await LoadWith(engine.imageOverlayParser, *this);
    }
    if (tileParser_) {
        PrintMessage("Downloading and parsing map server vector tiles...");
        // With both sources on, LoadServices left the file parser in the slot, so it is pointed at
        // the parser about to run.
        engine.geoDataParser = tileParser_;
        co_await LoadWith(tileParser_, *this);
    }
    if (fileParser_) {
        PrintMessage("Parsing local files ...");
        engine.geoDataParser = fileParser_;
        co_await LoadWith(fileParser_, *this);
    }

    // After both loads the slot holds the file parser. A tile parser with roads takes it back. If
    // the tile parser has none, the file parser's own includeRoads decides whether transport is
    // rendered.
    if (tileParser_ && tileParser_->includeRoads) engine.geoDataParser = tileParser_;
    if (engine.geoDataParser && engine.geoDataParser->includeRoads) {
        PrintMessage("Rendering transport systems...");
        co_await RunPass(renderer.RenderAnyTransportSystem());
    }
}

// Runs after the map data passes. The three Include flags were copied from the theme, whereas the
// custom overlay flag is the one that RequireBoth settled in the data source.
Routine OrvaneProject::Decorate(GeoRenderer& renderer) {
    const TimedPass total("Fictional Total", TotalOf(Fictionality::FICTIONAL));
    if (IncludeTerrainEdge) co_await RunPass(renderer.PlaceAllTerrainEdgeAssets(*this));
    if (IncludeTerrainFill) co_await RunPass(renderer.PlaceAllTerrainFillAssets(*this));
    if (IncludeBuildingCladding) co_await RunPass(renderer.PlaceAllSideCladdingAssets(*this));

    if (DataSource->useCustomDataOverlay) {
        const std::size_t files = DataSource->customDataOverlays.size();
        PrintMessage(fmt::format("Parsing {} local data overlay file{} ...", files, files > 1 ? "s" : ""));
        co_await LoadWith(Orvane::Instance().geoDataParser_CustomFiles, *this);
    }
}

}  // namespace orvane::engine
