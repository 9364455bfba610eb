#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/tiles/rendered_objects.h"
#include "engine/scene/tiles/text_table.h"
#include "platform/math/rect.h"

namespace orvane::engine {

class MapServerTile;
class OrvaneTransportNetwork;
struct OrvaneCustomObject;

using FeatureTable = TextTable<std::shared_ptr<OrvaneFeature>>;

/// One map tile of the run, with its features, its objects and its road graph. The static members are the registry,
/// which finds a tile by its id: the absolute column and row, as in "38597,49262".
class OrvaneRenderedTile final : public Component {
public:
    static constexpr std::string_view TILE_PREFIX = "TILE_";

    /// Totals over the registry.
    struct Statistics {
        int stats_RealBuildings_count = 0;
        int stats_RealRoads_count = 0;
        int stats_RealLandUse_count = 0;
        int stats_RealEarth_count = 0;
        int stats_RealWater_count = 0;
        int stats_CustomObjects_count = 0;
    };

    struct EdgeContact {
        OrvaneRenderedTile* neighbourTile;  ///< Beyond the edge; null when it is not loaded.
    };

    OrvaneRenderedTile();
    ~OrvaneRenderedTile() override;

    // The registry.

    /// In the order of creation. A destroyed tile keeps its entry until `ResetTiles`.
    static const TextTable<Ref<OrvaneRenderedTile>>& LoadedOrvaneTiles();
    /// A copy of the live ones, for a routine to walk across frames.
    static std::vector<Ref<OrvaneRenderedTile>> LoadedTiles();

    static std::string GetTileID(int x, int y);
    static OrvaneRenderedTile* TryGetOrvaneTile(int absX, int absY);
    static OrvaneRenderedTile* TryGetOrvaneTile(const std::string& tileID);
    static OrvaneRenderedTile& GetOrCreateOrvaneTile(int absX, int absY);
    /// Null for an id that is not two integers.
    static OrvaneRenderedTile* GetOrCreateOrvaneTile(const std::string& tileID);
    static OrvaneRenderedTile& GetFromMapServerTile(const MapServerTile& mapTile);

    static void DestroyOrvaneTileSceneObject(const std::string& tileID);
    static void ResetTiles();

    static SceneObject& GetSubTypeContainerForTile(int absX, int absY, std::string_view terrainType,
                                                   std::string_view terrainSubType);
    /// Puts the object under its feature's container. False, and nothing moves, when the feature has no usable tile id.
    static bool DoParentFeature(const OrvaneFeature& feature, SceneObject& featureSceneObject);
    static Statistics RefreshStatistics();

    // One tile.

    std::string GetTileID() const { return GetTileID(x, y); }
    std::string ToString() const { return GetTileID(); }

    /// Setting either to true tells the notification hub.
    bool IsRendered() const { return isRendered_; }
    void SetIsRendered(bool rendered);
    bool IsDecorated() const { return isDecorated_; }
    void SetIsDecorated(bool decorated);

    /// The child named "<type>-<subtype>", made when it is missing.
    SceneObject& GetSubTypeContainer(std::string_view terrainType, std::string_view terrainSubType);
    bool IsSubTypeContainerExisting(std::string_view terrainType, std::string_view terrainSubType) const;
    /// Gives the container.
    SceneObject& ParentChildObjectToContainer(SceneObject& child, std::string_view terrainType,
                                              std::string_view terrainSubType);

    /// Row by row from the north-west.
    std::vector<OrvaneRenderedTile*> GetExistingNeighbours() const;
    /// Nothing unless the point lies nearer than `threshold` metres to an edge.
    std::optional<EdgeContact> PointOnEdge(Vec3 point, float threshold) const;
    /// The world rectangle, scaled from its least corner. The first call's scale holds for all later ones.
    Rect GetBounds(float scale = 1);

    /// A road of the same name hands its children to the new one and goes.
    void AddOrReplaceRoad(const std::string& name, OrvaneRenderTerrainRoad& road);
    void ClearRealRoads();

    void OnHeightDataUpdated(const BoundedPolygon& area) const;
    void MoveTileByOffset(Vec3 offset) const;
    void DrawBounds();
    void DrawBoundsInGame() const;

    int x = 0;
    int y = 0;
    Rect tileRectArea;
    /// Around the outlines of its terrain and buildings, which may reach over the tile's edge.
    PolygonBounds renderedBounds;
    /// While set, the tile's render routines wait.
    bool pauseRendering = false;

    std::shared_ptr<OrvaneTransportNetwork> transportNetwork;
    /// The container "transport-all".
    Ref<SceneObject> parent_TransportNetwork;
    /// By road subtype name.
    TextTable<Ref<SceneObject>> transportFurnitureParents;

    /// By shape id; the roads by mesh name.
    TextTable<Ref<OrvaneRenderedBuilding>> RealBuildings;
    TextTable<Ref<OrvaneRenderedTerrainPolygon>> RealLandUse;
    TextTable<Ref<OrvaneRenderedTerrainPolygon>> RealEarth;
    TextTable<Ref<OrvaneRenderedTerrainPolygon>> RealWater;
    TextTable<Ref<OrvaneRenderTerrainRoad>> RealRoads;
    std::vector<Ref<OrvaneRenderedObject>> RenderedCustomObjects;

    /// A later feature lies above the earlier ones.
    FeatureTable FeatureEarthLandWater;
    FeatureTable FeatureBuildings;
    /// How many of each the render passes have taken so far.
    std::size_t terrainFeaturesTaken = 0;
    std::size_t buildingFeaturesTaken = 0;
    std::vector<OrvaneCustomObject> CustomObjects;

private:
    TextTable<Ref<SceneObject>> containers_;
    std::optional<Rect> scaledBounds_;
    bool isRendered_ = false;
    bool isDecorated_ = false;
    bool drawn_ = false;
};

}  // namespace orvane::engine
