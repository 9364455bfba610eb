/// The edging pass, and its rows along the outlines of land use, earth, water and roofs.
#include "engine/core/orvane.h"
#include "engine/core/theme/theme.h"
#include "engine/foundation/geometry/geometry.h"
#include "engine/foundation/geometry/points.h"
#include "engine/mapdata/features/orvane_feature.h"
#include "engine/scene/decoration/placement.h"
#include "engine/scene/shapes/shape.h"
#include "engine/scene/tiles/rendered_tile.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

// An area without a shape has one outline, its polygon. With a shape, the paths that are holes are
// left out, so no row runs along the rim of a hole.
std::vector<Polygon::Loop> OutlinesOf(const OrvaneRenderedTerrain& area) {
    if (!area.shape) return {area.polygon.Verts()};
    std::vector<Polygon::Loop> outlines;
    for (const Path& path : area.shape->paths)
        if (!path.isHole) outlines.push_back(path.GetAsVector3s(0));
    return outlines;
}

/// Edges one area.
class AreaEdger {
public:
    // Creates the container at once, so an area gets one even if no copy is placed later. The
    // subtype name is kept as a reference into the area's feature, which therefore has to outlive
    // the edger.
    AreaEdger(GeoRenderer& renderer, SimpleRNG& rng, const OrvaneRenderedTerrainPolygon& area, int layer)
        : renderer_(renderer),
          rng_(rng),
          ownSubtype_(area.GetFeatureData()->TerrainSubtypeName),
          ownLayer_(LayerMask::Of(layer)),
          container_(SceneObject::Create("PositionedEdgeAssets", &area.Object())) {}

    /// The area lies to the left of the edge. Gives the number of copies.
    int PlaceRow(const OrvaneTerrainEdgeAsset& asset, const PairVector3& edge) {
        const SceneObject& original = *asset.templateObject;
        const Bounds bounds = Geometry::GetSceneObjectBounds(&original);
        // Copies stand at least one model width apart: a gap of 1 m with a model 2.5 m wide
        // becomes 2.5 m.
        const float gap = std::max(asset.metersGap, bounds.Size().x);
        const std::vector<float> slots = SlotsAlong(edge.Length(), gap, asset.metersWidthMargin);
        if (slots.empty()) return 0;

        SceneObject& group = GroupFor(original.Name(), original, container_, renderer_);
        const LayerMask ground = Orvane::Instance().ConstructOrvaneLayerMask(asset.onTerrain);
        const Vec3 along = edge.Direction();
        // CrossY points to the left of the edge, which is where the area lies. With the edge
        // reversed, the border test would look inside the area and the models would face the other
        // way.
        const Vec3 inward = edge.CrossY();
        int placed = 0;
        for (const float slot : slots) {
            const Vec3 onEdge = edge.p1 + along * slot;
            // The roll comes first, so a slot that loses it costs no physics query. The border
            // test looks one step of the inward vector beyond the edge.
            if (!RollSpawn(asset.chanceOfSpawn, rng_) || !IsBorderWith(ground, onEdge - inward)) continue;
            const Quat rotation =
                OrvaneTerrainEdgeAsset::CalcRotationFromDirection(inward, along, asset.rotationType, true);
            // A positive metersFromEdge moves the row into the area, a negative one out of it. The
            // start is lifted so that the cast below comes down from above the terrain. The noise
            // shifts the copy but not its rotation, and the border test has been made without it.
            Vec3 position = onEdge + inward * asset.metersFromEdge + kUp * OrvaneRenderedTerrain::MAX_ALTITUDE;
            if (asset.placementNoiseMeters > 0) position += rng_.GetInsideGroundCircle(asset.placementNoiseMeters, 0);

            const auto hit = BoxCast({position, bounds.Extents() * 0.5f}, kDown);
            // The first thing hit decides: if something on another layer covers the ground here,
            // the slot stays empty. A height that is not a number would otherwise end up in the
            // position of the copy.
            if (!hit || !ground.Contains(hit->Object().Layer()) || std::isnan(hit->point.y)) continue;
            // The box may touch with any of its corners: only the height is taken, so that the row stays straight.
            PlaceScaledCopy(asset, FromXZ(XZ(position), hit->point.y), rotation, group, rng_);
            ++placed;
        }
        return placed;
    }

private:
    /// Whether the point, just outside the area, is on such ground, and not on more of the same subtype.
    bool IsBorderWith(LayerMask ground, Vec3 outside) const {
        // Asks the area's own layer first, so that an object on another layer above a neighbour
        // can't hide it. Two touching areas of one subtype thus get no row along the side they
        // share.
        if (const auto hit = TopmostAt(outside, ownLayer_)) {
            const auto* neighbour = hit->Object().GetComponentInParent<OrvaneRenderedTerrain>();
            const OrvaneFeature* feature = neighbour ? neighbour->GetFeatureData() : nullptr;
            if (feature && feature->TerrainSubtypeName == ownSubtype_) return false;
        }
        // Now all layers count, and whatever lies on top has to be on the wanted ground. Where
        // nothing is hit at all there is no border either.
        const auto top = TopmostAt(outside);
        return top && ground.Contains(top->Object().Layer());
    }

