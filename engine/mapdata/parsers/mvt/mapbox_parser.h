#pragma once

#include <string>
#include <vector>

#include "engine/mapdata/features/orvane_feature.h"
#include "engine/mapdata/parsers/generic_vector_parser.h"

namespace orvane::mvt {
class Layer;
}

namespace orvane::engine {

class MapBoxStreets7VectorTile;
struct LayerTally;

/// Reads Mapbox Streets version 7 tiles. They have no earth, so each gets a square of it.
class GeoDataParser_MapBoxVectorTiles : public GeoDataParser_GenericVector {
public:
    GeoDataParser_MapBoxVectorTiles() : GeoDataParser_GenericVector("Mapbox Vector") {}

    /// Pushes the features of a decoded tile of `currTileRange`. Gives the tile's layer count as text; when `verbose`,
    /// a report on each layer follows, and is logged.
    std::string ParseTile(const MapBoxStreets7VectorTile& tile, bool verbose = false);

protected:
    Tiles GetMapServerTiles() override;
    bool ParseMapServerVectorTile(MapServerVectorTile& tile) override;

private:
    /// What the pushes of one feature have in common.
    struct Context;

    LayerTally ParseLayer(const mvt::Layer& layer, const MapServerTile& tile);
    void PushAsPolygons(std::vector<GeoRing> rings, const Context& context) const;
    void PushAsSinglePolygon(std::vector<GeoRing> rings, const Context& context) const;
    void PushAsTransNetwork(GeoRing line, const Context& context) const;
};

}  // namespace orvane::engine
