/*
 * Both default loads just let a frame pass, so a parser overrides the one it supports.
 */
#include "engine/mapdata/parsers/geo_data_parser.h"

namespace orvane::engine {

Routine GeoDataParser_Data::LoadMapData(OrvaneProject& /*project*/, TileLoadOptions /*options*/) {
    co_await NextFrame();
}

Routine GeoDataParser_Data::LoadMapData(OrvaneCustomFile& /*customFile*/) {
    co_await NextFrame();
}

}  // namespace orvane::engine
