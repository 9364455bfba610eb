#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/transport/graph/arc.h"
#include "engine/transport/graph/box_grid.h"
#include "platform/world/event.h"

namespace orvane::engine {

/// How `InsertSpacedNodes` cuts an arc.
struct ArcCut {
    float spacing = 0;
    /// 0 for as many as fit. One cut never makes more than 1000.
    int maxNodes = 0;
    /// The end to measure from; null for the left node.
    Node* startNode = nullptr;
};

/// What a walk along a bridge or tunnel has reached.
struct GroundWalk {
    std::vector<Node*> visited;
    /// False when the walk ran into a dead end.
    bool grounded = true;
};

/// The road graph of one tile. Its nodes and arcs stay where they are for as long as it lives.
class DirectedGeoGraph3D : public Tracked {
public:
    static constexpr float HARD_MINIMUM_ANGLE_THRESHOLD = 15;  ///< Degrees.
    static constexpr float HARD_MAXIMUM_ANGLE_THRESHOLD = 90;  ///< Degrees.
    static constexpr float DISTANCE_BETWEEN_BRIDGE_NODES = 3;  ///< Metres.
    static constexpr float NODE_DUPLICATE_DISTANCE = 0.03f;    ///< Metres.

    DirectedGeoGraph3D();
    DirectedGeoGraph3D(const DirectedGeoGraph3D&) = delete;
    DirectedGeoGraph3D& operator=(const DirectedGeoGraph3D&) = delete;
    virtual ~DirectedGeoGraph3D() = default;

    /// In the order added.
    const std::vector<Node*>& Nodes() const { return nodes_; }
    const std::vector<Arc*>& Arcs() const { return arcs_; }

    // Building.

    /// These two make what the graph owns but does not list until an arc is added.
    Node& NewNode(Vec3 position);
    Arc& NewArc(Node& left, Node& right);

    /// Cuts a bridge or tunnel into pieces, merges the ends into the nodes nearby, lifts the arc out of sharp corners,
    /// and drops it when it has no length or is there already.
    void AddArc_LAYER_ADJUST(Arc& arc);
    void AddArc(Arc& arc) { AddArc_LAYER_ADJUST(arc); }

    /// Cuts pieces off the arc, which keeps the last one. With `pieces`, the arc and the new arcs are appended there
    /// in place of joining the graph. False when the arc is too short to cut.
    bool InsertSpacedNodes(Arc& arc, const ArcCut& cut, std::vector<Arc*>* pieces = nullptr);
    /// The newest listed node that is nearer than `distance` and not equal to `ignore`, or null.
    Node* FindClose(const Node& node, float distance, const Node* ignore = nullptr) const;
    static void RecalculateArcLength(Arc& arc);
    /// The first arc of the same mesh at `node` that leaves it too close to `arc` to share a corner, or null.
    static const Arc* CreatesSmallAngle(const Arc& arc, const Node& node);

    // Heights.

    void FinalizeGraph(const GroundSurface& ground);
    void CullEmptyNodes();
    void SplitNodesForBridgesAndTunnels();
    /// An arc of a bridge or tunnel that only passes the other roads at the node, or null.
    static const Arc* NodeNeedsSplitting(const Node& node);
    void SplitNodeForSimilarArcs(Node& node, const Arc& arc);
    static bool ArcsAreSimilar(const Arc& a, const Arc& b);
    void SetYHeights(const GroundSurface& ground);
    /// Tries the failed walks again, across tile borders. Every tile must be final by then.
    void AttemptCompleteFailedNodes(const GroundSurface& ground);

    /// Walks the bridges and tunnels that leave `start`, lowering each node's distance to the ground on the way.
    static GroundWalk SetDistToGroundedNodeRecursive(Node& start, float cumulativeDistance, bool overTiles);
    static float SinElevation(float distanceToNearestGroundedNode, float maxValue, float rampLength);

    // Neighbours.

    struct Border {
        bool onBorder = false;
        /// Null when the tile beyond is not loaded.
        DirectedGeoGraph3D* neighbour = nullptr;
    };
    virtual Border NodeOnBorder(const Node& /*node*/) const { return {}; }
    /// The arcs of the border nodes at the position.
    virtual std::vector<Arc*> TryGetCloseArcs(Vec3 /*position*/, bool /*ignoreY*/) { return {}; }
    /// The arcs beyond a border where the two tiles' data put a road's ends too far apart to count as one point.
    virtual std::vector<Arc*> ArcsAcrossGap(const Node& /*node*/) const { return {}; }

    bool NetworkUnloaded() const { return unloaded_; }
    void NotifyNetworkUnload();

    std::string ToString() const;

    /// Raised when the graph's tile is destroyed.
    Event<> NetworkUnloadE;
    /// Nodes whose heights have changed since the roads were last drawn.
    std::vector<Node*> movedNodes;
    /// Grounded nodes whose bridge or tunnel has not been followed to all its ends.
    std::vector<Node*> failedGroundedNodes;

private:
    void ListNode(Node& node);
    /// Points `end` at the node nearby, or lists it. True when it was new.
    bool MergeEnd(Node*& end);
    void AddPiece(Arc& arc);

    std::deque<Node> nodeStore_;
    std::deque<Arc> arcStore_;
    std::vector<Node*> nodes_;
    std::vector<Arc*> arcs_;
    /// Positions in `nodes_`.
    BoxGrid nodeGrid_;
    bool unloaded_ = false;
};

}  // namespace orvane::engine
