#pragma once

#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/foundation/random/simple_rng.h"
#include "engine/scene/raster_overlays.h"
#include "engine/scene/tiles/text_table.h"
#include "platform/world/layers.h"
#include "platform/world/ref.h"
#include "platform/world/routine.h"

namespace orvane {
class SceneObject;
}

namespace orvane::engine {

class Arc;
class BoundedPolygon;
class GroundSurface;
class MapServerVectorTile;
class OrvaneBuildingFeature;
class OrvaneFeature;
class OrvaneProject;
class OrvaneRenderedBuilding;
class OrvaneRenderedTerrainPolygon;
class OrvaneRenderedTile;
class OrvaneStyle;
class OrvaneStyle_Buildings;
class OrvaneStyle_TransNetwork;
class OrvaneTerrainSubtype;
class OrvaneTerrainType;
class OrvaneTheme;
class OrvaneTransportFeature;
struct OrvaneCustomObject;

/// The one object through which the parsed map data of a run becomes scene objects. Parsers push features into it,
/// and it files them under their tiles and renders a tile when asked. This base builds everything but polygons:
/// those are `GeoRenderer_PolyClipper`'s.
class GeoRenderer : public Tracked {
public:
    static constexpr const char* kRootName = "Orvane_Generated_Environment";

    GeoRenderer() = default;
    GeoRenderer(const GeoRenderer&) = delete;
    GeoRenderer& operator=(const GeoRenderer&) = delete;
    virtual ~GeoRenderer() = default;

    /// Binds the renderer to a project, which must outlive its use, and leaves a fresh root and no tiles.
    void Refresh(OrvaneProject& project);
    void ClearAllRenders();
    /// Called after a tile has been destroyed.
    virtual void CleanNullReferences() {}
    OrvaneProject& Project() const { return *project_; }

    // Filing.

    virtual void PushBuilding(std::shared_ptr<OrvaneBuildingFeature> feature, const OrvaneTheme& terrainTheme);
    virtual void PushLandUse(std::shared_ptr<OrvaneFeature> feature, const OrvaneTheme& terrainTheme);
    virtual void PushEarth(std::shared_ptr<OrvaneFeature> feature, const OrvaneTheme& terrainTheme);
    virtual void PushWater(std::shared_ptr<OrvaneFeature> feature, const OrvaneTheme& terrainTheme);
    /// True when the road's tile gained an arc.
    virtual bool PushRoad(std::shared_ptr<OrvaneTransportFeature> roadInfo, std::span<const Vec3> roadPoints);
    virtual void PushCustomObject(OrvaneCustomObject customObject);

    // Rendering.

    /// Starts to render a tile. However that ends, the map tile is then marked as rendered.
    virtual void PopAllFeaturesForTile(MapServerVectorTile& mvt, bool includeTranNetwork);
    /// Renders every tile, one after the other.
    virtual Routine PopAllFeatures_Async();
    virtual Routine SmoothTerrainForRoads();
    virtual void OnHeightDataUpdated(const BoundedPolygon& /*area*/) {}

    Routine PopAllCustomObjects_Async();
    Routine PopAllCustomObjectsForTile_Async(Ref<OrvaneRenderedTile> tile);

    // Building parts (building_grouping.cpp).

    void DoPostRenderCleanup(const MapServerVectorTile& mvt);
    Routine DoPostRenderCleanup_Async(Ref<OrvaneRenderedTile> tile);
    /// Puts each part under a whole building of its subtype that one of its corners touches.
    void GroupBuildingsUnderParent(OrvaneRenderedTile& tile);
    /// Puts each part under the building of the tile that its root id names.
    void GroupBuildingsUnderParentRootID(OrvaneRenderedTile& tile, bool includeZFightNoise, bool cloneParentMaterials);

    // Roads (transport_pass.cpp).

    /// Finalises every tile's road graph, then draws the roads a tile a frame.
    Routine RenderAnyTransportSystem();
    Routine ReDrawRoadsRoutine(GroundSurface& ground);
    /// Builds the tile's road objects: those of the given mesh identifiers, or with null all of them.
    void RenderRoad(OrvaneRenderedTile& tile, GroundSurface& ground,
                    const std::set<std::string>* meshIdentifiers = nullptr);
    void PopTransportNetwork(OrvaneRenderedTile& tile);
    /// In metres. Throws `std::bad_cast` for a subtype that is no road's.
    static float DerriveRoadWidth(const OrvaneTerrainSubtype& roadType);

