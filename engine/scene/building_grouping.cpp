/*
 * Once a tile is rendered, hangs building parts below the building they belong to and gives them
 * its materials. The active parser decides how the owner is found: by a physics overlap at the
 * corners of the part, or by the root id in the tile's own table. To keep walls apart, the first
 * way scales the owner by a fixed factor and the second scales the buildings by random ones; a
 * scale that was set before is kept.
 */
#include "engine/core/orvane.h"
#include "engine/core/theme/theme.h"
#include "engine/mapdata/features/orvane_feature.h"
#include "engine/mapdata/parsers/mapzen_parser.h"
#include "engine/mapdata/parsers/mvt/mapbox_parser.h"
#include "engine/mapdata/services/vector_tile.h"
#include "engine/scene/geo_renderer.h"
#include "engine/scene/tiles/rendered_tile.h"
#include "platform/physics/queries.h"
#include "platform/world/scene_object.h"

namespace orvane::engine {
namespace {

/// A part often shares walls with its building. A slightly different scale keeps the two from flickering.
constexpr float kParentScale = 1.005f;
// A factor between 1.0001 and 1.002 moves a wall that is 50 m from its object's origin by 5 mm to
// 10 cm.
constexpr float kLeastScaleNoise = 0.0001f;
constexpr float kMostScaleNoise = 0.002f;

/// The column above and below a corner of a part in which its building is looked for.
constexpr Vec3 kCornerProbe{0.5f, OrvaneRenderedTerrain::MAX_ALTITUDE, 0.5f};

bool IsUnscaled(const SceneObject& object) {
    return object.LocalScale() == Vec3(1);
}

// Gives the first match in the order of the corners, not the nearest or the largest one. Child
// features are passed over, so a part finds neither itself nor a sibling.
OrvaneRenderedBuilding* FindWholeBuildingAround(const OrvaneRenderedBuilding& part) {
    for (const Vec3& corner : part.polygon.Verts()) {
        for (const Collider* found : OverlapBox({corner, kCornerProbe}, Orvane::Instance().LayerMask_OrvaneBuilding)) {
            auto* candidate = found->Object().GetComponent<OrvaneRenderedBuilding>();
            const OrvaneFeature* feature = candidate ? candidate->GetFeatureData() : nullptr;
            if (feature && !feature->IsChild && feature->TerrainSubtype == part.GetFeatureData()->TerrainSubtype)
                return candidate;
        }
    }
    return nullptr;
}

}  // namespace

void GeoRenderer::DoPostRenderCleanup(const MapServerVectorTile& mvt) {
    Orvane::Instance().DoSafeRoutineThen(
        DoPostRenderCleanup_Async(OrvaneRenderedTile::TryGetOrvaneTile(mvt.GetTileID())));
}

Routine GeoRenderer::DoPostRenderCleanup_Async(Ref<OrvaneRenderedTile> tile) {
    if (tile && Project().OrvaneThemeObject->BuildingTerrain->GroupChildParts) {
        const GeoDataParser_GenericVector* parser = Orvane::Instance().geoDataParser.get();
        if (dynamic_cast<const GeoDataParser_MapBoxVectorTiles*>(parser))
            GroupBuildingsUnderParent(*tile);
        else if (dynamic_cast<const GeoDataParser_MapZenVectorTiles*>(parser))
            GroupBuildingsUnderParentRootID(*tile, true, true);
    }
    // This also makes the function a coroutine when nothing was grouped: without a co_await or
    // co_return in its body it would not be one.
    co_await NextFrame();
}

void GeoRenderer::GroupBuildingsUnderParent(OrvaneRenderedTile& tile) {
    for (const auto& [id, part] : tile.RealBuildings) {
        if (!part || !part->GetFeatureData()->IsChild) continue;
        const OrvaneRenderedBuilding* whole = FindWholeBuildingAround(*part);
        if (!whole) continue;
        // A building with several parts comes by here once for each of them. The test leaves the
        // scale alone after the first.
        if (IsUnscaled(whole->Object())) whole->Object().SetLocalScale(Vec3(kParentScale));
        part->CloneBuildingMaterials(*whole, Project().OrvaneThemeObject->IncludeImageOverlays, false);
        part->Object().SetParent(&whole->Object());
    }
}

void GeoRenderer::GroupBuildingsUnderParentRootID(OrvaneRenderedTile& tile, bool includeZFightNoise,
                                                  bool cloneParentMaterials) {
    for (const auto& [id, building] : tile.RealBuildings) {
        if (!building) continue;
        SceneObject& object = building->Object();
        // Comes before the search for a root, so that buildings without one get their noise too.
        if (includeZFightNoise && IsUnscaled(object))
            object.SetLocalScale(Vec3(1 + SimpleRNG::Instance().Range(kLeastScaleNoise, kMostScaleNoise)));

        // The root is looked for in this tile's table alone. Without an entry there, the building
        // keeps its present parent and materials.
        const auto root = tile.RealBuildings.find(building->GetFeatureData()->RootID);
        // A root id may name the building itself, or close a loop.
        if (root == tile.RealBuildings.end() || !root->second || root->second->Object().IsWithin(object)) continue;
        object.SetParent(&root->second->Object());
        if (cloneParentMaterials)
            building->CloneBuildingMaterials(*root->second, Project().OrvaneThemeObject->IncludeImageOverlays, false);
    }
}

}  // namespace orvane::engine
