#pragma once

#include <optional>

#include "platform/assets/mesh.h"

namespace orvane {

/// A sub-mesh for when it is a few pixels large, with an octahedron of the same area for each of its round solids.
struct StandIn {
    Mesh mesh;
    float largestReplaced = 0;  ///< As an apparent size.
    /// Every piece is closed, so no back of a face needs drawing.
    bool solid = true;
};

/// Nothing when it would not save a third of the triangles.
std::optional<StandIn> MakeStandIn(const Mesh& mesh, int subMesh);

}  // namespace orvane
