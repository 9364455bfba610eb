/*
 * Builds a tile's road graph out of single arcs. An arc enters through `AddArc_LAYER_ADJUST`,
 * which cuts bridges and tunnels up and hands each piece to `AddPiece`, where its ends are merged,
 * its layer is raised and both end nodes register it. The two deques own whatever was made, and
 * since they only grow at the back, pointers to nodes and arcs stay valid. `nodes_` and `arcs_`
 * list only what has joined the graph, so a merged-away node or dropped arc stays in its store
 * unlisted.
 */
#include "engine/transport/graph/directed_geo_graph_3d.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/transport/ground/plan_geometry.h"

namespace orvane::engine {
namespace {

constexpr float kNodeGridMetres = 2;
constexpr int kMostNodesOfOneCut = 1000;
constexpr int kMostLiftsOfOneArc = 100;

// Both ends draw on one budget of 100 lifts, so the loops end even if a sharp corner remains on
// each layer tried.
void LiftOutOfSharpCorners(Arc& arc) {
    int liftsLeft = kMostLiftsOfOneArc;
    for (const Node* end : {arc.LeftNode, arc.RightNode})
        for (; liftsLeft > 0 && DirectedGeoGraph3D::CreatesSmallAngle(arc, *end); --liftsLeft)
            arc.SetMeshLayer(arc.MeshLayer() + 1);
}

}  // namespace

DirectedGeoGraph3D::DirectedGeoGraph3D() : nodeGrid_(kNodeGridMetres) {}

Node& DirectedGeoGraph3D::NewNode(Vec3 position) {
    return nodeStore_.emplace_back(*this, position, static_cast<int>(nodeStore_.size()));
}

Arc& DirectedGeoGraph3D::NewArc(Node& left, Node& right) {
    return arcStore_.emplace_back(left, right);
}

// The grid numbers items in the order added, so both lists must grow together for a grid number to
// be an index into `nodes_`.
void DirectedGeoGraph3D::ListNode(Node& node) {
    nodes_.push_back(&node);
    nodeGrid_.Add(SquareAround(XZ(node.WorldPos), 0));
}

void DirectedGeoGraph3D::AddArc_LAYER_ADJUST(Arc& arc) {
    if (!arc.IsBridge() && !arc.IsTunnel()) {
        AddPiece(arc);
        return;
    }
    std::vector<Arc*> pieces;
    InsertSpacedNodes(arc, {.spacing = DISTANCE_BETWEEN_BRIDGE_NODES}, &pieces);
    for (Arc* piece : pieces) AddPiece(*piece);
}

void DirectedGeoGraph3D::AddPiece(Arc& arc) {
    // Both ends are merged before either result is tested, since a short circuit would leave the
    // right end unlisted. A node shared by two pieces is listed by the first and finds itself for
    // the second.
    const bool leftIsNew = MergeEnd(arc.LeftNode);
    const bool rightIsNew = MergeEnd(arc.RightNode);
    // A piece shorter than the merge distance collapses here. Its node may already be listed
    // without arcs, which `CullEmptyNodes` clears up.
    if (arc.LeftNode == arc.RightNode) return;
    if (leftIsNew || rightIsNew) RecalculateArcLength(arc);

    LiftOutOfSharpCorners(arc);
    if (arc.LeftNode->RegisterArc(arc) && arc.RightNode->RegisterArc(arc)) arcs_.push_back(&arc);
}

bool DirectedGeoGraph3D::MergeEnd(Node*& end) {
    Node* existing = FindClose(*end, NODE_DUPLICATE_DISTANCE);
    if (existing)
        end = existing;
    else
        ListNode(*end);
    return !existing;
}

// Each round puts a node one spacing further on, gives the stretch behind it to a new arc and
// moves the start of `arc` up to it. With a spacing of 3, a 10 m arc has room for 2.33 nodes, so
// nodes go in at 3 m and 6 m and `arc` keeps the last 4 m.
bool DirectedGeoGraph3D::InsertSpacedNodes(Arc& arc, const ArcCut& cut, std::vector<Arc*>* pieces) {
    if (pieces) pieces->push_back(&arc);
    Node*& start = cut.startNode == arc.RightNode ? arc.RightNode : arc.LeftNode;
    // Copied before the loop moves `start`; measuring each node from the origin also keeps
    // rounding errors from adding up.
    const Vec3 origin = start->WorldPos;
    const Vec3 span = arc.GetSiblingNodeOf(*start).WorldPos - origin;

    // What is left over is never shorter than one spacing.
    const int limit = cut.maxNodes > 0 ? std::min(cut.maxNodes, kMostNodesOfOneCut) : kMostNodesOfOneCut;
    const float room = cut.spacing > 0 ? glm::length(span) / cut.spacing - 1 : 0;
    int made = 0;
    for (; made < limit && static_cast<float>(made + 1) <= room; ++made) {
        Node& previous = *start;
        Node& node = NewNode(origin + Normalized(span) * (cut.spacing * static_cast<float>(made + 1)));
        previous.DeRegisterArc(arc);
        start = &node;

        Arc& piece = NewArc(previous, node);
        piece.SetRoadInfo(arc.RoadInfo());
        piece.ArcWidth = arc.ArcWidth;
        RecalculateArcLength(piece);
        // Registration waits for `AddPiece`, because the ends may still be swapped for nodes
        // nearby.
        if (pieces) {
            pieces->push_back(&piece);
            continue;
        }
        ListNode(node);
        node.RegisterArc(arc);
        node.RegisterArc(piece);
        previous.RegisterArc(piece);
        arcs_.push_back(&piece);
    }
    RecalculateArcLength(arc);
    return made > 0;
}

Node* DirectedGeoGraph3D::FindClose(const Node& node, float distance, const Node* ignore) const {
    const std::vector<int> near = nodeGrid_.Near(SquareAround(XZ(node.WorldPos), distance));
    // The grid answers in ascending order, so going backwards meets the newest node first. It
    // looks only at the ground plane, so the full distance is tested below.
    for (auto index = near.rbegin(); index != near.rend(); ++index) {
        Node* candidate = nodes_[*index];
        if (ignore && candidate->Equals(*ignore)) continue;
        if (candidate->SqrdDistanceTo(node) < distance * distance) return candidate;
    }
    return nullptr;
}

void DirectedGeoGraph3D::RecalculateArcLength(Arc& arc) {
    arc.ArcLength = glm::distance(arc.LeftNode->WorldPos, arc.RightNode->WorldPos);
}

const Arc* DirectedGeoGraph3D::CreatesSmallAngle(const Arc& arc, const Node& node) {
    for (const Arc* other : node.referencingArcs) {
        if (other->MeshIdentifier() != arc.MeshIdentifier() || other->Equals(arc)) continue;
        // Below this angle the inner edges would meet beyond the end of the shorter arc.
        const float shorter = std::min(arc.ArcLength, other->ArcLength);
        // With a width of 6 m and a shorter arc of 20 m this gives 2 * atan(6 / 40), about 17
        // degrees. At 100 m it would be 3.4 and is raised to 15.
        const float threshold = std::clamp(2 * kRadToDeg * std::atan2(other->ArcWidth, 2 * shorter),
                                           HARD_MINIMUM_ANGLE_THRESHOLD, HARD_MAXIMUM_ANGLE_THRESHOLD);
        if (Angle(arc.Leaving(node), other->Leaving(node)) < threshold) return other;
    }
    return nullptr;
}

void DirectedGeoGraph3D::NotifyNetworkUnload() {
    // Set before the event, so that listeners already see the network as unloaded.
    unloaded_ = true;
    NetworkUnloadE.Raise();
}

std::string DirectedGeoGraph3D::ToString() const {
    if (arcs_.empty()) return "DirectedGeoGraph3D: Empty.";
    std::string lines;
    for (const Arc* arc : arcs_) lines += arc->ToString() + '\n';
    return fmt::format("[DirectedGeoGraph3D: (Nodes({}), Arcs({})) : {}]", nodes_.size(), arcs_.size(), lines);
}

}  // namespace orvane::engine
