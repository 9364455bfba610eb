/*
 * Reads coordinate lists from parsed GeoJSON or from plain number texts into rings of points. The
 * readers work on an all-or-nothing rule: one bad entry is logged and the whole result is refused,
 * so a caller never gets a ring with points missing. An empty list is no error and gives an empty
 * result.
 */
#include "engine/mapdata/features/coordinate_lists.h"

#include "engine/foundation/tools/parsing.h"
#include "engine/mapdata/io/json.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

// Returns nullopt_t so that one return statement can log and refuse, whichever optional the caller
// gives back.
std::nullopt_t RefuseCoordinates(std::string_view why) {
    LogWarning("Feature Error: {}", why);
    return std::nullopt;
}

}  // namespace

std::optional<GeoRing> ReadPositions(const JsonValue& positions) {
    const JsonValue::List* list = positions.AsList();
    if (!list) return RefuseCoordinates("the positions are not a list.");
    GeoRing ring;
    ring.reserve(list->size());
    for (const JsonValue& position : *list) {
        const JsonValue::List* items = position.AsList();
        // Items after the second, such as an altitude, are ignored.
        if (!items || items->size() < 2) return RefuseCoordinates("a position lacks a coordinate.");
        const double* longitude = (*items)[0].AsNumber();
        const double* latitude = (*items)[1].AsNumber();
        if (!longitude || !latitude) return RefuseCoordinates("a coordinate is not a number.");
        ring.push_back({*longitude, *latitude});
    }
    return ring;
}

std::optional<std::vector<GeoRing>> ReadPositionLists(const JsonValue& lists) {
    if (!lists.AsList()) return RefuseCoordinates("the rings are not a list.");
    std::vector<GeoRing> rings;
    for (const JsonValue& positions : *lists.AsList()) {
        std::optional<GeoRing> ring = ReadPositions(positions);
        // ReadPositions has already logged the reason, so nothing is added here.
        if (!ring) return std::nullopt;
        rings.push_back(std::move(*ring));
    }
    return rings;
}

std::optional<GeoRing> ReadGridPairs(std::span<const std::string_view> numbers) {
    // An even count is what lets the loop below read numbers[i + 1] without a check of its own.
    if (numbers.size() % 2 != 0) {
        LogWarning("BNG Coordinates not provided in x,y pairs!");
        return std::nullopt;
    }
    GeoRing ring;
    ring.reserve(numbers.size() / 2);
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        const std::optional<double> easting = MiscTools::ParseNumber(numbers[i]);
        const std::optional<double> northing = MiscTools::ParseNumber(numbers[i + 1]);
        if (!easting || !northing) return RefuseCoordinates("a grid coordinate is not a number.");
        // Stored x first, like longitude in ReadPositions. The values stay in grid units; nothing
        // is converted to degrees here.
        ring.push_back({*easting, *northing});
    }
    return ring;
}

}  // namespace orvane::engine
