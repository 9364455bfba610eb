#pragma once

#include <string>

#include "engine/mapdata/parsers/generic_vector_parser.h"

namespace orvane::engine {

class MapBoxStreets7VectorTile;

/// Reads Mapbox Streets version 7 tiles. They have no earth, so each gets a square of it. Areas and roads are cut to
/// the tile; a building is pushed whole by every tile that holds one of its corners, and the renderer keeps the first.
class GeoDataParser_MapBoxVectorTiles : public GeoDataParser_GenericVector {
public:
    GeoDataParser_MapBoxVectorTiles() : GeoDataParser_GenericVector("Mapbox Vector") {}

    /// Pushes the features of a decoded tile of `currTileRange`. Gives the tile's layer count as text; when `verbose`,
    /// a report on each layer follows, and is logged.
    std::string ParseTile(const MapBoxStreets7VectorTile& tile, bool verbose = false);

protected:
    Tiles GetMapServerTiles() override;
    bool ParseMapServerVectorTile(MapServerVectorTile& tile) override;
};

}  // namespace orvane::engine
