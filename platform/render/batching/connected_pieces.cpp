/*
 * Starts the pieces off by giving vertices at the same point a common parent, found through a hash
 * table with open addressing.
 */
#include "platform/render/batching/connected_pieces.h"

#include <bit>

namespace orvane {

namespace {

std::size_t HashOfPoint(Vec3 position) {
    std::uint64_t hash = 0;
    for (int axis = 0; axis < 3; ++axis)
        hash = (hash ^ std::bit_cast<std::uint32_t>(position[axis])) * 0x9E3779B97F4A7C15ull;
    return hash >> 36;
}

}  // namespace

ConnectedPieces::ConnectedPieces(std::span<const Vec3> positions) : parents_(positions.size()) {
    constexpr std::uint32_t kFree = ~0u;
    // At least twice as many slots as vertices, so probing ends at a free one: 100 vertices get
    // 256.
    std::vector<std::uint32_t> table(std::bit_ceil(positions.size() * 2 + 1), kFree);
    const std::size_t mask = table.size() - 1;
    for (std::uint32_t vertex = 0; vertex < positions.size(); ++vertex) {
        std::size_t slot = HashOfPoint(positions[vertex]) & mask;
        while (table[slot] != kFree && positions[table[slot]] != positions[vertex]) slot = (slot + 1) & mask;
        if (table[slot] == kFree) table[slot] = vertex;
        // The first vertex at a point is its own parent, which makes it a root.
        parents_[vertex] = table[slot];
    }
}

}  // namespace orvane
