#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/mapdata/services/map_service_kinds.h"
#include "platform/world/routine.h"

namespace orvane {
class SceneObject;
}

namespace orvane::engine {

class MapServerTile;
class MercatorTileRange;
class OrvaneProject;
struct OrvaneDataSource;

/// Loads the elevation tiles of a run, and gives the project the fence through which heights are asked for.
class TerrainHeightParser : public Tracked {
public:
    /// How many further passes the failed tiles get.
    static constexpr int maxLoadAttempts = 2;

    /// Ends when every tile is rendered or has failed for good. Without `doParseTileOnDownloaded` the tiles are
    /// rendered together, once all have arrived. The loader and the project must outlive the routine.
    Routine LoadMapTiles(OrvaneProject& project, TerrainHeightService service, bool doParseTileOnDownloaded = true);

    /// Renders one tile in the active project's elevation fence.
    void ParseMapServerTerrainHeightTile(MapServerTile& currentTile);

    std::string mapServiceID;
    std::shared_ptr<MercatorTileRange> currTileRange;

private:
    struct Load;

    std::vector<MapServerTile*> MakeTiles(OrvaneProject& project, TerrainHeightService service);
    static Routine LoadPass(const std::vector<MapServerTile*>& tiles, Load& load, const OrvaneDataSource& source);
    void Follow(MapServerTile& tile, Load& load, bool doParseTileOnDownloaded);

    Ref<SceneObject> parent_;
};

}  // namespace orvane::engine
