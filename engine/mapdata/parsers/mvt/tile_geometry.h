/// The geometry of a vector tile's features, in the tile's own whole units: x grows east and y south.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/mapdata/features/rings.h"

namespace orvane::engine {

/// The bytes are a tile by their framing, but what they say cannot be.
struct CorruptTile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Counts for a tile's verbose report.
struct GeometrySummary {
    std::int64_t total = 0;
    std::int64_t commands = 0;
    std::int64_t moveTo = 0;
    std::int64_t lineTo = 0;
    std::int64_t close = 0;
    std::int64_t degeneratePolygons = 0;
    std::int64_t emptyGeoms = 0;
};

/// Throws `CorruptTile` for an unknown command, or one that counts more points than follow it.
void CheckGeometry(std::span<const std::uint32_t> geometry);

/// Runs a feature's commands, and adds them to the summary. A closed ring ends with its first point.
/// Throws as `CheckGeometry` does.
std::vector<GeoRing> DecodeGeometry(std::span<const std::uint32_t> geometry, GeometrySummary& summary);

}  // namespace orvane::engine
