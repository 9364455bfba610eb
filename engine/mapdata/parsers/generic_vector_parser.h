#pragma once

#include <string_view>

#include "engine/mapdata/parsers/map_tile_parser.h"

namespace orvane::engine {

class JsonValue;
class MapServerVectorTile;
struct FeatureSource;

enum class DataSourceLocation { Unknown, Remote, Local };

/// The base of the parsers that turn vector data into features and have the renderer build them.
class GeoDataParser_GenericVector : public GeoDataParser_MapTile {
public:
    using GeoDataParser_MapTile::GeoDataParser_MapTile;
    using GeoDataParser_MapTile::LoadMapData;

    /// Takes the switches below from the engine's data source, and warns of each that is off.
    void SetDataSourceLocation(DataSourceLocation location);

    Routine LoadMapData(OrvaneProject& project, TileLoadOptions options) override;

    bool includeRoads = true;
    bool includeBuildings = true;
    bool includeEarth = true;
    bool includeLandUse = true;
    bool includeWater = true;

protected:
    void StartLoadingTile(MapServerTile& tile) override;
    void ProcessLoadedTile(MapServerTile& tile, bool doRender) override;
    void ProcessRenderedTile(MapServerTile& tile) override;
    Routine ProcessDeferredTiles(TileLoadOptions options) override;

    /// Pushes the features of a tile. False when its data cannot be read.
    virtual bool ParseMapServerVectorTile(MapServerVectorTile& /*tile*/) { return false; }
    /// Makes an area or a building of GeoJSON coordinates, and pushes it. `index` counts the polygons of one feature.
    virtual void PushAsPolygon(const JsonValue& rings, const FeatureSource& source, std::size_t index);
    virtual void PushAsTransNetwork(const JsonValue& positions, const FeatureSource& source);

    /// The switch of a terrain type; false for any other text.
    bool Includes(std::string_view terrainType) const;

    /// The terrain type of the features being read; empty for a layer that is skipped.
    std::string_view currLayer;
};

}  // namespace orvane::engine
