/// The online tile services that a data source can name. A member's name is its key in the catalogue.
#pragma once

#include "platform/data/enum_names.h"

namespace orvane::engine {

enum class MapVectorService { MAPZEN_VECTOR_ALL = 0, MAPBOX_STREETS_V7_ALL = 1 };
ORVANE_ENUM_NAMES(MapVectorService, MAPZEN_VECTOR_ALL, MAPBOX_STREETS_V7_ALL)

enum class MapServiceRaster {
    OSM_RASTER_GENERAL = 0,
    MAPBOX_SATELLITE = 1,
    STAMEN_TERRAIN = 2,
    STAMEN_TONER_LITE = 3,
    STAMEN_WATERCOLOR = 4,
};
ORVANE_ENUM_NAMES(MapServiceRaster, OSM_RASTER_GENERAL, MAPBOX_SATELLITE, STAMEN_TERRAIN, STAMEN_TONER_LITE,
                  STAMEN_WATERCOLOR)

enum class TerrainHeightService { MAPZEN_TERRARIUM = 0, MAPBOX_GLOBAL_256 = 1, MAPBOX_GLOBAL_512 = 2 };
ORVANE_ENUM_NAMES(TerrainHeightService, MAPZEN_TERRARIUM, MAPBOX_GLOBAL_256, MAPBOX_GLOBAL_512)

}  // namespace orvane::engine
