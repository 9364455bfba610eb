#pragma once

#include <vector>

#include "engine/mapdata/elevation/terrain_height_tile.h"
#include "engine/mapdata/io/json.h"
#include "engine/mapdata/services/map_server_tile.h"

namespace orvane::engine {

/// Asks an elevation query service for the heights of a grid of points. Its column and row are the degrees of its
/// south-western corner. No built-in service speaks this: register one whose template has {0} for the query, {1} for
/// the tile's id and {2} for a key, which is left empty.
class MapZenElevationAPITile final : public MapServerTile, public IMapServerTerrainHeightTile {
public:
    MapServerTile& mapServerTile() override { return *this; }
    bool IsWWW_Unauthorized() const override { return isUnauthorized; }
    bool IsWWW_NotFound() const override { return isNotFound; }
    std::string Cache_GetRelativePathName() const override;

    void StartLoading(std::string_view apiKey) override;
    /// Rows from south to north, each from west to east.
    JsonValue::List ConstructLatLngPairs(int samplesAcrossPerTile) const;
    using MapServerTile::WWW_RequestTileData;
    Routine WWW_RequestTileData(std::string urlTemplate, JsonValue::List latLngPairs);

    /// The answer as points in the active project's world. A point without a height is left out.
    const std::vector<Vec3>& GetHeightMap();

    /// A cube at each point.
    void Render(const OrvaneGeoFence& mgf, Ref<SceneObject>& parentObject) override;
    /// There is no grid to paint.
    std::optional<BoundedPolygon> DrawLine(DataLayer layer, const PixelBrush& brush, float radius, Vec2 worldSpaceStart,
                                           Vec2 worldSpaceEnd) override;

    int samplesAcrossTile = 0;
    double widthInDeg = 0;

protected:
    bool DecodeData() override;

private:
    JsonValue::List shape_;
    JsonValue::List heights_;
    std::vector<Vec3> heightMap_;
};

}  // namespace orvane::engine
