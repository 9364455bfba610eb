#pragma once

#include <deque>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/foundation/geometry/points.h"
#include "engine/scene/tiles/mesh_group.h"
#include "engine/transport/mesh/road_clip_layer.h"
#include "engine/transport/mesh/road_geometry.h"
#include "engine/transport/mesh/road_mesh_generator.h"

namespace orvane::engine {

/// Lays the roads of one tile, a group of arcs at a time. Each group is a layer that gives way to those before it,
/// and meets them at the corner points they have made.
class RoadLayerTriangulator {
public:
    RoadLayerTriangulator(GroundSurface& ground, const RoadMeshOptions& options) : ground_(ground), options_(options) {}

    /// Throws `InconsistentRoadGraph`.
    std::vector<OrvaneMeshGroup> TriangulateArcs(std::span<Arc* const> layerArcs);
    /// Takes all the meshes that are left.
    static std::vector<std::shared_ptr<Mesh>> GetMeshesFromRoadMeshConstructor(RoadMeshConstructor& constructor);

private:
    struct NodePointCache {
        /// Of the layer that met the node first, and so laid its fans.
        int layerIndex = -1;
        /// Each arc's left and right corner, looking along it from the node.
        std::vector<std::pair<const Arc*, PairVector2>> pointCache;
    };
    struct RoadEnd {
        Vec2 left;
        Vec2 right;
        bool laidByEarlierLayer;
    };
    using Line = std::span<const Vec2>;

    RoadEnd GetConnectingPoints(const Node& node, const Arc& arc);
    void LayJunction(const Node& node, std::vector<Arc*> arcsOfOneMesh, NodePointCache& cache);
    /// For an arc that is the only one of its mesh at the node. A square end would leave a wedge open where its road
    /// goes on in other meshes, so it gets the corners of a seam, or at a fork a round end.
    std::optional<std::vector<Vec2>> JoinLoneEnd(const Node& node, const Arc& arc, RoadMeshConstructor& fans) const;
    void LayFans(const Node& node, const Arc& firstArc, std::span<const Vec2> corners, RoadMeshConstructor& fans);
    void LayArc(Arc& arc);
    void TriangulateBridge(const ArcPaver& paver, Line l1, Line l2);
    /// What the arc's strip must give way to. One that `joinsEarlierLayer` gives way to all of those layers.
    ClipPaths CoverOver(const Arc& arc, Line l1, Line l2, bool joinsEarlierLayer) const;

    /// The current layer's constructor for the arc's mesh identifier and the suffix, made when missing.
    RoadMeshConstructor& ConstructorFor(const Arc& arc, std::string_view suffix = {});
    OrvaneMeshGroup Finish(RoadMeshConstructor& constructor);

    GroundSurface& ground_;
    RoadMeshOptions options_;
    RoadClipLayer clipLayer_;
    std::unordered_map<const Node*, NodePointCache> pointCaches_;
    std::deque<RoadMeshConstructor> constructors_;
    /// By constructor name. Several layers can lay fans for one mesh identifier, and their names must differ.
    std::unordered_map<std::string, int> meshesMade_;
};

}  // namespace orvane::engine
