/*
 * Ties a road graph to its rendered tile: it turns road points into arcs, answers neighbouring
 * tiles about shared borders, draws the roads and picks random arcs. Neighbours are served from a
 * cache of border nodes, filled on the first question and dropped by `RenderInScene`. Random picks
 * use an index by feature kind that is built once, so arcs added later are missing until
 * `IndexRoadsByFeatureKind` runs again.
 */
#include "engine/transport/graph/orvane_transport_network.h"

#include <set>

#include "engine/core/orvane.h"
#include "engine/mapdata/features/orvane_transport_feature.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "engine/scene/geo_renderer.h"
#include "engine/scene/tiles/rendered_tile.h"
#include "platform/world/application.h"

namespace orvane::engine {
namespace {

/// Square metres: two tiles round the point where a road crosses their border a little differently.
constexpr float kBorderMatchSqrDistance = 0.15f;
/// Tiles are simplified one by one, which can leave the two ends of a road this far apart.
constexpr float kWidestBorderGapMetres = 1;

/// A road given in degrees was cut at the true border, which in a large area far from the equator is off the tile's
/// edge.
float BorderReachOfDegrees() {
    constexpr double kRoundingMeters = 0.05;
    const double drift = Orvane::Instance().Project().Geofence->tileRange->RowDriftMeters();
    // A drift of 0.3 m gives a reach of 0.35 m, while one of 0.02 m still gets the usual 0.15 m.
    return std::max(OrvaneTransportNetwork::edgeThreshold, static_cast<float>(drift + kRoundingMeters));
}

// A seed in the options makes the picks repeatable; otherwise the clock supplies one.
std::int32_t ArcDrawSeed() {
    return static_cast<std::int32_t>(App().Options().seed.value_or(static_cast<std::uint32_t>(RealSeconds())));
}

}  // namespace

OrvaneTransportNetwork::OrvaneTransportNetwork(OrvaneRenderedTile& tile) : tile_(tile), rng_(ArcDrawSeed()) {}

int OrvaneTransportNetwork::AddArcs(std::span<const Vec3> points, const std::shared_ptr<OrvaneTransportFeature>& road) {
    if (points.size() < 2) return 0;
    // The wider reach then holds for the whole network, including roads added earlier.
    if (road->srsType == GenericGeoLocation::SrsType::LatLng) borderReach_ = BorderReachOfDegrees();
    const float width = Orvane::Instance().geoRenderer->DerriveRoadWidth(*road->TerrainSubtype);
    for (std::size_t i = 1; i < points.size(); ++i) {
        // A pair with a NaN or infinite coordinate is skipped, but the returned count still
        // includes it.
        if (!IsFinite(points[i] - points[i - 1])) continue;
        // Inner points are made twice, once for each pair they belong to, and merging in
        // `AddPiece` joins them again.
        Arc& arc = NewArc(NewNode(points[i - 1]), NewNode(points[i]));
        arc.LeftNode->nodeID = road->StartNodeID;
        arc.RightNode->nodeID = road->EndNodeID;
        arc.SetRoadInfo(road);
        arc.ArcWidth = width;
        // Needed before adding, because the corner test reads the length and `AddPiece` measures
        // again only when an end is new.
        RecalculateArcLength(arc);
        AddArc_LAYER_ADJUST(arc);
    }
    return static_cast<int>(points.size()) - 1;
}

DirectedGeoGraph3D::Border OrvaneTransportNetwork::NodeOnBorder(const Node& node) const {
    const auto contact = tile_ ? tile_->PointOnEdge(node.WorldPos, borderReach_) : std::nullopt;
    if (!contact) return {};
    return {true, contact->neighbourTile ? contact->neighbourTile->transportNetwork.get() : nullptr};
}

void OrvaneTransportNetwork::FillEdgeNodeCache() {
    // Created even if no node is on the border, so that an empty result counts as filled and is
    // not searched for again.
    edgeNodeCache_.emplace();
    for (Node* node : Nodes())
        if (NodeOnBorder(*node).onBorder) edgeNodeCache_->push_back(node);
}

std::vector<Arc*> OrvaneTransportNetwork::TryGetCloseArcs(Vec3 position, bool ignoreY) {
    if (NetworkUnloaded()) return {};
    if (!edgeNodeCache_) FillEdgeNodeCache();

    std::vector<Arc*> arcs;
    for (const Node* node : *edgeNodeCache_) {
        const Vec3 apart = node->WorldPos - position;
        // The limit is a squared distance, so nodes match up to about 0.39 m apart: 0.3 m gives
        // 0.09 and passes, 0.4 m gives 0.16 and fails.
        if ((ignoreY ? SqrLength(XZ(apart)) : SqrLength(apart)) >= kBorderMatchSqrDistance) continue;
        // With heights compared, the first match is enough. Seen from above, a bridge node and a
        // road node can share the spot, so the arcs of all matches are gathered.
        if (!ignoreY) return node->referencingArcs;
        arcs.insert(arcs.end(), node->referencingArcs.begin(), node->referencingArcs.end());
    }
    return arcs;
}

std::vector<Arc*> OrvaneTransportNetwork::ArcsAcrossGap(const Node& node) const {
    const auto contact = tile_ ? tile_->PointOnEdge(node.WorldPos, kWidestBorderGapMetres) : std::nullopt;
    if (!contact || !contact->neighbourTile) return {};
    // Searches all listed nodes of the neighbour, not just its border nodes, and takes the newest
    // within a metre.
    const Node* beyond = contact->neighbourTile->transportNetwork->FindClose(node, kWidestBorderGapMetres);
    return beyond ? beyond->referencingArcs : std::vector<Arc*>();
}

void OrvaneTransportNetwork::Draw(GroundSurface& ground) {
    if (alreadyDrawn_)
        ReDrawMovedRoads(ground);
    else
        RenderInScene(ground);
}

void OrvaneTransportNetwork::RenderInScene(GroundSurface& ground) {
    tile_->ClearRealRoads();
    // The node list may have changed since the cache was filled, so the next question fills it
    // anew.
    edgeNodeCache_.reset();
    // Everything is about to be drawn, so earlier moves need no redraw of their own.
    movedNodes.clear();
    Orvane::Instance().geoRenderer->RenderRoad(*tile_, ground);
    alreadyDrawn_ = true;
}

void OrvaneTransportNetwork::ReDrawMovedRoads(GroundSurface& ground) {
    if (movedNodes.empty()) return;
    // Roads are redrawn by whole mesh, and the set names each mesh once however many of its nodes
    // moved.
    std::set<std::string> meshIdentifiers;
    for (const Node* node : std::exchange(movedNodes, {}))
        for (const Arc* arc : node->referencingArcs) meshIdentifiers.insert(arc->MeshIdentifier());
    Orvane::Instance().geoRenderer->RenderRoad(*tile_, ground, &meshIdentifiers);
}

void OrvaneTransportNetwork::EnsureRoadsIndexed() {
    if (!roadsIndexed_) IndexRoadsByFeatureKind();
}

void OrvaneTransportNetwork::IndexRoadsByFeatureKind() {
    roadsByFeatureKind.clear();
    for (Arc* arc : Arcs())
        if (arc->RoadInfo() && !arc->RoadInfo()->FeatureKind.empty())
            roadsByFeatureKind[arc->RoadInfo()->FeatureKind].push_back(arc);
    roadsIndexed_ = true;
}

std::optional<RouletteWheel<std::string>> OrvaneTransportNetwork::CreateRoadKindRouletteWheel(
    std::span<const RoadFeatureKind> validRoadKinds) {
    if (Arcs().empty() || validRoadKinds.empty()) return std::nullopt;
    EnsureRoadsIndexed();
    RouletteWheel<std::string> wheel;
    for (const RoadFeatureKind kind : validRoadKinds) {
        const auto arcs = roadsByFeatureKind.find(std::string(EnumName(kind)));
        // The wheel gets one pocket for each arc, so 30 arcs of one kind and 10 of another add 30
        // and 10.
        if (arcs != roadsByFeatureKind.end()) wheel.AddPockets(arcs->first, static_cast<int>(arcs->second.size()));
    }
    if (wheel.IsEmpty()) return std::nullopt;
    return wheel;
}

// Expects a wheel made by this network's `CreateRoadKindRouletteWheel`, as `at` throws for a kind
// that is not indexed. An indexed kind has at least one arc, so the range is not empty.
Arc& OrvaneTransportNetwork::GetWeightedRandomRoadArc(RouletteWheel<std::string>& wheel) {
    const std::vector<Arc*>& arcs = roadsByFeatureKind.at(wheel.SpinWheel());
    return *arcs[rng_.Range(0, static_cast<int>(arcs.size()) - 1)];
}

}  // namespace orvane::engine
