#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/meshes/uv_ninja.h"
#include "engine/scene/shapes/path.h"

namespace orvane {
class Mesh;
}

namespace orvane::engine {

/// The geometry of one feature on its way to a mesh.
class Shape {
public:
    class PathTriangulationJob;
    /// The mesh is null when there was nothing to triangulate.
    using TriangulationCompleteCallback = std::function<void(std::shared_ptr<Mesh>)>;

    /// From loose rings: `DetermineHoles` sorts out which lies in which.
    Shape(std::vector<Path> rings, float gridSize, std::string id, BasicPolygon original = {});
    /// From a result of the clipper. An island in a hole becomes an outer path of its own.
    Shape(const ClipNode& tree, float gridSize, std::string id, BasicPolygon original = {});

    bool operator==(const Shape& other) const { return featureID == other.featureID; }

    /// Every ring, holes included.
    ClipPaths PathsToList() const;

    /// Turns loose rings into outer paths that run clockwise seen from above, each with its anticlockwise holes.
    /// What lies in an odd number of the rings is solid, less the rings that are marked as holes. So a hole may touch
    /// its outline, and a ring may cross itself.
    void DetermineHoles();
    void DetermineInternalVerts();

    /// One job for each outer path; the callback comes after the last, which with threading off is within this call.
    /// The mesh lies at height 0 and faces up. A path that fails is logged and left out.
    void TriangulateShapeAsync(TriangulationCompleteCallback callback);
    /// Null when there is nothing to triangulate.
    std::shared_ptr<Mesh> TriangulateShapeSync();

    /// Metres between grid vertices; infinite for none.
    float tileSize;
    /// Once the holes are determined, only outer paths.
    std::vector<Path> paths;
    std::string featureID;
    /// The feature's unclipped outline, for texture mapping.
    BasicPolygon originalPoly;
    bool holesDetermined = false;

private:
    void AddOuterPaths(const ClipNode& hole);
    std::vector<std::shared_ptr<PathTriangulationJob>> MakeJobs();
};

}  // namespace orvane::engine
