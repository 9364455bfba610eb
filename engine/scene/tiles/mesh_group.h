#pragma once

#include <memory>
#include <string>
#include <vector>

namespace orvane {
class Mesh;
}

namespace orvane::engine {

class OrvaneTransportFeature;

/// The road meshes of one mesh identifier, on their way from the road mesher to the scene.
struct OrvaneMeshGroup {
    std::shared_ptr<OrvaneTransportFeature> RoadInfo;
    /// The name of each is the key of its road object.
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::string rootName;
    bool intersections = false;
    bool isBridge = false;
    bool isBridgeSides = false;
    bool shadowCastingMode = false;  ///< Whether the road objects cast shadows.
};

}  // namespace orvane::engine
