/*
 * Covers the project's area with raster tiles at the overlay's own zoom level and renders each
 * against a fence made from that tile range. GetTileRange has to come first, because
 * ProcessLoadedTile draws on the fence that it stores in the project.
 */
#include "engine/mapdata/parsers/image_overlay_parser.h"

#include "engine/core/data_source/data_source.h"
#include "engine/core/orvane.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "engine/mapdata/services/raster_tile.h"

namespace orvane::engine {

std::shared_ptr<MercatorTileRange> ImageOverlayParser::GetTileRange(OrvaneProject& project) {
    constexpr Color kCyan{0, 1, 1, 1};
    const MercatorTileRange covering(*project.Geofence, project.zoomLevel_Overlay);
    project.GeofenceImageOverlay = covering.GetTileGeoFence(true, project.Geofence, kCyan);
    return project.GeofenceImageOverlay->GetMercatorRange();
}

GeoDataParser_MapTile::Tiles ImageOverlayParser::GetMapServerTiles() {
    return currTileRange->GetMapServerTiles<MapServerRasterTile>(mapServiceID);
}

void ImageOverlayParser::StartLoadingTile(MapServerTile& tile) {
    tile.StartLoading(Orvane::Instance().ActiveDataSource().apiKeyImageOverlay);
}

void ImageOverlayParser::ProcessLoadedTile(MapServerTile& tile, bool /*doRender*/) {
    // Render takes the parent as an argument, and an empty reference stands for none. The render
    // option is ignored, so each loaded tile is rendered at once.
    Ref<SceneObject> noParent;
    tile.Render(*Orvane::Instance().Project().GeofenceImageOverlay, noParent);
}

}  // namespace orvane::engine
