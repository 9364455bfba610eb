/*
 * Runs one load of map tiles from start to finish as a coroutine. It fixes the range and the list
 * of tiles, downloads them in batches, parses whatever was put off, then waits until no tile is
 * left to render. The event handlers set up in `Follow` lower three counters, and the waiting
 * loops watch those counters frame by frame. `doAbortRender_` ends the waits early, so one failure
 * that concerns the whole server stops the load.
 */
#include "engine/mapdata/parsers/map_tile_parser.h"

#include <limits>

#include "engine/core/data_source/data_source.h"
#include "engine/core/orvane.h"
#include "engine/foundation/stats/benchmarker.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "engine/mapdata/services/map_server_tile.h"
#include "platform/data/data_node.h"
#include "platform/world/application.h"

namespace orvane::engine {
namespace {

/// Empty for a failure that is the tile's own.
std::string_view ExplainSharedFailure(const MapServerTile& tile) {
    // The first match decides, so a tile gets one explanation even if several of these tests would
    // hold.
    if (tile.IsWWW_Unauthorized())
        return "The map server denied you access. Do you have the correct keys set up in the current Orvane "
               "Datasource?";
    if (tile.IsWWW_NotFound()) return "The mapserver was unable to provide the data for this area.";
    if (tile.IsWWW_TimedOut())
        return "The request to the map server timed out. Are you online? If so, the map server may be down for "
               "maintenance.";
    if (tile.IsWWW_HostNotResolved())
        return "Unable to connect to the map server. Are you online? If so, the mapserver may be down for maintenance.";
    return {};
}

}  // namespace

std::shared_ptr<MercatorTileRange> GeoDataParser_MapTile::GetTileRange(OrvaneProject& project) {
    return project.Geofence->GetMercatorRange();
}

// Reads `currTileRange`, so that has to be set first, as `LoadMapData` does.
GeoDataParser_MapTile::Tiles GeoDataParser_MapTile::GetMapServerTiles() {
    return currTileRange->GetMapServerTiles<MapServerTile>(mapServiceID);
}

Routine GeoDataParser_MapTile::LoadMapData(OrvaneProject& project, TileLoadOptions options) {
    doAbortRender_ = false;
    project.Activate();
    currTileRange = GetTileRange(project);
    currTiles = GetMapServerTiles();
    // Both counts start at the full number of tiles, before any download begins, since the
    // handlers only count down.
    tilesRemainingToDownload_ = tilesRemainingToRender_ = static_cast<int>(currTiles.size());
    tilesCurrentlyLoading_ = tilesRenderedSinceLastYield = 0;

    const std::string heading = fmt::format("Loading {} {} map tiles for {} ...", currTiles.size(),
                                            friendlyDatasourceDesc, project.Geofence->ToSimpleString());
    PrintMessage(heading);
    const TimedPass pass(heading, {.hide = true});

    co_await DownloadTiles(options);
    if (doAbortRender_) co_return;
    PrintMessage(friendlyDatasourceDesc + " tiles downloaded.");

    co_await ProcessDeferredTiles(options);
    co_await WaitForRendering();
    if (!doAbortRender_) PrintMessage(friendlyDatasourceDesc + " tiles processed.");
}

Routine GeoDataParser_MapTile::DownloadTiles(TileLoadOptions options) {
    for (const std::shared_ptr<MapServerTile>& tile : currTiles) {
        // Downloads go in batches and not in a sliding window: once the limit is reached, the loop
        // waits for the count to fall to zero. With a limit of 4, the fifth tile starts only when
        // the first four have all loaded or failed.
        if (!doAbortRender_ && tilesCurrentlyLoading_ >= Orvane::Instance().ActiveDataSource().tileDownloadThreads) {
            PrintMessage(fmt::format("{} of {} {} map tiles downloaded ...",
                                     std::ssize(currTiles) - tilesRemainingToDownload_, currTiles.size(),
                                     friendlyDatasourceDesc));
            while (tilesCurrentlyLoading_ > 0 && !doAbortRender_) co_await NextFrame();
        }
        if (doAbortRender_) co_return;
        // The handlers are attached and the tile is counted before its load starts, so a tile that
        // finishes at once is still noticed and the count cannot drop below zero.
        Follow(*tile, options);
        ++tilesCurrentlyLoading_;
        StartLoadingTile(*tile);
        co_await PauseAfterManyTiles();
    }
    if (doAbortRender_) co_return;
    PrintMessage("Completing download of " + friendlyDatasourceDesc + " tiles..");
    while (tilesRemainingToDownload_ > 0 && !doAbortRender_) co_await NextFrame();
}

Routine GeoDataParser_MapTile::ProcessDeferredTiles(TileLoadOptions options) {
    // With this option the load handler has already parsed each tile as it arrived, and a second
    // pass would process it twice.
    if (options.doParseTileOnDownloaded) co_return;
    for (const std::shared_ptr<MapServerTile>& tile : currTiles) {
        // A tile that failed to load was taken off the render count by its failure handler, so it
        // is passed over here.
        if (tile->isLoaded) ProcessOrFail(*tile, options.doRenderPerTile);
        co_await PauseAfterManyTiles();
    }
}

Routine GeoDataParser_MapTile::WaitForRendering() {
    // The highest possible value makes the first pass report at once. After that a message comes
    // only when the count has fallen by more than the refresh rate: at a rate of 10, a report at
    // 50 is followed by one at 39 or lower.
    int lastReported = std::numeric_limits<int>::max();
    while (tilesRemainingToRender_ > 0 && !doAbortRender_) {
        if (lastReported - tilesRemainingToRender_ > Orvane::Instance().ActiveDataSource().tileRefreshRate) {
            lastReported = tilesRemainingToRender_;
            PrintMessage(fmt::format("Completing processing of {} {} tiles ...", lastReported, friendlyDatasourceDesc));
        }
        co_await NextFrame();
    }
}

// The counter is cleared only after a real pause, so tiles from several calls add up until they
// exceed the refresh rate.
Routine GeoDataParser_MapTile::PauseAfterManyTiles() {
    if (tilesRenderedSinceLastYield <= Orvane::Instance().ActiveDataSource().tileRefreshRate) co_return;
    co_await NextFrame();
    tilesRenderedSinceLastYield = 0;
}

void GeoDataParser_MapTile::Follow(MapServerTile& tile, TileLoadOptions options) {
    // A tile that loads can still fail, when its data is read; its download is counted once.
    const auto countDownload = [this, isCounted = std::make_shared<bool>(false)] {
        if (std::exchange(*isCounted, true)) return;
        --tilesRemainingToDownload_;
        --tilesCurrentlyLoading_;
    };
    // The handlers refer to the tile by reference, which relies on `currTiles` keeping it alive
    // during the load.
    tile.onLoadedE.Subscribe(*this, [this, &tile, options, countDownload](WWWRequestor&) {
        countDownload();
        if (options.doParseTileOnDownloaded) ProcessOrFail(tile, options.doRenderPerTile);
    });
    tile.onFailedToLoad.Subscribe(*this, [this, &tile, countDownload](WWWRequestor&) {
        countDownload();
        // A failed tile will not be rendered, so it leaves this count too; otherwise
        // `WaitForRendering` would not reach zero.
        --tilesRemainingToRender_;
        ProcessFailedTile(tile);
    });
    tile.onRenderedE.Subscribe(*this, [this](MapServerTile& rendered) {
        --tilesRemainingToRender_;
        ProcessRenderedTile(rendered);
    });
}

void GeoDataParser_MapTile::ProcessOrFail(MapServerTile& tile, bool doRender) {
    try {
        ProcessLoadedTile(tile, doRender);
    } catch (const SettingsError&) {
        // Wrong settings are not the fault of one tile, so they go on to the caller instead of
        // being booked as a tile failure.
        throw;
    } catch (const std::exception& error) {
        // The load would otherwise wait for this tile for ever.
        ReportException("tile " + tile.GetTileID(), error);
        Orvane::Instance().MarkRunFailed(RunFailure::EscapedException);
        // A tile that was rendered before the exception is already off the render count, and
        // failing it as well would take it off twice.
        if (!tile.IsRendered()) tile.Notify_FailedToLoad();
    }
}

void GeoDataParser_MapTile::ProcessFailedTile(MapServerTile& tile) {
    const std::string_view explanation = ExplainSharedFailure(tile);
    // Once the load is aborted, further failures stay silent, so a server that is down gives one
    // message and not one for each tile. A failure of the tile's own leaves the load running.
    if (doAbortRender_ || explanation.empty()) return;
    PrintMessage(explanation, ConsoleMessageType::Error);
    doAbortRender_ = true;
}

}  // namespace orvane::engine
