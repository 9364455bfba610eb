/*
 * Loads a project's elevation tiles over several frames, retries those that failed and renders
 * those that arrived. LoadMapTiles makes the tiles and their fence, has Follow attach handlers to
 * each tile, and then runs LoadPass until no failure is worth repeating. The handlers and LoadPass
 * talk through one shared Load: the handlers count down the open requests and collect the
 * failures, and LoadPass waits for the count to reach zero. The fence must be in place before the
 * first tile arrives, since rendering reads it.
 */
#include "engine/mapdata/elevation/terrain_height_parser.h"

#include "engine/core/data_source/data_source.h"
#include "engine/core/orvane.h"
#include "engine/core/run/messages.h"
#include "engine/foundation/stats/benchmarker.h"
#include "engine/mapdata/download/www_requestor.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "engine/mapdata/services/map_server_tile.h"
#include "platform/world/clock.h"

namespace orvane::engine {
namespace {

constexpr double kRetryPauseSeconds = 0.5;
constexpr Color kElevationFenceColor{1, 0, 0, 1};

}  // namespace

/// The progress of one load. It owns the handlers, so they end with the routine however that ends.
struct TerrainHeightParser::Load : Tracked {
    std::vector<MapServerTile*> failedLoadTiles;
    std::size_t tilesRemainingToDownload = 0;
    int tilesRenderedSinceLastYield = 0;
};

Routine TerrainHeightParser::LoadMapTiles(OrvaneProject& project, TerrainHeightService service,
                                          bool doParseTileOnDownloaded) {
    const std::vector<MapServerTile*> allTiles = MakeTiles(project, service);
    const std::string title = fmt::format("Loading terrain elevation over {} tiles within geofence {} ...",
                                          allTiles.size(), project.Geofence->ToString());
    PrintMessage(title);
    const TimedPass timed(title, {.hide = true});
    co_await NextFrame();

    Load load;
    // Subscribed once, ahead of the retry loop. Subscribing again in each pass would count a
    // retried tile twice and upset tilesRemainingToDownload.
    for (MapServerTile* tile : allTiles) Follow(*tile, load, doParseTileOnDownloaded);
    // This list shrinks to the failed tiles after each pass, while allTiles stays whole for the
    // last sweep.
    std::vector<MapServerTile*> tiles = allTiles;
    for (int passes = 0;; ++passes) {
        co_await LoadPass(tiles, load, *project.DataSource);
        // A tile refused as unauthorized or not found is dropped here, as asking again would bring
        // the same answer.
        std::erase_if(load.failedLoadTiles,
                      [](const MapServerTile* tile) { return tile->IsWWW_Unauthorized() || tile->IsWWW_NotFound(); });
        // After a fatal error no request is sent again, so a further pass could only fail the same tiles.
        if (load.failedLoadTiles.empty() || passes == maxLoadAttempts || WWWRequestor::Shared().abortAllRequests) break;

        PrintMessage(
            fmt::format("Reapptempting to download elevation tiles as {} out of {} tiles failed to download...",
                        load.failedLoadTiles.size(), tiles.size()),
            ConsoleMessageType::Warning);
        // Takes the failures over and leaves the list empty, so the next pass collects only its
        // own.
        tiles = std::exchange(load.failedLoadTiles, {});
        // Yields frame by frame during the pause, so the program keeps running; the end time is
        // fixed once at the start.
        for (const double until = RealSeconds() + kRetryPauseSeconds; RealSeconds() < until;) co_await NextFrame();
    }

    PrintMessage("Waiting to finish real terrain height render..");
    // Picks up the tiles that were not rendered on arrival, which is the case for those loaded
    // without doParseTileOnDownloaded. Tiles that never loaded are passed over.
    for (MapServerTile* tile : allTiles)
        if (tile->isLoaded && !tile->IsRendered()) ParseMapServerTerrainHeightTile(*tile);
    currTileRange->RemoveAnyTileEvents();
}

Routine TerrainHeightParser::LoadPass(const std::vector<MapServerTile*>& tiles, Load& load,
                                      const OrvaneDataSource& source) {
    // Set before the first request, so that a tile answering at once is already counted. The count
    // is unsigned and must not drop below zero.
    load.tilesRemainingToDownload = tiles.size();
    for (MapServerTile* tile : tiles) {
        tile->StartLoading(source.apiKeyTerrainHeights);
        // Spreads the rendering over frames: with a tileRefreshRate of 3, the loop pauses once a
        // fourth tile has been rendered. Tiles that are not rendered on arrival do not raise this
        // count.
        if (load.tilesRenderedSinceLastYield <= source.tileRefreshRate) continue;
        co_await NextFrame();
        load.tilesRenderedSinceLastYield = 0;
    }
    do {
        co_await NextFrame();
    } while (load.tilesRemainingToDownload > 0);
}

std::vector<MapServerTile*> TerrainHeightParser::MakeTiles(OrvaneProject& project, TerrainHeightService service) {
    project.GeofenceElevation = project.Geofence->GetMercatorRange(project.zoomLevel_Elevation)
                                    ->GetTileGeoFence(true, project.Geofence, kElevationFenceColor);
    currTileRange = project.GeofenceElevation->GetMercatorRange();
    std::vector<MapServerTile*> tiles;
    // These pointers do not own the tiles; currTileRange holds on to the range they came from
    // while the load uses them.
    for (const auto& tile : currTileRange->GetTerrainHeightTiles(service)) tiles.push_back(&tile->mapServerTile());
    return tiles;
}

void TerrainHeightParser::Follow(MapServerTile& tile, Load& load, bool doParseTileOnDownloaded) {
    tile.onLoadedE.Subscribe(load, [this, &tile, &load, doParseTileOnDownloaded](WWWRequestor&) {
        --load.tilesRemainingToDownload;
        if (!doParseTileOnDownloaded) return;
        ParseMapServerTerrainHeightTile(tile);
        ++load.tilesRenderedSinceLastYield;
    });
    tile.onFailedToLoad.Subscribe(load, [&tile, &load](WWWRequestor&) {
        // A failure counts as finished too, or LoadPass would wait for this tile forever.
        --load.tilesRemainingToDownload;
        load.failedLoadTiles.push_back(&tile);
        PrintMessage(
            fmt::format("Failed to load elevation tile [{}] with error: [{}].", tile.ToString(), tile.lastErrorText),
            ConsoleMessageType::Warning);
    });
}

void TerrainHeightParser::ParseMapServerTerrainHeightTile(MapServerTile& currentTile) {
    // Uses the active project's fence, whereas MakeTiles stores it in the project passed to
    // LoadMapTiles, so both must be the same project. Tiles share parent_, which Render may fill
    // in.
    currentTile.Render(*Orvane::Instance().Project().GeofenceElevation, parent_);
}

}  // namespace orvane::engine
