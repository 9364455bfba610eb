#pragma once

#include <optional>
#include <vector>

#include "engine/foundation/clipping/clip_path.h"

namespace orvane::engine {

struct BasicPolygon;

/// One ring of a shape, in clipping units. An outer ring owns its holes.
struct Path {
    /// Around no points, every minimum lies above its maximum.
    struct PathBounds {
        std::int64_t minX = INT64_MAX;
        std::int64_t maxX = INT64_MIN;
        std::int64_t minY = INT64_MAX;
        std::int64_t maxY = INT64_MIN;

        /// Touching counts.
        bool Meets(const PathBounds& other) const {
            return minX <= other.maxX && maxX >= other.minX && minY <= other.maxY && maxY >= other.minY;
        }
    };

    Path() = default;
    explicit Path(ClipPath ring, bool hole = false) : points(std::move(ring)), isHole(hole) {}
    Path(const BasicPolygon& polygon, bool hole);
    /// The node's contour, with every ring inside it among the holes.
    explicit Path(const ClipNode& node);

    PathBounds bounds() const;
    /// Whether the bounds lie strictly inside the other's.
    bool Within(const Path& other) const;
    /// By the even-odd rule, on this ring alone.
    bool PointIsWithin(ClipPoint point) const;

    /// In metres.
    std::vector<glm::dvec2> GetContour() const;
    std::vector<Vec3> GetAsVector3s(float yValue) const;
    /// The points of this ring, then those of each hole.
    ClipPaths Rings() const;

    /// Finds the points of the grid of `step` clipping units that lie in this ring, holes or not. An infinite step has
    /// none.
    void DetermineInternalVerts(double step);
    /// The pieces on either side of a cut across the longer axis, with vertices on the grid of `tileSize` metres.
    /// Nothing for a path without points.
    std::optional<std::vector<Path>> SplitInHalf(float tileSize) const;
    void SetHolesRecursive(const ClipNode& node);

    ClipPath points;
    ClipPath internalVerts;
    bool isHole = false;
    std::vector<Path> holes;
};

}  // namespace orvane::engine
