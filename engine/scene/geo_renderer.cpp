/*
 * Resets the generated scene, files roads and custom markers under their tiles, places the markers
 * and prepares finished groups for drawing. Refresh comes first, since it binds the project and
 * makes the root that later steps dereference. Markers wait in their tile's CustomObjects until
 * PopAllCustomObjects_Async turns them into scene objects. Combining comes last, over the groups
 * that decoration has collected in combinableMeshParents.
 */
#include "engine/scene/geo_renderer.h"

#include "engine/core/asset_pool.h"
#include "engine/core/data_source/data_source.h"
#include "engine/core/orvane.h"
#include "engine/core/run/messages.h"
#include "engine/core/run/routine_runner.h"
#include "engine/core/theme/terrain_subtype.h"
#include "engine/foundation/tools/hierarchy.h"
#include "engine/mapdata/features/orvane_custom_object.h"
#include "engine/mapdata/features/orvane_transport_feature.h"
#include "engine/mapdata/services/vector_tile.h"
#include "engine/scene/meshes/mesh_objects.h"
#include "engine/scene/tiles/rendered_tile.h"
#include "engine/transport/graph/orvane_transport_network.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

// Must add exactly one entry to RenderedCustomObjects, because the length of that list tells
// PopAllCustomObjectsForTile_Async where to resume.
void PlaceCustomObject(const OrvaneCustomObject& marker, OrvaneRenderedTile& tile) {
    const SceneObject& original = *marker.templateObject;
    SceneObject& object = Instantiate(original, marker.worldPosition, original.Rotation());
    TransformExtensions::SetLayer(object, Orvane::Instance().Layer_OrvaneCustom);
    // The marker's scale multiplies the template's: 1.5 on a template scaled by 2 gives 3.
    object.SetLocalScale(object.LocalScale() * static_cast<float>(marker.scale));
    tile.ParentChildObjectToContainer(object, "CustomDataOverlays", marker.DataOverlayLayerName);
    auto& rendered = object.AddComponent<OrvaneRenderedObject>();
    rendered.rawData = marker.rawData;
    tile.RenderedCustomObjects.emplace_back(rendered);
}

}  // namespace

void GeoRenderer::Refresh(OrvaneProject& project) {
    rnd_ = SimpleRNG();
    // Without this, a cancel requested during an earlier run would still stand in the new one.
    IsRequestingCancelRender = false;
    project_ = &project;
    overlays.Clear();
    InitContainers(true);
}

// A clean start leaves the root null, so a new one is always made. Otherwise a root already in the
// scene is adopted by its name. The tile records are reset either way.
void GeoRenderer::InitContainers(bool startWithCleanScene) {
    if (startWithCleanScene) {
        ClearAllRenders();
    } else {
        LogInfo("Attempting to find parent game objects..");
        parent_OrvaneWorld = FindObject(kRootName);
    }
    LogInfo("Creating any missing parent game objects.");
    if (!parent_OrvaneWorld) parent_OrvaneWorld = SceneObject::Create(kRootName);
    OrvaneRenderedTile::ResetTiles();
}

// Leaves no root behind. MeshCombineAll dereferences it, so InitContainers has to run in between.
void GeoRenderer::ClearAllRenders() {
    const Orvane& engine = Orvane::Instance();
    engine.ClearAnyTransportNetworkDependents();
    OrvaneRenderedTile::ResetTiles();
    if (SceneObject* outlines = FindObject("OrvaneGeofence_Outlines")) AssetPoolManager::Instance().Destroy(*outlines);
    PrintMessage("Finding Orvane scene objects..");
    engine.DestroyObjectImmediate(FindObject(kRootName));
    parent_OrvaneWorld = nullptr;
    PrintMessage("Orvane scene objects cleared.");
}

