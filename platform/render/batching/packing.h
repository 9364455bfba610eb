/// Meshes as the GPU takes them: triangles sorted into clusters by place and, within a cluster, from the largest
/// connected piece to the smallest. Drawing only the start of a cluster leaves out what would be too small to see.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/assets/mesh.h"

namespace orvane {

struct PackedVertex {
    Vec3 position;
    std::array<std::int8_t, 4> normal;
    Vec2 uv;
    Color32 color;
};

inline constexpr int kDetailLevels = 20;

/// 0 for 8 m and more; each level halves the area. `size` is the side of a square that would look as large.
int DetailLevel(float size);

struct Cluster {
    Bounds bounds;
    std::uint32_t firstIndex = 0;
    /// How many indices draw the pieces down to each level.
    std::array<std::uint32_t, kDetailLevels> indexCounts{};
};

struct PackedGeometry {
    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Cluster> clusters;
    /// Where the vertices of each source start, and where those of the last one end.
    std::vector<std::uint32_t> sourceStarts;
};

struct PackSource {
    const Mesh* mesh;
    int subMesh;
    Mat4 transform;
    Color tint;
};

/// Clusters are squares of `cellSize` metres on the ground; an infinite size gives at most one.
/// Safe on any thread once the meshes' normals have been read.
PackedGeometry Pack(std::span<const PackSource> sources, float cellSize);

}  // namespace orvane
