#pragma once

#include <string>
#include <vector>

#include "platform/math/vector.h"

namespace orvane::engine {

class Arc;
class DirectedGeoGraph3D;
class GroundSurface;

/// A point of a road graph. The graph makes it (`NewNode`) and owns it.
class Node {
public:
    Node(DirectedGeoGraph3D& graph, Vec3 worldPos, int number) : WorldPos(worldPos), network(&graph), number_(number) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// False when an equal arc is listed already.
    bool RegisterArc(Arc& arc);
    bool DeRegisterArc(const Arc& arc);

    /// The node's own arcs, then those of the neighbouring tile at this point.
    std::vector<Arc*> GetAllRelatedArcs(bool ignoreY) const;
    std::vector<Arc*> AllArcsFromXZ() const { return GetAllRelatedArcs(true); }
    std::vector<Arc*> AllArcsFromXYZ() const { return GetAllRelatedArcs(false); }
    /// Empty away from the tile's border.
    std::vector<Arc*> ArcsOverBoundry(bool ignoreY) const;

    /// Puts the node on its ramp and reads the ground under it. A change lists it in its graph's `movedNodes`.
    void SetHeight(const GroundSurface& ground);
    bool IsOffGround() const { return isBridge || isTunnel; }

    float SqrdDistanceTo(const Node& other) const { return SqrLength(WorldPos - other.WorldPos); }
    /// A node of the same graph with this position and id, and nothing else.
    Node& Clone() const;
    bool Equals(const Node& other) const { return WorldPos == other.WorldPos && layer == other.layer; }
    /// The creation number within the graph.
    int GetHashCode() const { return number_; }
    std::string ToString() const;

    std::string nodeID;
    /// Once the graph is final, y is only the ramp: above 0 on a bridge, below 0 in a tunnel.
    Vec3 WorldPos;
    float groundHeight = 0;
    /// 1 for a node split off to carry a bridge or tunnel past another road.
    int layer = 0;
    /// Metres along the bridge or tunnel; -1 until set.
    float distanceToNearestGroundedNode = -1;
    /// The largest such distance in the node's stretch; -1 until the stretch is grounded at every end.
    float maxDistanceToNearestGroundedNode = -1;
    bool isBridge = false;
    bool isTunnel = false;
    bool isConnectedToElevatedNode = false;
    DirectedGeoGraph3D* network;
    std::vector<Arc*> referencingArcs;

private:
    float RampElevation() const;

    int number_;
    mutable bool knownInland_ = false;
};

}  // namespace orvane::engine
