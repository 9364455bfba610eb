#pragma once

#include <string_view>

#include "engine/mapdata/features/rings.h"

namespace orvane::engine {

/// True, with a warning, for rings or a line that cross themselves thousands of times. A few crossings are common in
/// map data and are built; each one is a new vertex, though, so a small scribble would take minutes to clip.
bool RefuseIfTangled(const GeoRing& outline, std::span<const GeoRing> holes, std::string_view tileID);

}  // namespace orvane::engine
