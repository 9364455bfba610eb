/*
 * Sorts the arcs of a graph into layers by precedence and has one triangulator lay them in turn,
 * gathering the mesh groups in that order.
 */
#include "engine/transport/mesh/road_mesh_generator.h"

#include <map>

#include "engine/transport/graph/directed_geo_graph_3d.h"
#include "engine/transport/mesh/road_layer_triangulator.h"

namespace orvane::engine::RoadMeshGenerator {
namespace {

/// Arcs that share it are laid together: the higher subtype order first, then the lower mesh layer.
struct ArcArchetype {
    // Orders (5, 1) before (5, 2), and both before (3, 0). The map walks its keys in this order,
    // which decides which road gives way.
    bool operator<(const ArcArchetype& other) const {
        return SubtypeOrder != other.SubtypeOrder ? SubtypeOrder > other.SubtypeOrder : MeshLayer < other.MeshLayer;
    }

    int SubtypeOrder;
    int MeshLayer;
};

}  // namespace

std::vector<OrvaneMeshGroup> GenerateMeshFromDirectedGraph(const DirectedGeoGraph3D& graph, GroundSurface& ground,
                                                           const RoadMeshOptions& options) {
    std::map<ArcArchetype, std::vector<Arc*>> layers;
    for (Arc* arc : graph.Arcs())
        if (!options.roadsToDraw || options.roadsToDraw->contains(arc->MeshIdentifier()))
            layers[{arc->SubtypeOrder(), arc->MeshLayer()}].push_back(arc);

    // One triangulator must serve all the layers: it remembers the surfaces already laid, the
    // corners at each node and the mesh numbers used so far.
    RoadLayerTriangulator triangulator(ground, options);
    std::vector<OrvaneMeshGroup> groups;
    for (const auto& [archetype, arcs] : layers)
        for (OrvaneMeshGroup& group : triangulator.TriangulateArcs(arcs)) groups.push_back(std::move(group));
    return groups;
}

}  // namespace orvane::engine::RoadMeshGenerator
