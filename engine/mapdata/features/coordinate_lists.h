/// The forms in which sources write coordinates. A list that cannot be read is logged and gives nothing.
#pragma once

#include <optional>
#include <string_view>

#include "engine/mapdata/features/rings.h"

namespace orvane::engine {

class JsonValue;

/// A GeoJSON list of positions, each starting with a longitude and a latitude.
std::optional<GeoRing> ReadPositions(const JsonValue& positions);
/// A list of such lists.
std::optional<std::vector<GeoRing>> ReadPositionLists(const JsonValue& lists);

/// Eastings and northings in turn.
std::optional<GeoRing> ReadGridPairs(std::span<const std::string_view> numbers);

}  // namespace orvane::engine
