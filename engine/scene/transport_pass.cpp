/// The transport pass: road graphs are finalised, and the mesher's meshes become road objects.
#include "engine/core/asset_pool.h"
#include "engine/core/data_source/data_source.h"
#include "engine/core/orvane.h"
#include "engine/core/theme/theme.h"
#include "engine/foundation/stats/benchmarker.h"
#include "engine/mapdata/features/orvane_transport_feature.h"
#include "engine/scene/geo_renderer.h"
#include "engine/scene/tiles/rendered_tile.h"
#include "engine/transport/graph/orvane_transport_network.h"
#include "engine/transport/ground/ground_surface.h"
#include "engine/transport/mesh/road_mesh_generator.h"
#include "platform/assets/mesh.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world/log.h"
#include "platform/world/scene_object.h"

namespace orvane::engine {
namespace {

/// How far the roads of a tile can reach over its border.
constexpr float kRoadOverhangMetres = 50;

/// Nothing, with the failure reported, for an inconsistent graph.
std::vector<OrvaneMeshGroup> MeshRoads(const OrvaneRenderedTile& tile, GroundSurface& ground,
                                       const std::set<std::string>* meshIdentifiers) {
    const Orvane& engine = Orvane::Instance();
    // A null `meshIdentifiers` stands for the whole tile; otherwise only the named meshes are
    // asked for.
    const RoadMeshOptions options{.enableRoadClipping = engine.TerrainTheme->RoadTerrain->enableRoadClipping,
                                  .adjustTerrainHeights = engine.dataSource->useTerrainHeightServer,
                                  .highAccuracyTerrainAdjustment = engine.dataSource->highAccuracyTerrainAdjustment,
                                  .roadsToDraw = meshIdentifiers};
    try {
        return RoadMeshGenerator::GenerateMeshFromDirectedGraph(*tile.transportNetwork, ground, options);
    } catch (const InconsistentRoadGraph& error) {
        // Only this exception is turned into an empty result; others pass on to the caller.
        ReportFailure(RunFailure::BrokenInvariant, error.what());
        return {};
    }
}

MaterialList RoadMaterials(const OrvaneMeshGroup& group, const OrvaneStyle_TransNetwork& style, SimpleRNG& rng) {
    // The order matters: a group marked both as bridge sides and as intersections gets the bridge
    // material.
    if (group.isBridgeSides) return style.GetBridgeMaterial(&rng);
    if (group.intersections) return style.GetIntersectionMaterial(&rng);
    return style.GetMaterials(&rng).top;
}

void BuildRoadObject(OrvaneRenderedTile& tile, const OrvaneMeshGroup& group, const std::shared_ptr<Mesh>& mesh,
                     SimpleRNG& rng) {
    // The caller has already made sure that `RoadInfo` is set.
    const OrvaneTransportFeature& feature = *group.RoadInfo;
    SceneObject& object = SceneObject::Create(mesh->name);
    object.SetLayer(Orvane::Instance().Layer_OrvaneTransportNetwork);
    OrvaneRenderedTile::DoParentFeature(feature, object);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetCastsShadows(group.shadowCastingMode);
    object.AddComponent<MeshCollider>();
    auto& road = object.AddComponent<OrvaneRenderTerrainRoad>();
    road.orvaneRoadData = group.RoadInfo;

    const auto* style = feature.TerrainSubtype ? feature.TerrainSubtype->StyleAs<OrvaneStyle_TransNetwork>() : nullptr;
    if (!style) return;
    renderer.SetMaterials(RoadMaterials(group, *style, rng));
    // Checked first because the argument of `emplace` is evaluated in any case, which would leave
    // a stray "Furniture" object for a subtype that has one. The first road object of each subtype
    // in a drawing thus carries the parent for all of them.
    if (!tile.transportFurnitureParents.contains(feature.TerrainSubtypeName))
        tile.transportFurnitureParents.emplace(feature.TerrainSubtypeName, SceneObject::Create("Furniture", &object));
    // The mesh name is the key by which a later redraw finds the road again.
    tile.AddOrReplaceRoad(mesh->name, road);
}

bool BelongsToAny(std::string_view meshName, const std::set<std::string>& meshIdentifiers) {
    // The underscore ends the identifier, so that "a1" matches "a1_x" but not "a10_x". Without it,
    // one identifier would claim the meshes of every longer one that begins alike.
    return std::ranges::any_of(meshIdentifiers, [&](const std::string& id) { return meshName.starts_with(id + '_'); });
}

/// A redraw also lays fans for the roads that it meets, but only those at its own nodes: the standing ones are whole
/// and stay. Its own fans come out as one mesh, so further meshes from an earlier drawing go.
void ConfineRedraw(OrvaneRenderedTile& tile, std::vector<OrvaneMeshGroup>& groups,
                   const std::set<std::string>& meshIdentifiers) {
    // A root name has to match an identifier in full or up to an underscore, hence the one
    // appended here.
    std::erase_if(groups, [&](const auto& group) { return !BelongsToAny(group.rootName + '_', meshIdentifiers); });
    // The names about to be built. Standing roads with these names are left for `AddOrReplaceRoad`
    // to deal with.
    std::set<std::string> redrawn;
    for (const OrvaneMeshGroup& group : groups)
        for (const std::shared_ptr<Mesh>& mesh : group.meshes) redrawn.insert(mesh->name);

    // With the identifier "a1", standing roads "a1_0" and "a1_1" and a new mesh "a1_0", only
    // "a1_1" is stale. Its entry goes even if its object is already gone. The iterator comes from
    // `erase` or `next`, never from both, so no road is skipped.
    for (auto road = tile.RealRoads.begin(); road != tile.RealRoads.end();) {
        const bool isStale = BelongsToAny(road->first, meshIdentifiers) && !redrawn.contains(road->first);
        if (isStale && road->second) AssetPoolManager::Instance().Destroy(road->second->Object());
        road = isStale ? tile.RealRoads.erase(road) : std::next(road);
    }
}

}  // namespace

Routine GeoRenderer::RenderAnyTransportSystem() {
    co_await NextFrame();
    const TimedPass pass("Rendering transport systems");
    // Lives in this routine's frame, which outlasts the awaited drawing pass that borrows it.
    GroundSurface ground;
    const std::vector<Ref<OrvaneRenderedTile>> tiles = OrvaneRenderedTile::LoadedTiles();
    // Every graph is finalised before the first road is drawn. The loop does not yield, so the
    // references taken just above are used without a check.
    for (const Ref<OrvaneRenderedTile>& tile : tiles) {
        tile->parent_TransportNetwork = tile->GetSubTypeContainer("transport", "all");
        tile->transportNetwork->FinalizeGraph(ground);
    }
    co_await RunPass(ReDrawRoadsRoutine(ground));
    if (tiles.empty())
        PrintMessage("Not rendering transport system as none was found in the data source within the specified area.",
                     ConsoleMessageType::Warning);
}

Routine GeoRenderer::ReDrawRoadsRoutine(GroundSurface& ground) {
    const std::vector<Ref<OrvaneRenderedTile>> tiles = OrvaneRenderedTile::LoadedTiles();
    // A pass of its own over all tiles, so that no tile is drawn before the failed nodes of every
    // other one have had their second attempt.
    for (const Ref<OrvaneRenderedTile>& tile : tiles) tile->transportNetwork->AttemptCompleteFailedNodes(ground);
    for (const Ref<OrvaneRenderedTile>& tile : tiles) {
        // The routine yields a frame after each tile, and a tile may be destroyed in that time, so
        // each is checked again before its turn.
        if (tile) tile->transportNetwork->Draw(ground);
        co_await NextFrame();
    }
}

void GeoRenderer::PopTransportNetwork(OrvaneRenderedTile& tile) {
    const Rect& area = tile.tileRectArea;
    // The ground covers more than the tile, since its roads can cross the border. A tile from (0,
    // 0) to (600, 600) gets ground from (-50, -50) to (650, 650).
    GroundSurface ground(Rect::Between(area.Min() - kRoadOverhangMetres, area.Max() + kRoadOverhangMetres));
    // Finalising comes before drawing here too, but both run at once, without waiting for a frame.
    tile.transportNetwork->FinalizeGraph(ground);
    tile.transportNetwork->Draw(ground);
}

void GeoRenderer::RenderRoad(OrvaneRenderedTile& tile, GroundSurface& ground,
                             const std::set<std::string>* meshIdentifiers) {
    // Seeded anew on each call, so that building the same groups in the same order draws the same
    // random numbers, whatever was drawn before.
    rnd_.SetSeed(Project().GetSeed());
    std::vector<OrvaneMeshGroup> groups = MeshRoads(tile, ground, meshIdentifiers);
    // Reached even when the graph was inconsistent, because `MeshRoads` then returns an empty list
    // instead of throwing.
    ground.WriteBack();
    // Has to follow the meshing, as the new mesh names decide which standing roads are stale.
    if (meshIdentifiers) ConfineRedraw(tile, groups, *meshIdentifiers);

    // The old parents hang below road objects of an earlier drawing, so this one starts its own.
    tile.transportFurnitureParents.clear();
    for (const OrvaneMeshGroup& group : groups) {
        for (const std::shared_ptr<Mesh>& mesh : group.meshes) {
            // Must come before the build, which dereferences `RoadInfo`. One such mesh ends the
            // drawing, and the groups after it are not built.
            if (!group.RoadInfo) {
                LogError("meshGroup.RoadInfo is null for mesh {}", mesh->name);
                return;
            }
            BuildRoadObject(tile, group, mesh, rnd_);
        }
    }
}

}  // namespace orvane::engine
