#pragma once

#include "engine/mapdata/parsers/geo_data_parser.h"

namespace orvane::engine {

/// Runs through the data source's custom data overlays, one after the other.
class GeoDataParser_CustomFiles : public GeoDataParser_Data {
public:
    using GeoDataParser_Data::LoadMapData;

    GeoDataParser_CustomFiles() : GeoDataParser_Data("Custom Files") {}

    /// `options` play no part.
    Routine LoadMapData(OrvaneProject& project, TileLoadOptions options) override;
};

}  // namespace orvane::engine
