#pragma once

#include "engine/mapdata/parsers/generic_vector_parser.h"

namespace orvane::engine {

/// Reads Mapzen tiles: an object of layers, each a GeoJSON feature collection that is already cut to the tile.
class GeoDataParser_MapZenVectorTiles : public GeoDataParser_GenericVector {
public:
    GeoDataParser_MapZenVectorTiles() : GeoDataParser_GenericVector("Mapzen Vector") {}

    /// Pushes the features of a decoded tile. Whatever is not shaped as GeoJSON is passed over.
    void ParseVectorData(const JsonValue& layers, const MapServerTile& sourceTile);

protected:
    Tiles GetMapServerTiles() override;
    bool ParseMapServerVectorTile(MapServerVectorTile& tile) override;

private:
    void ParseFeature(const JsonValue& feature, std::string_view tileID);
    void ParseGeometry(const JsonValue& geometry, const FeatureSource& source);
};

}  // namespace orvane::engine
