/// The surfaces that roads are made of. 2D points are world (x, z), and clockwise is as seen from above.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/transport/mesh/road_mesh_constructor.h"

namespace orvane::engine {

class Arc;
class GroundSurface;
class Node;
struct ClipNode;

/// The arcs clockwise around the node, starting from the south.
std::vector<Arc*> SortNeighbours(const Node& node, std::vector<Arc*> arcs);

/// Where the edges of roads `roadSize` wide meet around the node: point i lies between arc i and the next clockwise.
/// A lone arc gets its right and then its left corner.
std::vector<Vec2> GetSurroundingPoints(std::span<Arc* const> sortedArcs, const Node& node, float roadSize);

/// The right and left corner of an arc whose road goes on as `next`, in another tile or on another layer. Both arcs
/// get the same two points, so no gap opens between them. Nothing when the road doubles back.
std::optional<std::vector<Vec2>> GetSeamPoints(const Arc& arc, const Node& node, const Arc& next);

/// Half a circle around the arc's end, clockwise from its right corner to its left.
std::vector<Vec2> GetRoundEnd(const Arc& arc, const Node& node);

/// A fan between a junction's corners, `height` metres above the ground. Flipped, it faces down.
RoadSection TriangulateIntersection(std::span<const Vec2> corners, const GroundSurface& ground, float height,
                                    bool flip);

/// What clipping has left of that fan.
RoadSection TriangulateClippedIntersection(const ClipNode& pieces, std::span<const Vec2> corners,
                                           const GroundSurface& ground, float height);

struct StripOptions {
    /// Metres above the road's surface.
    float yOffset = 0;
    /// And for the second line, this much more.
    float yDiff = 0;
    bool flipFaces = false;
};

/// Lays surfaces along one arc, at its height over the ground. Textures run from 0 to 1 across the road.
struct ArcPaver {
    /// A strip between two lines that run the same way. It faces up; a wall faces to their left.
    RoadSection TriangulateTwoLines(std::span<const Vec2> l1, std::span<const Vec2> l2,
                                    StripOptions options = {}) const;
    /// What clipping has left of the strip between two lines.
    RoadSection TriangulateClipped(const ClipNode& pieces, std::span<const Vec2> l1, std::span<const Vec2> l2) const;

    const Arc& arc;
    const GroundSurface& ground;
    /// Metres of road to one repeat of the texture.
    float tileSize;
};

}  // namespace orvane::engine
