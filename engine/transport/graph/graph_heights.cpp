/// Finalising a road graph: bridges and tunnels get nodes of their own, and rise or sink on ramps.
#include <algorithm>
#include <limits>
#include <unordered_set>

#include "engine/core/orvane.h"
#include "engine/core/theme/style.h"
#include "engine/core/theme/theme.h"
#include "engine/mapdata/features/orvane_transport_feature.h"
#include "engine/transport/graph/directed_geo_graph_3d.h"
#include "engine/transport/ground/ground_surface.h"
#include "platform/math/scalar.h"

namespace orvane::engine {
namespace {

constexpr float kDefaultRampMetres = 10;

// Falls back to the default when the arc has no subtype or its style is of another class.
float RampLengthOf(const Arc& arc) {
    const OrvaneTerrainSubtype* subtype = arc.TerrainSubtype();
    const auto* style = subtype ? subtype->StyleAs<OrvaneStyle_TransNetwork>() : nullptr;
    return style ? style->BridgeRampLength : kDefaultRampMetres;
}

// A node where a bridge or tunnel meets an ordinary road is neither kind, so it stays on the
// ground and walks can start from it. A node without arcs would pass as a bridge, which is why
// empty nodes are culled first. The huge distance given to unreached nodes reads as a finished
// climb in `SinElevation`, and a later walk replaces it with its own shorter one.
void ClassifyNode(Node& node) {
    const std::vector<Arc*>& arcs = node.referencingArcs;
    node.isBridge = std::ranges::all_of(arcs, &Arc::IsBridge);
    node.isTunnel = !node.isBridge && std::ranges::all_of(arcs, &Arc::IsTunnel);
    node.isConnectedToElevatedNode =
        std::ranges::any_of(arcs, &Arc::IsBridge) || std::ranges::any_of(arcs, &Arc::IsTunnel);
    // What no walk reaches stands at its full height.
    if (node.IsOffGround() && node.distanceToNearestGroundedNode < 0)
        node.distanceToNearestGroundedNode = std::numeric_limits<float>::max();
}

/// Walks from a grounded node. A stretch that is grounded at every end learns how long its ramps can be.
GroundWalk MeasureStretch(Node& start, bool overTiles) {
    GroundWalk walk = DirectedGeoGraph3D::SetDistToGroundedNodeRecursive(start, 0, overTiles);
    // After a dead end the farthest distance is not known, so the maximum is left alone and
    // `RampElevation` uses the full ramp while it is still -1.
    if (!walk.grounded) return walk;
    float farthest = 0;
    // Later walks correct this. On a 30 m bridge with nodes every 3 m, the walk from one end finds
    // 27. The walk from the other end lowers the distances beyond the middle and leaves 15.
    for (const Node* node : walk.visited) farthest = std::max(farthest, node->distanceToNearestGroundedNode);
    for (Node* node : walk.visited) node->maxDistanceToNearestGroundedNode = farthest;
    return walk;
}

}  // namespace

// The order matters: classification needs nodes that have arcs, and a bridge still sharing a node
// with the road it crosses would be grounded there.
void DirectedGeoGraph3D::FinalizeGraph(const GroundSurface& ground) {
    CullEmptyNodes();
    SplitNodesForBridgesAndTunnels();
    SetYHeights(ground);
}

void DirectedGeoGraph3D::CullEmptyNodes() {
    if (std::erase_if(nodes_, [](const Node* node) { return node->referencingArcs.empty(); }) == 0) return;
    nodeGrid_.Clear();
    // Removal shifts the positions that the grid stores, so the grid is filled again from an
    // emptied `nodes_`.
    for (Node* node : std::exchange(nodes_, {})) ListNode(*node);
}

// One node can carry several bridges, hence the inner loop. It ends because each split moves at
// least two arcs away, and the clone holds only similar arcs and needs no split itself.
void DirectedGeoGraph3D::SplitNodesForBridgesAndTunnels() {
    // By index, since splitting appends nodes.
    for (std::size_t i = 0; i < nodes_.size(); ++i)  // NOLINT(modernize-loop-convert)
        while (const Arc* arc = NodeNeedsSplitting(*nodes_[i])) SplitNodeForSimilarArcs(*nodes_[i], *arc);
}

const Arc* DirectedGeoGraph3D::NodeNeedsSplitting(const Node& node) {
    const std::vector<Arc*>& arcs = node.referencingArcs;
    for (auto first = arcs.begin(); first != arcs.end(); ++first) {
        if (!(*first)->IsBridge() && !(*first)->IsTunnel()) continue;
        const auto isSimilar = [&](const Arc* arc) { return ArcsAreSimilar(*arc, **first); };
        const auto second = std::find_if(std::next(first), arcs.end(), isSimilar);
        // Two bridge arcs of one subtype among other roads are passing through and get split off.
        // A lone bridge arc that meets a road has no partner, so the node stays whole and grounds
        // the bridge. If all arcs are similar there is nothing to pass.
        if (second != arcs.end()) return std::ranges::all_of(arcs, isSimilar) ? nullptr : *second;
    }
    return nullptr;
}

void DirectedGeoGraph3D::SplitNodeForSimilarArcs(Node& node, const Arc& arc) {
    Node& clone = node.Clone();
    // The clone stands at the same position, so only the layer makes `Equals` tell the two apart.
    clone.layer = 1;
    ListNode(clone);
    const auto isSimilar = [&](const Arc* other) { return ArcsAreSimilar(*other, arc); };
    for (Arc* other : node.referencingArcs) {
        if (!isSimilar(other)) continue;
        (other->LeftNode == &node ? other->LeftNode : other->RightNode) = &clone;
        clone.RegisterArc(*other);
    }
    // Erased after the loop, which is still iterating over this list.
    std::erase_if(node.referencingArcs, isSimilar);
}

bool DirectedGeoGraph3D::ArcsAreSimilar(const Arc& a, const Arc& b) {
    return a.RoadInfo() && b.RoadInfo() && a.RoadInfo()->TerrainSubtypeName == b.RoadInfo()->TerrainSubtypeName;
}

// Three separate passes: a walk reads whether its neighbours are off the ground, so all nodes are
// classified first, and a later walk can still shorten distances, so heights come last.
void DirectedGeoGraph3D::SetYHeights(const GroundSurface& ground) {
    for (Node* node : nodes_) {
        node->WorldPos.y = 0;
        ClassifyNode(*node);
    }
    for (Node* node : nodes_) {
        if (node->IsOffGround() || !node->isConnectedToElevatedNode) continue;
        if (!MeasureStretch(*node, false).grounded) failedGroundedNodes.push_back(node);
    }
    for (Node* node : nodes_) node->SetHeight(ground);
}

void DirectedGeoGraph3D::AttemptCompleteFailedNodes(const GroundSurface& ground) {
    std::vector<Node*> touched;
    // The list is taken out first, so that walks failing again are collected in a fresh one. The
    // nodes reached may belong to other tiles.
    for (Node* start : std::exchange(failedGroundedNodes, {})) {
        const GroundWalk walk = MeasureStretch(*start, true);
        if (!walk.grounded) failedGroundedNodes.push_back(start);
        touched.insert(touched.end(), walk.visited.begin(), walk.visited.end());
    }
    for (Node* node : touched) node->SetHeight(ground);
}

GroundWalk DirectedGeoGraph3D::SetDistToGroundedNodeRecursive(Node& start, float cumulativeDistance, bool overTiles) {
    // Depth first, on a stack of its own: a long viaduct has thousands of nodes.
    struct Visit {
        const Node* node;
        float distance;
        std::vector<Arc*> arcs;
        std::size_t nextArc = 0;
    };
    std::vector<Visit> stack;
    std::unordered_set<const Node*> seen;
    GroundWalk walk;
    const auto enter = [&](const Node& node, float distance) {
        stack.push_back({&node, distance, overTiles ? node.AllArcsFromXZ() : node.referencingArcs});
        // A single arc is the one the walk came in by, so the bridge or tunnel ends here without
        // reaching the ground.
        if (stack.back().arcs.size() == 1) walk.grounded = false;
    };

    enter(start, cumulativeDistance);
    while (!stack.empty()) {
        Visit& visit = stack.back();
        if (visit.nextArc == visit.arcs.size()) {
            stack.pop_back();
            continue;
        }
        const Arc& arc = *visit.arcs[visit.nextArc++];
        // Seen from above, because the two tiles of a border may not agree on its height yet.
        const auto away = [&](const Node* end) { return SqrLength(XZ(end->WorldPos - visit.node->WorldPos)); };
        // Across a border the arc may hang on the other tile's own node at this point. The closer
        // end is that twin, and it gets the same distance.
        Node& nearEnd = away(arc.LeftNode) < away(arc.RightNode) ? *arc.LeftNode : *arc.RightNode;
        const Node& farEnd = arc.GetSiblingNodeOf(nearEnd);

        if (seen.insert(&nearEnd).second) walk.visited.push_back(&nearEnd);
        float& known = nearEnd.distanceToNearestGroundedNode;
        if (known < 0 || visit.distance < known) known = visit.distance;
        // A grounded far end stops the walk and is not written to. `enter` can move the stack's
        // storage, so `visit` must not be used after this call.
        if (farEnd.IsOffGround() && !seen.contains(&farEnd)) enter(farEnd, visit.distance + arc.ArcLength);
    }
    return walk;
}

// Half a sine wave, level at both ends. With a ramp of 10 and a maximum of 6 it gives 0 at 0 m,
// about 0.88 at 2.5 m, 3 at 5 m, and 6 from 10 m on.
float DirectedGeoGraph3D::SinElevation(float distanceToNearestGroundedNode, float maxValue, float rampLength) {
    const float climbed = std::min(distanceToNearestGroundedNode / rampLength, 1.0f);
    return (std::sin(climbed * kPi - kPi / 2) + 1) * 0.5f * maxValue;
}

float Node::RampElevation() const {
    if (!IsOffGround() || referencingArcs.empty()) return 0;
    const OrvaneTerrainSettings_Road& roads = *Orvane::Instance().TerrainTheme->RoadTerrain;
    const float fullHeight = isBridge ? roads.bridgeElevationDefault : -roads.tunnelDepthDefault;
    const float fullRamp = RampLengthOf(*referencingArcs.front());
    // Also keeps the divisions below from dividing by zero.
    if (fullRamp <= 0) return fullHeight;

    // A short bridge keeps the slope and so peaks lower.
    const float ramp =
        maxDistanceToNearestGroundedNode > 0 ? std::min(maxDistanceToNearestGroundedNode, fullRamp) : fullRamp;
    // With a full ramp of 10 m and a farthest node at 6 m, the ramp is 6 m long and peaks at 0.6
    // of the full height.
    return DirectedGeoGraph3D::SinElevation(distanceToNearestGroundedNode, ramp / fullRamp * fullHeight, ramp);
}

void Node::SetHeight(const GroundSurface& ground) {
    // The old values are swapped out for comparison, so an unchanged node causes no redraw.
    const float oldRamp = std::exchange(WorldPos.y, RampElevation());
    const float oldGround = std::exchange(groundHeight, ground.HeightAt(XZ(WorldPos)));
    if (!Approximately(oldRamp, WorldPos.y) || !Approximately(oldGround, groundHeight))
        network->movedNodes.push_back(this);
}

}  // namespace orvane::engine
