/// The edging pass's rows along both sides of roads.
#include "engine/core/orvane.h"
#include "engine/core/theme/terrain_type.h"
#include "engine/foundation/geometry/points.h"
#include "engine/mapdata/features/orvane_transport_feature.h"
#include "engine/scene/decoration/placement.h"
#include "engine/scene/tiles/rendered_tile.h"
#include "engine/transport/graph/orvane_transport_network.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

constexpr int kRoadEdgingSeed = 240878;

/// One asset's row along a list of arcs. A single running distance serves both sides and all the arcs.
class RoadsideRow {
public:
    // Keeps references to all four arguments, so they must outlive the row.
    RoadsideRow(GeoRenderer& renderer, SimpleRNG& rng, OrvaneRenderedTile& tile,
                const OrvaneTerrainEdgeAsset_TransNetwork& asset)
        : renderer_(renderer), rng_(rng), tile_(tile), asset_(asset) {}

    // An arc too short to reach the next slot only lengthens the running distance, once for both
    // sides. With a gap of 5 and 1 m since the last copy, a 3 m arc places nothing and leaves 4.
    void Follow(const Arc& arc) {
        if (sinceLastCopy_ + arc.ArcLength < gap_) {
            sinceLastCopy_ += arc.ArcLength;
            return;
        }
        const PairVector3 face = arc.CalcNodeFace(asset_.metersFromEdge, arc.LeftNode);
        if (!asset_.ignoreLeftSide) FollowSide(arc, face.p1, true);
        if (!asset_.ignoreRightSide) FollowSide(arc, face.p2, false);
    }

    int Placed() const { return placed_; }

private:
    bool IsAllowedOn(const OrvaneTransportFeature& road) const {
        return !(road.IsTunnel && asset_.ignoreTunnels) && !(road.IsBridge && asset_.ignoreBridges) &&
               !(road.IsFeatureLink && asset_.ignoreLinks);
    }

    // Walks the side in steps of the gap. With a gap of 5, a new row on a 12 m arc puts the left
    // side's slots at 0, 5 and 10, leaving 2 m. The right side goes on from there with slots at 3
    // and 8, leaving 4, so the next arc begins at 1.
    void FollowSide(const Arc& arc, Vec3 start, bool isLeftSide) {
        const OrvaneTransportFeature& road = *arc.RoadInfo();
        const Quat rotation = OrvaneTerrainEdgeAsset::CalcRotationFromDirection(
            arc.CenterToEdgeDirection, arc.ForwardDirection, asset_.rotationType, isLeftSide);
        float along = gap_ - sinceLastCopy_;
        sinceLastCopy_ = arc.ArcLength;
        while (along < arc.ArcLength) {
            Vec3 point = start + arc.ForwardDirection * along;
            if (asset_.placementNoiseMeters > 0) point += rng_.GetInsideGroundCircle(asset_.placementNoiseMeters, 0);
            // The ray tests every layer, so whatever covers the ground there blocks the slot
            // unless its own layer is among the allowed ones. A slot that stays empty still counts
            // for the spacing and has already drawn its noise.
            const auto hit = IsAllowedOn(road) ? TopmostAt(point) : std::nullopt;
            if (hit && ground_.Contains(hit->Object().Layer())) Place(road, hit->point, rotation);
            sinceLastCopy_ = arc.ArcLength - along;
            along += gap_;
        }
    }

    // Copies of one asset along one road feature share a group, because the group's name joins the
    // template's name and the feature's id. The copy's name is set last, as PlaceCopy gives it the
    // template's.
    void Place(const OrvaneTransportFeature& road, Vec3 position, Quat rotation) {
        const SceneObject& original = *asset_.templateObject;
        const std::string name = original.Name() + "_forFeature " + road.FeatureID;
        SceneObject& group = GroupFor(name, original, FurnitureOf(road.TerrainSubtypeName), renderer_);
        PlaceScaledCopy(asset_, position, rotation, group, rng_).SetName(name);
        ++placed_;
    }

    /// One that has been destroyed is made anew.
    SceneObject& FurnitureOf(const std::string& subtypeName) const {
        // The entry may outlive its object. In that case the search falls through, and the new
        // object replaces the stale entry under the same key.
        if (const auto found = tile_.transportFurnitureParents.find(subtypeName);
            found != tile_.transportFurnitureParents.end()) {
            if (found->second) return *found->second;
            LogWarning("Parent '{}' has been deleted.", subtypeName);
        }
        if (!tile_.parent_TransportNetwork)
            tile_.parent_TransportNetwork = tile_.GetSubTypeContainer("transport", "all");
        SceneObject& furniture = SceneObject::Create("Furniture", tile_.parent_TransportNetwork.Get());
        tile_.transportFurnitureParents[subtypeName] = furniture;
        return furniture;
    }

    GeoRenderer& renderer_;
    SimpleRNG& rng_;
    OrvaneRenderedTile& tile_;
    const OrvaneTerrainEdgeAsset_TransNetwork& asset_;
    LayerMask ground_ = Orvane::Instance().ConstructOrvaneLayerMask(asset_.onTerrain);
    // Must stay declared after asset_ and before sinceLastCopy_, since members are initialised in
    // order of declaration and each of these reads the one before.
    float gap_ = std::max(asset_.metersGap, kLeastGapMetres);
    // Starts at a full gap, so that the first slot lies at distance 0. It never exceeds the gap,
    // which keeps the first slot of a side from being negative.
    float sinceLastCopy_ = gap_;  ///< Metres.
    int placed_ = 0;
};

}  // namespace

Routine GeoRenderer::PlaceTransportNetworkEdgeAssets(Ref<OrvaneRenderedTile> tile, OrvaneTerrainType& terrainObjects) {
    if (!tile->transportNetwork) co_return;
    tile->transportNetwork->EnsureRoadsIndexed();
    terrainObjects.placedEdgeAssetCount = 0;
    for (const auto& [kind, arcs] : tile->transportNetwork->roadsByFeatureKind) {
        // The first arc speaks for its whole kind, so a list must not be empty and its arcs should
        // share a subtype.
        const OrvaneTerrainSubtype* subtype = arcs.front()->TerrainSubtype();
        // The cast gives null both for a missing style and for one that is not a road style. A
        // style that passes also proves that the subtype is not null.
        const auto* style = dynamic_cast<const OrvaneStyle_TransNetwork*>(StyleOrWarn(subtype));
        if (style && !style->TransportEdging.empty()) PositionTerrainEdgeAlongArc(arcs, *subtype, *style, *tile);
    }
    co_await NextFrame();
}

void GeoRenderer::PositionTerrainEdgeAlongArc(std::span<Arc* const> terrainArc,
                                              const OrvaneTerrainSubtype& terrainSubType,
                                              const OrvaneStyle_TransNetwork& tranStyle, OrvaneRenderedTile& tile) {
    // Reseeding for each list of arcs makes its draws independent of the lists handled before.
    // Assets of one style share the sequence, so a change to one can shift the noise and scales of
    // those after it.
    rnd_ = SimpleRNG(kRoadEdgingSeed);
    for (const OrvaneTerrainEdgeAsset_TransNetwork& asset : tranStyle.TransportEdging) {
        if (!asset.Include || !HasTemplate(asset.templateObject, tranStyle, terrainSubType)) continue;
        RoadsideRow row(*this, rnd_, tile, asset);
        for (const Arc* arc : terrainArc) row.Follow(*arc);
        if (terrainSubType.ParentTerrainType) terrainSubType.ParentTerrainType->placedEdgeAssetCount += row.Placed();
    }
}

}  // namespace orvane::engine