    GeoRenderer& renderer_;
    SimpleRNG& rng_;
    const std::string& ownSubtype_;
    LayerMask ownLayer_;
    SceneObject& container_;
};

}  // namespace

Routine GeoRenderer::PlaceAllTerrainEdgeAssets(OrvaneProject& project) {
    return DecorateEveryTile("Placing terrain edging decoration...", &GeoRenderer::PlaceTerrainEdgeAssetsForTile,
                             project);
}

Routine GeoRenderer::PlaceTerrainEdgeAssetsForTile(Ref<OrvaneRenderedTile> tile, OrvaneProject& project) {
    const OrvaneTheme& theme = *project.OrvaneThemeObject;
    // Collected before the transport pass, which may take several frames. Each target list is then
    // moved into its own pass, whose coroutine frame keeps it alive.
    std::vector<TileAreas> kinds = AreasToDecorate(*tile, theme, AreaDecoration::Edging);
    if (AnyStyleHas<OrvaneStyle_TransNetwork>(theme.TransportToRender, &OrvaneStyle_TransNetwork::TransportEdging))
        co_await RunPass(PlaceTransportNetworkEdgeAssets(tile, *theme.RoadTerrain));
    for (TileAreas& areas : kinds)
        co_await RunPass(PlaceEdgeAssetsOnTerrain(std::move(areas.targets), *areas.terrainType, areas.layer));
}

Routine GeoRenderer::PlaceEdgeAssetsOnTerrain(TerrainTargets terrainTargets, OrvaneTerrainType& terrainObjects,
                                              int onTerrainLayer) {
    terrainObjects.placedEdgeAssetCount = 0;
    for (const auto& [area, feature] : terrainTargets) {
        const OrvaneTerrainSubtype* subtype = feature ? feature->TerrainSubtype.get() : nullptr;
        // The subtype may be null here but is dereferenced further down, so this relies on
        // StyleOrWarn giving no style for a null subtype.
        const OrvaneStyle* style = StyleOrWarn(subtype);
        if (!style || style->TerrainEdging.empty()) continue;
        if (area && area->polygon.Verts().size() > 2)
            PositionAssetsOnTerrainEdges(*area, *subtype, *style, onTerrainLayer);
        else
            LogWarning(
                "Warning: A terrain polygon in {} we are attempting to edge has no shape or mesh data.'{}' is null, so "
                "skipping.",
                LayerName(onTerrainLayer), subtype->SubtypeName);
    }
    co_await NextFrame();
}

void GeoRenderer::PositionAssetsOnTerrainEdges(OrvaneRenderedTerrainPolygon& terrainType,
                                               const OrvaneTerrainSubtype& terrainSubType, const OrvaneStyle& mStyle,
                                               int onTerrainLayer) {
    // Has to come before the edger is made, as its constructor would leave an empty container on
    // the area.
    if (mStyle.TerrainEdging.empty()) return;
    // The same seed gives an area the same rows each time. All edges and assets draw from this one
    // generator in turn, so a change in their order, or one more asset, alters what comes after
    // it.
    rnd_.SetSeed(terrainType.seedValue);
    AreaEdger edger(*this, rnd_, terrainType, onTerrainLayer);
    for (const Polygon::Loop& outline : OutlinesOf(terrainType)) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            // Runs from the next corner back to this one, since PlaceRow wants the area on the
            // left. For corners 0 to 3 the edges are 1 to 0, 2 to 1, 3 to 2 and, through the
            // modulo, 0 to 3.
            const PairVector3 backwards(outline[(i + 1) % outline.size()], outline[i]);
            for (const OrvaneTerrainEdgeAsset& asset : mStyle.TerrainEdging)
                if (asset.Include && HasTemplate(asset.templateObject, mStyle, terrainSubType))
                    terrainSubType.ParentTerrainType->placedEdgeAssetCount += edger.PlaceRow(asset, backwards);
        }
    }
}

}  // namespace orvane::engine
