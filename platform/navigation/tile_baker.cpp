/*
 * Turns collider triangles into the byte blocks that Detour loads as tiles. `GatherTileSources`
 * copies each triangle that touches the area to the tiles it may affect, and `BakeTile` takes one
 * tile's share through the stages of `TileBuild`: voxels, regions, polygons, packed bytes. Each
 * stage reads what the one before it left, so their order is fixed. A tile with nothing to walk on
 * yields an empty `BakedTile`.
 */
#include "platform/navigation/tile_baker.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "platform/assets/mesh.h"
#include "platform/assets/primitives.h"
#include "platform/physics/shapes/shape.h"
#include "platform/world/scene_object.h"

namespace orvane::navigation {
namespace {

// In cells, or square cells.
constexpr int kSmallestRegion = 24;
// With cells of 0.75 m this is 225 square metres.
constexpr int kMergeRegionsBelow = 400;
constexpr float kOutlineError = 1.3f;
// Zero tells Recast not to split long outline edges.
constexpr int kLongestEdge = 0;
// Multiplied by the cell size before use: 12 cells of 0.75 m are 9 m between samples.
constexpr float kHeightSampleSpacing = 12;
constexpr float kHeightError = 3;

// Recast's objects must go back through its own free functions, so the deleter is a function
// pointer.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Rounding up keeps clearances from shrinking: with cells of 0.75 m, 1.5 m is 2 cells and 1.6 m is
// 3.
int WholeCells(float metres, float cellSize) {
    return static_cast<int>(std::ceil(metres / cellSize));
}

/// A solid counts as the box around it.
template <class Visit>
void ForEachTriangle(const physics::Shape& shape, const Visit& visit) {
    if (shape.triangles) {
        shape.triangles->Prepare();
        for (int i = 0; i < shape.triangles->Count(); ++i) visit((*shape.triangles)[i]);
        return;
    }
    // The scale is the full size of the box, which takes the cube mesh to have edges of length 1.
    const Mat4 toWorld = Compose(shape.solid.center, shape.solid.rotation, shape.solid.halfExtents * 2.0f);
    const std::shared_ptr<Mesh> cube = PrimitiveMesh(PrimitiveType::Cube);
    const auto corner = [&](int i) { return TransformPoint(toWorld, cube->Vertices()[cube->Triangles()[i]]); };
    for (int i = 0; i < cube->TriangleCount(); ++i) visit({corner(3 * i), corner(3 * i + 1), corner(3 * i + 2)});
}

/// The stages of Recast for one tile. Each is false when it fails or leaves nothing.
class TileBuild {
public:
    explicit TileBuild(const NavMeshSettings& settings)
        : settings_(settings),
          headroom_(WholeCells(settings.agentHeight, settings.cellHeight)),
          climb_(WholeCells(settings.maxStep, settings.cellHeight)) {}

    // `box` must be exactly `cellsAcross` cells wide both ways. `corners` holds three points for
    // each entry of `areas`.
    bool Rasterise(const TileSource& source, const Bounds& box, int cellsAcross) {
        if (!rcCreateHeightfield(&context_, *solid_, cellsAcross, cellsAcross, &box.min.x, &box.max.x,
                                 settings_.cellSize, settings_.cellHeight) ||
            !rcRasterizeTriangles(&context_, &source.corners[0].x, source.areas.data(),
                                  static_cast<int>(source.areas.size()), *solid_))
            return false;
        // Floor with too little room above it stops being walkable; 3 m at a cell height of 0.25 m
        // needs 12 free cells. This must precede the compact heightfield, which copies the marks.
        rcFilterWalkableLowHeightSpans(&context_, headroom_, *solid_);
        return true;
    }

    // Erosion pulls the walkable cells back from walls by the agent's radius, so that paths can
    // treat the agent as a point. The border cells stay out of the regions, so polygons end at the
    // tile's edge.
    bool FindRegions(int borderCells) {
        return rcBuildCompactHeightfield(&context_, headroom_, climb_, *solid_, *open_) &&
               rcErodeWalkableArea(&context_, WholeCells(settings_.agentRadius, settings_.cellSize), *open_) &&
               rcBuildRegionsMonotone(&context_, *open_, borderCells, kSmallestRegion, kMergeRegionsBelow);
    }

    // A tile whose floor was all filtered or eroded away has no outlines and stops here.
    bool MakePolygons() {
        return rcBuildContours(&context_, *open_, kOutlineError, kLongestEdge, *outlines_) && outlines_->nconts > 0 &&
               rcBuildPolyMesh(&context_, *outlines_, DT_VERTS_PER_POLYGON, *polygons_) &&
               rcBuildPolyMeshDetail(&context_, *polygons_, *open_, kHeightSampleSpacing * settings_.cellSize,
                                     kHeightError * settings_.cellHeight, *heights_);
    }