    // Decoration (decoration/). A pass resets its terrain type's counter at every tile.

    /// An area of a tile, with its feature, which stays when the area's object goes.
    struct TerrainTarget {
        Ref<OrvaneRenderedTerrainPolygon> area;
        std::shared_ptr<OrvaneFeature> feature;
    };
    /// A copy of one of a tile's tables, for a routine to walk across frames.
    using TerrainTargets = std::vector<TerrainTarget>;

    /// Sets rows of objects along the sides of roads and the outlines of areas.
    Routine PlaceAllTerrainEdgeAssets(OrvaneProject& project);
    Routine PlaceTerrainEdgeAssetsForTile(Ref<OrvaneRenderedTile> tile, OrvaneProject& project);
    Routine PlaceEdgeAssetsOnTerrain(TerrainTargets terrainTargets, OrvaneTerrainType& terrainObjects,
                                     int onTerrainLayer);
    void PositionAssetsOnTerrainEdges(OrvaneRenderedTerrainPolygon& terrainType,
                                      const OrvaneTerrainSubtype& terrainSubType, const OrvaneStyle& mStyle,
                                      int onTerrainLayer);
    Routine PlaceTransportNetworkEdgeAssets(Ref<OrvaneRenderedTile> tile, OrvaneTerrainType& terrainObjects);
    void PositionTerrainEdgeAlongArc(std::span<Arc* const> terrainArc, const OrvaneTerrainSubtype& terrainSubType,
                                     const OrvaneStyle_TransNetwork& tranStyle, OrvaneRenderedTile& tile);

    /// Scatters objects over areas and roofs.
    Routine PlaceAllTerrainFillAssets(OrvaneProject& project);
    Routine PlaceAllTerrainFillAssetsForTile(Ref<OrvaneRenderedTile> tile, OrvaneProject& project);
    Routine PlaceTerrainFillAssets(TerrainTargets terrainTargets, OrvaneTerrainType& terrainObjects,
                                   LayerMask onTerrainLayer, bool skipChildren);
    Routine PositionTerrainFillOnPolygon(Ref<OrvaneRenderedTerrainPolygon> terrainType,
                                         const OrvaneTerrainSubtype& terrainSubType, LayerMask onTerrainLayer);

    /// Hangs objects on the walls of buildings.
    Routine PlaceAllSideCladdingAssets(OrvaneProject& project);
    Routine PlaceAllSideCladdingAssetsForTile(Ref<OrvaneRenderedTile> tile, OrvaneProject& project);
    void PlaceSideCladdingAssets(const TextTable<Ref<OrvaneRenderedBuilding>>& terrainTargets,
                                 OrvaneTerrainType& terrainObjects);
    void PositionCladdingOnBuildingSides(OrvaneRenderedBuilding& renderedPolygon,
                                         const OrvaneTerrainSubtype& terrainSubType, const OrvaneStyle_Buildings& mbs);

    // Combining.

    /// Marks everything under the root as static, so that it is drawn in batches.
    void MeshCombineAll() const;
    /// Combines the children of each static group among `combinableMeshParents`.
    void OptimizeMeshCombines();

    /// Metres between the interior vertices of terrain; infinite for none.
    float TerrainVertGridSize = 5;
    /// Multiplies the heights that the map data gives.
    float ScaleRealWorld_z17_ToWorld = 1;
    float DefaultMetersPerLevel = 2.5f;
    /// Stops the fill pass.
    bool IsRequestingCancelRender = false;

    /// The root of everything generated.
    Ref<SceneObject> parent_OrvaneWorld;
    /// Groups of decoration whose meshes may be combined.
    std::vector<Ref<SceneObject>> combinableMeshParents;
    RasterOverlays overlays;

protected:
    void InitContainers(bool startWithCleanScene);
    static void MeshCombineChildren(SceneObject& furnitureParent);

    /// For road materials and decoration.
    SimpleRNG rnd_;

private:
    using TilePass = Routine (GeoRenderer::*)(Ref<OrvaneRenderedTile>, OrvaneProject&);
    /// Announces and times a decoration pass, and runs it on one tile after another.
    Routine DecorateEveryTile(std::string announcement, TilePass tilePass, OrvaneProject& project);

    OrvaneProject* project_ = nullptr;
};

}  // namespace orvane::engine
