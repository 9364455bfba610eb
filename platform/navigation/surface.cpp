/*
 * Bakes the walkable mesh in the constructor, then answers point and path queries on it. Triangles
 * are sorted into tiles, the tiles are baked in parallel, and the results join the Detour mesh one
 * after another before the query object is attached. Path searches first snap both ends to the
 * mesh. A failed bake throws, while a failed query comes back empty.
 */
#include "platform/navigation/surface.h"

#include <bit>

#include "platform/navigation/tile_baker.h"
#include "platform/physics/queries.h"
#include "platform/world/parallel.h"

namespace orvane::navigation {
namespace {

/// Detour shares these bits of a polygon's name between its tile and its place there.
constexpr int kPolygonNameBits = 22;
constexpr int kMostTiles = 1 << 14;
constexpr int kSearchNodes = 4096;
constexpr int kLongestPath = 512;
constexpr float kGoalHeightReach = 300;
// Tried in order, so that the wide search runs just for goals with no mesh close by.
constexpr std::array kGoalReaches{4.0f, 40.0f};

Bounds AreaOf(const NavMeshSettings& settings) {
    if (!settings.area.IsEmpty()) return settings.area;
    Bounds area;
    const Bounds everywhere{Vec3(-kInfinity), Vec3(kInfinity)};
    for (const Collider* collider : CollidersNear(everywhere, settings.walkableLayers))
        area.Encapsulate(collider->GetBounds());
    // The extra cell height gives a perfectly flat floor a box with some thickness.
    return Bounds::Around(area.Center(), area.Size() + settings.cellHeight);
}

void Require(dtStatus status) {
    if (dtStatusFailed(status)) throw std::runtime_error("the navigation mesh could not be built");
}

}  // namespace

Surface::Surface(const NavMeshSettings& settings)
    : walkableLayers_(settings.walkableLayers & ~settings.obstacleLayers) {
    const Bounds area = AreaOf(settings);
    const TileGrid grid(settings, area);
    // Dividing avoids overflow in `columns * rows`. With 100 rows the limit is 163 columns, which
    // is 16300 tiles.
    if (grid.columns > kMostTiles / grid.rows) throw std::runtime_error("the area is too large for a navigation mesh");

    const std::vector<TileSource> sources = GatherTileSources(settings, area, grid);
    std::vector<BakedTile> tiles(sources.size());
    // Each call writes its own element of `tiles`, so no lock is needed.
    ParallelFor(tiles.size(),
                [&](std::size_t i) { tiles[i] = BakeTile(settings, grid, static_cast<int>(i), sources[i]); });

    // 16 tiles take 5 bits, which leaves 17 bits, or 131072 polygons, for each tile.
    const int tileBits = static_cast<int>(std::bit_width(tiles.size()));
    const dtNavMeshParams params{{grid.origin.x, 0, grid.origin.y},
                                 grid.tileSize,
                                 grid.tileSize,
                                 1 << tileBits,
                                 1 << (kPolygonNameBits - tileBits)};
    Require(mesh_.init(&params));
    for (BakedTile& tile : tiles) {
        if (!tile.bytes) continue;
        Require(mesh_.addTile(tile.bytes.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr));
        // The mesh frees the bytes itself once `addTile` has succeeded. Releasing them earlier
        // would leak them when `Require` throws.
        std::ignore = tile.bytes.release();
    }
    Require(query_.init(&mesh_, kSearchNodes));
}

std::optional<SurfacePoint> Surface::Nearest(Vec3 position, Vec3 reach) const {
    // `reach` is half the size of the search box, hence the doubling in the check below. Detour
    // reads and writes three floats from each `.x`.
    SurfacePoint point;
    query_.findNearestPoly(&position.x, &reach.x, &filter_, &point.polygon, &point.position.x);
    // Detour looks at every polygon whose bounds are within reach.
    if (point.polygon == 0 || !Bounds::Around(position, reach * 2.0f).Contains(point.position)) return std::nullopt;
    return point;
}

std::optional<SurfacePoint> Surface::NearestToGoal(Vec3 goal) const {
    for (const float reach : kGoalReaches)
        if (const auto point = Nearest(goal, {reach, kGoalHeightReach, reach})) return point;
    return std::nullopt;
}

NavPath Surface::FindPath(Vec3 from, Vec3 to) const {
    const std::optional<SurfacePoint> start = Nearest(from, Vec3(kGoalReaches.front()));
    const std::optional<SurfacePoint> goal = NearestToGoal(to);
    if (!start || !goal) return {};

    std::array<dtPolyRef, kLongestPath> polygons{};
    int polygonCount = 0;
    // For a goal that cannot be reached, Detour returns the way to the polygon nearest to it. The
    // last polygon then differs from the goal's, which is how `reachesGoal` becomes false.
    query_.findPath(start->polygon, goal->polygon, &start->position.x, &goal->position.x, &filter_, polygons.data(),
                    &polygonCount, kLongestPath);
    if (polygonCount == 0) return {};

    NavPath path{std::vector<Vec3>(kLongestPath), polygons[polygonCount - 1] == goal->polygon};
    int cornerCount = 0;
    query_.findStraightPath(&start->position.x, &goal->position.x, polygons.data(), polygonCount, &path.corners[0].x,
                            nullptr, nullptr, &cornerCount, kLongestPath);
    path.corners.resize(cornerCount);
    return path;
}

}  // namespace orvane::navigation
