/*
 * Keeps the list of arcs at a node and fetches the arcs that meet it from the neighbouring tile.
 * Arcs are compared with `Equals` and not by address, so an equal arc built separately is refused
 * on registering and can stand in for the listed one on removal.
 */
#include "engine/transport/graph/node.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/transport/graph/directed_geo_graph_3d.h"

namespace orvane::engine {
namespace {

auto FindEqualArc(const std::vector<Arc*>& arcs, const Arc& arc) {
    return std::find_if(arcs.begin(), arcs.end(), [&](const Arc* listed) { return listed->Equals(arc); });
}

}  // namespace

bool Node::RegisterArc(Arc& arc) {
    if (FindEqualArc(referencingArcs, arc) != referencingArcs.end()) return false;
    referencingArcs.push_back(&arc);
    return true;
}

bool Node::DeRegisterArc(const Arc& arc) {
    const auto listed = FindEqualArc(referencingArcs, arc);
    if (listed == referencingArcs.end()) return false;
    referencingArcs.erase(listed);
    return true;
}

std::vector<Arc*> Node::GetAllRelatedArcs(bool ignoreY) const {
    std::vector<Arc*> arcs = ArcsOverBoundry(ignoreY);
    arcs.insert(arcs.begin(), referencingArcs.begin(), referencingArcs.end());
    return arcs;
}

std::vector<Arc*> Node::ArcsOverBoundry(bool ignoreY) const {
    if (knownInland_) return {};
    const DirectedGeoGraph3D::Border border = network->NodeOnBorder(*this);
    // Only the inland answer is remembered. A border node asks again each time, because the tile
    // beyond may be loaded later.
    knownInland_ = !border.onBorder;
    return border.neighbour ? border.neighbour->TryGetCloseArcs(WorldPos, ignoreY) : std::vector<Arc*>();
}

Node& Node::Clone() const {
    // The clone is not listed and has no arcs; `SplitNodeForSimilarArcs` sees to both.
    Node& clone = network->NewNode(WorldPos);
    clone.nodeID = nodeID;
    return clone;
}

std::string Node::ToString() const {
    return fmt::format("[Node: {}: WorldPos = {}; refArcs = {}]", number_, orvane::ToString(WorldPos),
                       referencingArcs.size());
}

}  // namespace orvane::engine
