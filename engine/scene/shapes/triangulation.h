#pragma once

#include <array>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace orvane::engine {

using Vec2d = glm::dvec2;

struct Triangulation {
    /// Only those that a triangle uses, each once.
    std::vector<Vec2d> vertices;
    /// Anticlockwise.
    std::vector<std::array<int, 3>> triangles;
};

/// The constrained Delaunay triangulation of what lies inside an odd number of the closed `rings`, with the
/// `freePoints` that fall in there as further vertices. Rings may wind either way, touch, cross and repeat points.
/// Throws `std::invalid_argument` for a point that is not finite. Safe on any thread.
Triangulation Triangulate(std::span<const std::vector<Vec2d>> rings, std::span<const Vec2d> freePoints = {});

}  // namespace orvane::engine
