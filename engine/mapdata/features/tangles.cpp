/*
 * Counts how often the edges of an outline and its holes cross, and refuses a shape that passes a
 * limit. RefuseIfTangled gathers all rings into one list of edges, which CrossTooOften sorts and
 * walks until either limit is passed. Shapes with few edges skip both steps.
 */
#include "engine/mapdata/features/tangles.h"

#include <algorithm>
#include <cstdint>

#include "platform/world/log.h"

namespace orvane::engine {
namespace {

constexpr std::size_t kMaxCrossings = 5000;
/// Real outlines need a few comparisons for each edge. Where this many are not enough, clipping would be slower still.
constexpr std::int64_t kMaxComparisons = 50'000'000;

struct SweptEdge {
    GenericGeoLocation west;
    GenericGeoLocation east;

    // Strict, so edges that only touch or share an end do not count: the side of a shared end is
    // exactly 0.
    bool Separates(const SweptEdge& other) const { return SideOf(other.west) * SideOf(other.east) < 0; }
    double SideOf(GenericGeoLocation point) const {
        return GetDeterminant(east.x - west.x, east.y - west.y, point.x - west.x, point.y - west.y);
    }
};

void AppendEdges(const GeoRing& ring, std::vector<SweptEdge>& edges) {
    // The last point is joined to the first. Where a ring repeats its first point, that edge has
    // no length and crosses nothing.
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const auto [west, east] = std::ranges::minmax(ring[i], ring[(i + 1) % ring.size()], {}, &GenericGeoLocation::x);
        edges.push_back({west, east});
    }
}

/// Sweeps from west to east, comparing each edge with those that start before it ends.
bool CrossTooOften(std::vector<SweptEdge> edges) {
    std::ranges::sort(edges, {}, [](const SweptEdge& edge) { return edge.west.x; });
    std::size_t crossings = 0;
    std::int64_t comparisons = 0;
    for (auto edge = edges.begin(); edge != edges.end(); ++edge) {
        // Thanks to the sorting, the first edge that starts at or beyond this one's eastern end
        // rules out the rest.
        for (auto other = edge + 1; other != edges.end() && other->west.x < edge->east.x; ++other, ++comparisons)
            if (edge->Separates(*other) && other->Separates(*edge)) ++crossings;
        if (crossings > kMaxCrossings || comparisons > kMaxComparisons) return true;
    }
    return false;
}

}  // namespace

bool RefuseIfTangled(const GeoRing& outline, std::span<const GeoRing> holes, std::string_view tileID) {
    std::size_t edgeCount = outline.size();
    for (const GeoRing& hole : holes) edgeCount += hole.size();
    // Since n edges have fewer than n * n / 2 pairs, up to 100 of them (100 * 100 / 2 = 5000)
    // cannot pass the limit.
    if (edgeCount * edgeCount / 2 <= kMaxCrossings) return false;

    std::vector<SweptEdge> edges;
    edges.reserve(edgeCount);
    AppendEdges(outline, edges);
    for (const GeoRing& hole : holes) AppendEdges(hole, edges);
    if (!CrossTooOften(std::move(edges))) return false;
    LogWarning("Feature Error: a feature of tile {} is too tangled to be built.", tileID);
    return true;
}

}  // namespace orvane::engine
