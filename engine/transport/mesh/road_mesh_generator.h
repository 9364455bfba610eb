#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/tiles/mesh_group.h"

namespace orvane::engine {

class DirectedGeoGraph3D;
class GroundSurface;

/// An arc names a node that does not list it.
struct InconsistentRoadGraph : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct RoadMeshOptions {
    /// Metres of road to one repeat of the texture. The edges get a vertex at every half of it.
    float tileSize = 5;
    /// Cut a road back to the edge of a more important one that it meets.
    bool enableRoadClipping = true;
    /// Press the terrain under the roads; `GroundSurface::WriteBack` then changes its meshes.
    bool adjustTerrainHeights = false;
    bool highAccuracyTerrainAdjustment = false;
    /// The mesh identifiers of the arcs to lay; null for all.
    const std::set<std::string>* roadsToDraw = nullptr;
};

namespace RoadMeshGenerator {

/// The strips, junction fans and bridge supports of a final graph, from the highest subtype order down. No two meshes
/// share a name. Also records the road surface on the arcs. Throws `InconsistentRoadGraph`.
std::vector<OrvaneMeshGroup> GenerateMeshFromDirectedGraph(const DirectedGeoGraph3D& graph, GroundSurface& ground,
                                                           const RoadMeshOptions& options = {});

}  // namespace RoadMeshGenerator
}  // namespace orvane::engine
