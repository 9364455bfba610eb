/*
 * Holds the geometry of a straight road piece between two nodes and answers what lies under a
 * point on it. Feature and mesh layer together determine the mesh identifier and the height
 * offset, so both setters refresh the two. Sampling asks the recorded surface triangles first and
 * falls back on the heights of the nodes. Equality and hash ignore the direction of the arc.
 */
#include "engine/transport/graph/arc.h"

#include <fmt/core.h>

#include "engine/core/theme/terrain_subtype.h"
#include "engine/foundation/geometry/points.h"
#include "engine/mapdata/features/orvane_transport_feature.h"
#include "platform/math/scalar.h"

namespace orvane::engine {
namespace {

constexpr float kMetresPerSubtypeOrder = 0.02f;
constexpr float kMetresPerMeshLayer = -0.002f;
constexpr float kMetresAboveGround = 0.012f;

}  // namespace

void Arc::SetNodes(Node& left, Node& right) {
    LeftNode = &left;
    RightNode = &right;
    // Normalised before it is levelled, so on a slope this is shorter than one. The sideways
    // direction is normalised again and keeps unit length.
    ForwardDirection = FromXZ(XZ(Normalized(right.WorldPos - left.WorldPos)));
    CenterToEdgeDirection = Normalized(glm::cross(ForwardDirection, kUp));
}

Node& Arc::GetSiblingNodeOf(const Node& node) const {
    if (&node == LeftNode) return *RightNode;
    if (&node == RightNode) return *LeftNode;
    return node.SqrdDistanceTo(*LeftNode) > node.SqrdDistanceTo(*RightNode) ? *LeftNode : *RightNode;
}

void Arc::SetRoadInfo(std::shared_ptr<OrvaneTransportFeature> road) {
    roadInfo_ = std::move(road);
    RefreshMeshIdentifier();
    SetOffset();
}

const OrvaneTerrainSubtype* Arc::TerrainSubtype() const {
    return roadInfo_ ? roadInfo_->TerrainSubtype.get() : nullptr;
}

int Arc::SubtypeOrder() const {
    const OrvaneTerrainSubtype* subtype = TerrainSubtype();
    return subtype ? subtype->subtypeOrder : 0;
}

bool Arc::IsBridge() const {
    return roadInfo_ && roadInfo_->IsBridge;
}

bool Arc::IsTunnel() const {
    return roadInfo_ && roadInfo_->IsTunnel;
}

void Arc::SetMeshLayer(int layer) {
    meshLayer_ = layer;
    RefreshMeshIdentifier();
    SetOffset();
}

void Arc::RefreshMeshIdentifier() {
    // Without a feature only the layer remains, "0" by default.
    meshIdentifier_ = roadInfo_ ? roadInfo_->ParentTileID + roadInfo_->TerrainSubtypeName : std::string();
    meshIdentifier_ += std::to_string(meshLayer_);
}

void Arc::SetOffset() {
    // Subtype order 3 on layer 0 gives 0.06 + 0.012 = 0.072 metres; on layer 1 it is 0.07. Ten
    // layers weigh as much as one step of order.
    offset_ = static_cast<float>(SubtypeOrder()) * kMetresPerSubtypeOrder +
              static_cast<float>(meshLayer_) * kMetresPerMeshLayer + kMetresAboveGround;
}

PairVector3 Arc::CalcNodeFace(float distanceFromEdge, const Node* fromNode) const {
    const Vec3 centre = (fromNode ? fromNode : LeftNode)->WorldPos;
    // Half the width reaches the edge; a negative distance gives points inside it.
    const Vec3 across = CenterToEdgeDirection * (ArcWidth * 0.5f + distanceFromEdge);
    return {centre - across, centre + across};
}

float Arc::GetHeightAtPlaceOnArc(float proportion, bool includeGroundHeight) const {
    const float ramp = GetHeightAtPlaceOnArcLin(proportion, LeftNode->WorldPos.y, RightNode->WorldPos.y);
    if (!includeGroundHeight) return ramp;
    return ramp + GetHeightAtPlaceOnArcLin(proportion, LeftNode->groundHeight, RightNode->groundHeight);
}

float Arc::GetHeightAtPlaceOnArcLin(float proportion, float left, float right) {
    // The proportion is not finite when, for example, it was divided by an arc length of zero.
    return Lerp(left, right, std::isfinite(proportion) ? proportion : 0);
}

RoadSample Arc::SampleTriangle(Vec2 point, bool leftToRight) {
    const Vec3 span = RightNode->WorldPos - LeftNode->WorldPos;
    const Vec2 along = Normalized(XZ(span));
    // Only the reported heading turns with the direction of travel. `along` always runs from left
    // to right, because the surface's cached keys are measured along it.
    const Vec3 heading = leftToRight ? span : -span;

    if (const RoadTriangle* triangle = surface_.Find(point, along)) {
        const Vec3 normal = triangle->Normal();
        // The normal is passed on at its own length, but the projection gets it at unit length.
        // The heading thus follows the slope of the triangle.
        return {triangle->HeightAt(point), normal, Normalized(ProjectOnPlane(heading, glm::normalize(normal)))};
    }
    // A point 30 metres along an arc of 120 gives 0.25.
    const float proportion = glm::dot(point - XZ(LeftNode->WorldPos), along) / ArcLength;
    RoadSample sample{GetHeightAtPlaceOnArc(proportion, true)};
    // With a surface that merely misses the point, the heading from node to node is given; an arc
    // without any triangles reports height alone.
    if (!surface_.IsEmpty()) sample.direction = Normalized(heading);
    return sample;
}

bool Arc::Equals(const Arc& other) const {
    const bool sameNodes = (LeftNode == other.LeftNode && RightNode == other.RightNode) ||
                           (LeftNode == other.RightNode && RightNode == other.LeftNode);
    return sameNodes && meshIdentifier_ == other.meshIdentifier_;
}

std::size_t Arc::GetHashCode() const {
    // Exclusive or gives the same value for swapped nodes, as `Equals` requires.
    return std::hash<std::string>()(meshIdentifier_) ^
           static_cast<std::size_t>(LeftNode->GetHashCode() ^ RightNode->GetHashCode());
}

std::string Arc::ToString() const {
    return fmt::format("[Arc: LeftNode: {}; RightNode: {} ]", LeftNode->ToString(), RightNode->ToString());
}

}  // namespace orvane::engine
