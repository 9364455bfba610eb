#include "engine/mapdata/services/map_services.h"

#include "engine/foundation/tools/parsing.h"
#include "engine/mapdata/services/map_service_kinds.h"
#include "platform/world/log.h"
#include "platform/world/service.h"

namespace orvane::engine {
namespace {

template <class Kind>
void Register(Kind service, MapServerTileURL tileURL) {
    OrvaneMapServices::RegisterMapServiceURL(EnumName(service), std::move(tileURL));
}

MapServerTileURL Pictures(const char* path, const char* provider, const char* group, const char* extension = "png",
                          int defaultZoom = 17) {
    return {path, WWWDataType::Image, provider, "raster", group, extension, defaultZoom};
}

void RegisterBuiltInServices() {
    using enum MapServiceRaster;
    using enum MapVectorService;
    using enum TerrainHeightService;
    Register(MAPZEN_TERRARIUM, Pictures("/terrarium/{zoom}/{x}/{y}.{ext}", "mapzen", "terrarium"));
    Register(MAPZEN_VECTOR_ALL, {"/mapzen/vector/v1/all/{zoom}/{x}/{y}.{ext}?api_key={api_key}", WWWDataType::Text,
                                 "mapzen", "vector_v1_0", "osm_all", "json"});
    Register(MAPBOX_GLOBAL_256, Pictures("/v4/mapbox.terrain-rgb/{zoom}/{x}/{y}.{ext}?access_token={api_key}", "mapbox",
                                         "elev_global_256", "pngraw"));
    Register(MAPBOX_GLOBAL_512, Pictures("/v4/mapbox.terrain-rgb/{zoom}/{x}/{y}@2x.{ext}?access_token={api_key}",
                                         "mapbox", "elev_global_512", "pngraw"));
    Register(MAPBOX_STREETS_V7_ALL, {"/v4/mapbox.mapbox-streets-v7/{zoom}/{x}/{y}.{ext}?access_token={api_key}",
                                     WWWDataType::Bytes, "mapbox", "mvt", "streets-v7", "mvt"});
    Register(MAPBOX_SATELLITE,
             Pictures("/v4/mapbox.satellite/{zoom}/{x}/{y}.{ext}?access_token={api_key}", "mapbox", "satellite"));
    Register(OSM_RASTER_GENERAL, Pictures("/{zoom}/{x}/{y}.{ext}", "osm", "general"));
    Register(STAMEN_TERRAIN, Pictures("/terrain/{zoom}/{x}/{y}.{ext}", "stamen", "terrain"));
    Register(STAMEN_WATERCOLOR, Pictures("/watercolor/{zoom}/{x}/{y}.{ext}", "stamen", "watercolor", "png", 18));
    Register(STAMEN_TONER_LITE, Pictures("/toner-lite/{zoom}/{x}/{y}.{ext}", "stamen", "toner-lite", "png", 18));
}

}  // namespace

void OrvaneMapServices::Refresh(bool forceRefresh) {
    Table& table = Service<Table>();
    if (std::exchange(table.isBuilt, true) && !forceRefresh) return;
    LogInfo("Orvane: Refreshing the map server list ...");
    table.mapServiceTileURLs.clear();
    RegisterBuiltInServices();
}

bool OrvaneMapServices::RegisterMapServiceURL(std::string_view mapServiceCode, MapServerTileURL tileURL) {
    Refresh();
    auto entry = std::make_shared<const MapServerTileURL>(std::move(tileURL));
    return Service<Table>().mapServiceTileURLs.emplace(MiscTools::ToUpper(mapServiceCode), std::move(entry)).second;
}

std::shared_ptr<const MapServerTileURL> OrvaneMapServices::GetMapServerTileURL(std::string_view mapServiceName) {
    Refresh();
    const auto& entries = Service<Table>().mapServiceTileURLs;
    const auto found = entries.find(MiscTools::ToUpper(mapServiceName));
    return found == entries.end() ? nullptr : found->second;
}

}  // namespace orvane::engine
