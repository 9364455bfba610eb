#pragma once

#include "engine/mapdata/parsers/map_tile_parser.h"

namespace orvane::engine {

/// Downloads the raster tiles that the renderer drapes over the terrain. They are found afterwards through the
/// project's `GeofenceImageOverlay`, which this makes.
class ImageOverlayParser : public GeoDataParser_MapTile {
public:
    ImageOverlayParser() : GeoDataParser_MapTile("Image Overlay") {}

protected:
    std::shared_ptr<MercatorTileRange> GetTileRange(OrvaneProject& project) override;
    Tiles GetMapServerTiles() override;
    void StartLoadingTile(MapServerTile& tile) override;
    void ProcessLoadedTile(MapServerTile& tile, bool doRender) override;
};

}  // namespace orvane::engine
