#pragma once

#include <memory>
#include <vector>

#include "engine/mapdata/parsers/geo_data_parser.h"

namespace orvane::engine {

class MapServerTile;
class MercatorTileRange;

/// The tile scheduler. It downloads a range of tiles in batches, hands each to the subclass as it arrives, and
/// follows it until it is rendered or has failed. It stops at the first failure that the other tiles would share.
class GeoDataParser_MapTile : public GeoDataParser_Data {
public:
    using Tiles = std::vector<std::shared_ptr<MapServerTile>>;

    using GeoDataParser_Data::GeoDataParser_Data;
    using GeoDataParser_Data::LoadMapData;

    Routine LoadMapData(OrvaneProject& project, TileLoadOptions options) override;

    /// The catalogue key of the service.
    std::string mapServiceID;
    /// Null until a load starts.
    std::shared_ptr<MercatorTileRange> currTileRange;

protected:
    virtual std::shared_ptr<MercatorTileRange> GetTileRange(OrvaneProject& project);
    virtual Tiles GetMapServerTiles();
    virtual void StartLoadingTile(MapServerTile& /*tile*/) {}
    virtual void ProcessLoadedTile(MapServerTile& /*tile*/, bool /*doRender*/) {}
    virtual void ProcessRenderedTile(MapServerTile& /*tile*/) {}
    virtual void ProcessFailedTile(MapServerTile& tile);

    /// Runs between the last download and the wait for rendering, for whatever `options` put off until then.
    virtual Routine ProcessDeferredTiles(TileLoadOptions options);

    Tiles currTiles;
    int tilesRenderedSinceLastYield = 0;

private:
    Routine DownloadTiles(TileLoadOptions options);
    Routine WaitForRendering();
    /// Gives up the frame when enough tiles have been sent to rendering since the last pause.
    Routine PauseAfterManyTiles();
    void Follow(MapServerTile& tile, TileLoadOptions options);
    void ProcessOrFail(MapServerTile& tile, bool doRender);

    int tilesRemainingToDownload_ = 0;
    int tilesRemainingToRender_ = 0;
    int tilesCurrentlyLoading_ = 0;
};

}  // namespace orvane::engine
