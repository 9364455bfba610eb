#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/transport/graph/arc_surface.h"
#include "engine/transport/graph/node.h"

namespace orvane::engine {

class OrvaneTerrainSubtype;
class OrvaneTransportFeature;
struct PairVector3;

/// The road under a point. What the arc cannot tell is left out.
struct RoadSample {
    float height = 0;
    std::optional<Vec3> normal;
    std::optional<Vec3> direction;
};

/// A straight piece of road from `LeftNode` to `RightNode`. The graph makes it (`NewArc`) and owns it.
class Arc {
public:
    using Triangle = RoadTriangle;

    Arc(Node& left, Node& right) { SetNodes(left, right); }
    Arc(const Arc&) = delete;
    Arc& operator=(const Arc&) = delete;

    void SetNodes(Node& left, Node& right);
    /// The other end. For a node that is neither end, such as a neighbouring tile's, the end farther from it.
    Node& GetSiblingNodeOf(const Node& node) const;
    /// From the node to the other end, seen from above.
    Vec2 Leaving(const Node& node) const { return XZ(GetSiblingNodeOf(node).WorldPos - node.WorldPos); }

    /// Shared by every arc of the feature; may be null.
    const std::shared_ptr<OrvaneTransportFeature>& RoadInfo() const { return roadInfo_; }
    void SetRoadInfo(std::shared_ptr<OrvaneTransportFeature> road);
    /// Null without a feature.
    const OrvaneTerrainSubtype* TerrainSubtype() const;
    int SubtypeOrder() const;
    bool IsBridge() const;
    bool IsTunnel() const;

    /// 0 unless the arc was lifted out of a sharp corner.
    int MeshLayer() const { return meshLayer_; }
    void SetMeshLayer(int layer);
    /// Tile id, subtype name and mesh layer. Arcs that share it are joined into one mesh.
    const std::string& MeshIdentifier() const { return meshIdentifier_; }
    /// Metres by which the surface is raised, so that overlapping roads keep apart.
    float Offset() const { return offset_; }
    /// Works the offset out from the subtype's order and the mesh layer, as setting either does.
    void SetOffset();

    /// The points `distanceFromEdge` beyond the right and the left edge, across `fromNode` or else the left node.
    PairVector3 CalcNodeFace(float distanceFromEdge, const Node* fromNode = nullptr) const;

    /// `proportion` runs from 0 at the left node to 1 at the right.
    float GetHeightAtPlaceOnArc(float proportion, bool includeGroundHeight) const;
    /// The proportion is clamped to 0..1, and counts as 0 when it is not finite.
    static float GetHeightAtPlaceOnArcLin(float proportion, float left, float right);

    void PushTriangleData(Vec3 a, Vec3 b, Vec3 c) { surface_.Push({{a, b, c}}); }
    /// Off the recorded surface, the height runs straight from node to node.
    RoadSample SampleTriangle(Vec2 point, bool leftToRight);

    /// The same two nodes, in either order, and the same mesh identifier.
    bool Equals(const Arc& other) const;
    std::size_t GetHashCode() const;
    std::string ToString() const;

    Node* LeftNode = nullptr;
    Node* RightNode = nullptr;
    float ArcWidth = 0;
    float ArcLength = 0;
    /// The level part of the unit vector from the left node to the right.
    Vec3 ForwardDirection{0};
    /// Level, of unit length, towards the left edge.
    Vec3 CenterToEdgeDirection{0};

private:
    void RefreshMeshIdentifier();

    std::shared_ptr<OrvaneTransportFeature> roadInfo_;
    int meshLayer_ = 0;
    float offset_ = 0;
    std::string meshIdentifier_ = "0";
    ArcSurface surface_;
};

}  // namespace orvane::engine
