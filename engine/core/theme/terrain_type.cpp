/*
 * Keeps each terrain type's table of subtypes and answers lookups in it. Loading empties the
 * table, adds the built-in fallback and then files the theme's own list. A lookup tries the name
 * asked for, then the theme's fallback, then the built-in one, so after a load it finds an entry
 * for any name.
 */
#include "engine/core/theme/terrain_type.h"

#include "engine/core/orvane.h"
#include "engine/foundation/tools/parsing.h"
#include "platform/data/fields.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

constexpr std::string_view kThemeFallback = "default_fallback";
constexpr std::string_view kBuiltInFallback = "undefined_subtype";

}  // namespace

void OrvaneTerrainType::LoadTerrainSubtypes(const std::vector<Subtype>& terrainSubtypes) {
    subtypes.clear();
    // Goes in before the list, so a listed subtype that is also named "undefined_subtype" is
    // refused as a duplicate.
    subtypes.emplace(kBuiltInFallback, NewSubtype(Orvane::Instance().defaultOrvaneStyle, this));

    // Counts down, so a list of three gets 3, 2 and 1.
    int order = static_cast<int>(terrainSubtypes.size());
    for (const Subtype& subtype : terrainSubtypes) {
        subtype->subtypeOrder = order--;
        subtype->ParentTerrainType = this;
        const std::string_view name = MiscTools::Trimmed(subtype->SubtypeName);
        // `emplace` keeps the earlier entry and reports false. The throw leaves the table with the
        // fallback and the subtypes filed before the duplicate.
        if (subtypes.emplace(name, subtype).second) continue;
        LogInfo("An error occured due to the subtype '{}' being defined twice.", name);
        throw SettingsError(fmt::format("SubtypeName: two {} subtypes are named '{}'", ToString(), name));
    }
}

// The name must match a key exactly, including case. The keys were trimmed on loading, but `name`
// is not trimmed here.
OrvaneTerrainType::Subtype OrvaneTerrainType::GetTerrainSubType(std::string_view name) const {
    const auto entry = subtypes.find(name.empty() ? kThemeFallback : name);
    return entry != subtypes.end() ? entry->second : GetDefaultSubtype();
}

OrvaneTerrainType::Subtype OrvaneTerrainType::GetDefaultSubtype() const {
    for (const std::string_view name : {kThemeFallback, kBuiltInFallback})
        if (const auto entry = subtypes.find(name); entry != subtypes.end()) return entry->second;
    LogWarning("Warning! No style provided for undefined terrain subtypes via the Orvane Skin.");
    return nullptr;
}

void OrvaneTerrainSettings_Building::ListFields(Fields& fields) {
    fields("GroupChildParts", GroupChildParts);
    fields("filterBuildingsByArea", filterBuildingsByArea);
    fields("minAreaSqrMeters", minAreaSqrMeters);
    fields("maxAreaSqrMeters", maxAreaSqrMeters);
}

void OrvaneTerrainSettings_Road::ListFields(Fields& fields) {
    fields("baseAltitude", baseAltitude);
    fields("bridgeElevationDefault", bridgeElevationDefault);
    fields("tunnelDepthDefault", tunnelDepthDefault);
    fields("enableRoadClipping", enableRoadClipping);
}

}  // namespace orvane::engine