    BakedTile Pack(int column, int row) {
        // Detour passes over a polygon that has no flag.
        std::fill_n(polygons_->flags, polygons_->npolys, 1);
        dtNavMeshCreateParams params{};
        params.verts = polygons_->verts;
        params.vertCount = polygons_->nverts;
        params.polys = polygons_->polys;
        params.polyFlags = polygons_->flags;
        params.polyAreas = polygons_->areas;
        params.polyCount = polygons_->npolys;
        params.nvp = polygons_->nvp;
        params.detailMeshes = heights_->meshes;
        params.detailVerts = heights_->verts;
        params.detailVertsCount = heights_->nverts;
        params.detailTris = heights_->tris;
        params.detailTriCount = heights_->ntris;
        params.tileX = column;
        params.tileY = row;
        // Recast has already taken the border off these bounds, so they cover the tile's own
        // square.
        rcVcopy(params.bmin, polygons_->bmin);
        rcVcopy(params.bmax, polygons_->bmax);
        params.walkableHeight = settings_.agentHeight;
        params.walkableRadius = settings_.agentRadius;
        // Sampled heights may be off by `kHeightError` cells, so the climb allows for that when
        // tiles are linked: 1 m + 3 * 0.25 m = 1.75 m.
        params.walkableClimb = settings_.maxStep + kHeightError * settings_.cellHeight;
        params.cs = settings_.cellSize;
        params.ch = settings_.cellHeight;
        params.buildBvTree = true;

        unsigned char* bytes = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&params, &bytes, &size)) return {};
        return {decltype(BakedTile::bytes)(bytes), size};
    }

private:
    // Held by reference, so the settings must outlive the build.
    const NavMeshSettings& settings_;
    int headroom_;
    int climb_;
    // False switches off Recast's logging and timers.
    rcContext context_{false};
    Owned<rcHeightfield> solid_{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> open_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcContourSet> outlines_{rcAllocContourSet(), rcFreeContourSet};
    Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

// The bytes come from Detour's allocator, so `delete` would not match.
void DetourFree::operator()(unsigned char* bytes) const {
    dtFree(bytes);
}

TileGrid::TileGrid(const NavMeshSettings& settings, const Bounds& area)
    : origin(XZ(area.min)),
      tileSize(kCellsAcross * settings.cellSize),
      borderCells(WholeCells(settings.agentRadius, settings.cellSize) + 2),
      columns(std::max(1, WholeCells(area.Size().x, tileSize))),
      rows(std::max(1, WholeCells(area.Size().z, tileSize))) {}

std::vector<TileSource> GatherTileSources(const NavMeshSettings& settings, const Bounds& area, const TileGrid& grid) {
    std::vector<TileSource> sources(grid.Count());
    const float border = static_cast<float>(grid.borderCells) * settings.cellSize;
    // At 45 degrees this is about 0.707: a level floor with an upward normal of 1 passes, a wall
    // with 0 and a ceiling with -1 do not.
    const float leastUp = std::cos(settings.maxSlopeDegrees * kDegToRad);
    // Clamping comes before the cut to whole numbers, so points outside the area land in an edge
    // tile and the index stays in range. With 4 columns, 2.6 gives 2 and 3.7 gives 3.
    const auto tileAt = [&](Vec2 point) {
        return glm::ivec2(
            glm::clamp((point - grid.origin) / grid.tileSize, Vec2(0), Vec2(grid.columns - 1, grid.rows - 1)));
    };

    for (const Collider* collider : CollidersNear(area, settings.walkableLayers | settings.obstacleLayers)) {
        if (collider->AttachedRigidbody()) continue;
        const bool isObstacle = settings.obstacleLayers.Contains(collider->Object().Layer());
        ForEachTriangle(collider->PlacedShape(), [&](const physics::Triangle& triangle) {
            const Bounds bounds = physics::BoundsOf(triangle);
            // A collider near the area can have triangles outside it, which the clamping in
            // `tileAt` would file under edge tiles.
            if (!bounds.Intersects(area)) return;
            // Obstacle triangles are still kept, as unwalkable ones, because they have to block
            // the floor.
            const bool walkable = !isObstacle && physics::FaceNormal(triangle).y >= leastUp;
            // Widening by the border also hands the triangle to neighbours that see it within
            // their margin.
            const glm::ivec2 first = tileAt(XZ(bounds.min) - border);
            const glm::ivec2 last = tileAt(XZ(bounds.max) + border);
            for (int row = first.y; row <= last.y; ++row) {
                for (int column = first.x; column <= last.x; ++column) {
                    // `BakeTile` undoes this numbering with `%` and `/`, so the two must agree.
                    TileSource& source = sources[row * grid.columns + column];
                    source.corners.insert(source.corners.end(), triangle.begin(), triangle.end());
                    source.areas.push_back(walkable ? RC_WALKABLE_AREA : RC_NULL_AREA);
                }
            }
        });
    }
    return sources;
}

BakedTile BakeTile(const NavMeshSettings& settings, const TileGrid& grid, int index, const TileSource& source) {
    if (source.corners.empty()) return {};
    const int column = index % grid.columns;
    const int row = index / grid.columns;
    const float border = static_cast<float>(grid.borderCells) * settings.cellSize;
    const Vec2 corner = grid.origin + Vec2(column, row) * grid.tileSize;
    // `minmax` needs at least one point, which the early return ensures.
    const auto [lowest, highest] = std::ranges::minmax(source.corners, {}, [](const Vec3& point) { return point.y; });
    // The margin on each side matches the `2 * borderCells` passed to `Rasterise`. The height is
    // fitted to this tile's own triangles, with the agent's height added on top.
    const Bounds box{FromXZ(corner - border, lowest.y - settings.cellHeight),
                     FromXZ(corner + grid.tileSize + border, highest.y + settings.agentHeight)};

    TileBuild build(settings);
    const bool built = build.Rasterise(source, box, TileGrid::kCellsAcross + 2 * grid.borderCells) &&
                       build.FindRegions(grid.borderCells) && build.MakePolygons();
    return built ? build.Pack(column, row) : BakedTile{};
}

}  // namespace orvane::navigation
