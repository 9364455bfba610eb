#pragma once

#include <memory>
#include <vector>

#include "platform/navigation/nav_mesh.h"

namespace orvane::navigation {

/// The square tiles that cover the area, from its south-west corner.
struct TileGrid {
    static constexpr int kCellsAcross = 64;

    TileGrid(const NavMeshSettings& settings, const Bounds& area);

    int Count() const { return columns * rows; }

    Vec2 origin;
    float tileSize;
    /// A tile sees this many cells of its neighbours, so that it keeps clear of what stands in them.
    int borderCells;
    int columns;
    int rows;
};

/// What one tile is made from.
struct TileSource {
    /// Three for each triangle.
    std::vector<Vec3> corners;
    /// Recast's area of each triangle: walkable or not.
    std::vector<unsigned char> areas;
};

struct DetourFree {
    void operator()(unsigned char* bytes) const;
};

struct BakedTile {
    /// Null when nothing on the tile can be walked on.
    std::unique_ptr<unsigned char, DetourFree> bytes;
    int size = 0;
};

/// Sorts the scene's triangles into the tiles, row by row.
std::vector<TileSource> GatherTileSources(const NavMeshSettings& settings, const Bounds& area, const TileGrid& grid);

/// May run on any thread.
BakedTile BakeTile(const NavMeshSettings& settings, const TileGrid& grid, int index, const TileSource& source);

}  // namespace orvane::navigation
