#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/vector.h"

namespace orvane {

/// Which vertices hang together, through triangles or by lying at the same point.
class ConnectedPieces {
public:
    explicit ConnectedPieces(std::span<const Vec3> positions);

    void Join(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const std::uint32_t root = Of(a);
        parents_[Of(b)] = root;
        parents_[Of(c)] = root;
    }

    /// The vertex that stands for the piece.
    std::uint32_t Of(std::uint32_t vertex) {
        while (parents_[vertex] != vertex) vertex = parents_[vertex] = parents_[parents_[vertex]];
        return vertex;
    }

private:
    std::vector<std::uint32_t> parents_;
};

/// Adds up the faces of a piece.
struct SurfaceArea {
    Vec3 directed{0};  ///< Zero for a closed surface.
    float total = 0;

    void Add(Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 face = glm::cross(b - a, c - a) / 2.0f;
        directed += face;
        total += glm::length(face);
    }

    bool IsClosed() const { return glm::length(directed) < 0.02f * total; }
    /// The side of a square that looks as large: a sheet can show all of its area, a solid a quarter on average.
    float ApparentSize() const { return std::sqrt(std::max(glm::length(directed), total / 4)); }
};

}  // namespace orvane
