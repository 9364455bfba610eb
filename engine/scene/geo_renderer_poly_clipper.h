#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/foundation/geometry/polygon.h"
#include "engine/scene/geo_renderer.h"
#include "platform/math/scalar.h"

namespace orvane::engine {

/// Renders a tile in two passes: its terrain, clipped into shapes that do not overlap, then its buildings.
class GeoRenderer_PolyClipper : public GeoRenderer {
public:
    class PopFeaturesAsShapes;

    /// A building that spans several tiles is filed under the first that pushes it.
    void PushBuilding(std::shared_ptr<OrvaneBuildingFeature> feature, const OrvaneTheme& terrainTheme) override;
    void PushLandUse(std::shared_ptr<OrvaneFeature> feature, const OrvaneTheme& terrainTheme) override;
    void PushEarth(std::shared_ptr<OrvaneFeature> feature, const OrvaneTheme& terrainTheme) override;
    void PushWater(std::shared_ptr<OrvaneFeature> feature, const OrvaneTheme& terrainTheme) override;

    void PopAllFeaturesForTile(MapServerVectorTile& mvt, bool includeTranNetwork) override;
    Routine PopAllFeaturesForTile_Async(std::string tileID, bool includeTranNetwork);
    Routine PopAllFeatures_Async() override;

    /// One tile a frame.
    Routine SmoothTerrainForRoads() override;
    /// Makes the terrain along the tile's roads follow the blurred elevation.
    void SmoothTerrainForRoadsInTile(const OrvaneRenderedTile& tile);
    void OnHeightDataUpdated(const BoundedPolygon& area) override;

private:
    bool IsBuildingAlreadyPushed(const std::string& uniqueID) const;
    bool SmoothsTerrain() const;

    /// By the building's id. Asking only the neighbours would miss a building that is three tiles long.
    std::unordered_map<std::string, Ref<OrvaneRenderedTile>> tileOfBuilding_;
    /// While a tile's roads are painted, their changes gather here, so that the terrain is sampled once for them all.
    std::optional<PolygonBounds> gatheredHeightChanges_;
};

/// For flat places: terrain without interior vertices.
class GeoRenderer_LowDefPoly final : public GeoRenderer_PolyClipper {
public:
    GeoRenderer_LowDefPoly() { TerrainVertGridSize = kInfinity; }
};

}  // namespace orvane::engine