// NOLINTBEGIN(performance-unnecessary-value-param): the variants keep the feature.
void GeoRenderer::PushBuilding(std::shared_ptr<OrvaneBuildingFeature> /*feature*/, const OrvaneTheme& /*theme*/) {}
void GeoRenderer::PushLandUse(std::shared_ptr<OrvaneFeature> /*feature*/, const OrvaneTheme& /*theme*/) {}
void GeoRenderer::PushEarth(std::shared_ptr<OrvaneFeature> /*feature*/, const OrvaneTheme& /*theme*/) {}
void GeoRenderer::PushWater(std::shared_ptr<OrvaneFeature> /*feature*/, const OrvaneTheme& /*theme*/) {}
// NOLINTEND(performance-unnecessary-value-param)

bool GeoRenderer::PushRoad(std::shared_ptr<OrvaneTransportFeature> roadInfo, std::span<const Vec3> roadPoints) {
    // The tile is looked up, and if need be created, before the road is filtered, so even a road
    // that is turned down can bring its tile into being.
    const OrvaneRenderedTile* tile = OrvaneRenderedTile::GetOrCreateOrvaneTile(roadInfo->ParentTileID);
    return tile && roadInfo->TerrainSubtype && roadInfo->TerrainSubtype->Include &&
           !roadInfo->SatisfyIgnoreProperties() && tile->transportNetwork->AddArcs(roadPoints, roadInfo) > 0;
}

// A marker for which no tile can be had is dropped.
void GeoRenderer::PushCustomObject(OrvaneCustomObject customObject) {
    if (OrvaneRenderedTile* tile = OrvaneRenderedTile::GetOrCreateOrvaneTile(customObject.ParentTileID))
        tile->CustomObjects.push_back(std::move(customObject));
}

void GeoRenderer::PopAllFeaturesForTile(MapServerVectorTile& mvt, bool /*includeTranNetwork*/) {
    mvt.SetIsRendered(true);
}

Routine GeoRenderer::PopAllFeatures_Async() {
    co_await NextFrame();
}

Routine GeoRenderer::SmoothTerrainForRoads() {
    co_await NextFrame();
}

Routine GeoRenderer::PopAllCustomObjects_Async() {
    // Reads the bound project, so Refresh must have run.
    if (!Project().DataSource->useCustomDataOverlay) co_return;
    for (const Ref<OrvaneRenderedTile>& tile : OrvaneRenderedTile::LoadedTiles())
        if (tile) co_await RunPass(PopAllCustomObjectsForTile_Async(tile));
}

// Resumes at the number already rendered: with 5 markers filed and 3 standing, it places those at
// indices 3 and 4. This relies on CustomObjects growing only at its end and on both lists keeping
// the same order.
Routine GeoRenderer::PopAllCustomObjectsForTile_Async(Ref<OrvaneRenderedTile> tile) {
    // Those of an earlier file stand already.
    for (std::size_t i = tile->RenderedCustomObjects.size(); i < tile->CustomObjects.size(); ++i)
        PlaceCustomObject(tile->CustomObjects[i], *tile);
    co_await NextFrame();
}

float GeoRenderer::DerriveRoadWidth(const OrvaneTerrainSubtype& roadType) {
    return dynamic_cast<const OrvaneTerrainSubtype_Road&>(roadType).roadWidth;
}

void GeoRenderer::MeshCombineAll() const {
    for (SceneObject* object : parent_OrvaneWorld->Subtree()) object->SetStatic(true);
}

// Entries stay listed after their groups are destroyed; those read as null and are skipped. A
// group whose static flag has been cleared since is left alone too.
void GeoRenderer::OptimizeMeshCombines() {
    for (const Ref<SceneObject>& group : combinableMeshParents)
        if (group && group->IsStatic()) MeshCombineChildren(*group);
}

// The results are named after the group, so "Lamp_forFeature 7" yields "Lamp_forFeature
// 7_MeshCombine". They are put under the group, so that they go when it is destroyed.
void GeoRenderer::MeshCombineChildren(SceneObject& furnitureParent) {
    const auto combined =
        MiscTools::CombineChildrenIntoMeshRenderer(furnitureParent, furnitureParent.Name() + "_MeshCombine");
    if (!combined) return;
    for (SceneObject* object : *combined) {
        object->SetStatic(true);
        object->SetParent(&furnitureParent);
    }
}

}  // namespace orvane::engine
