/*
 * Translates the names and attributes of the Streets tiles into the engine's own. Two fixed tables
 * map layers and road classes, and the setters copy a feature's attributes onto a road, an area or
 * a building. An unknown layer gives an empty name, while an unknown road class is logged and
 * treated as a minor road.
 */
#include "engine/mapdata/parsers/mvt/streets_schema.h"

#include "engine/foundation/tools/text.h"
#include "engine/mapdata/features/feature_properties.h"
#include "engine/mapdata/features/orvane_building_feature.h"
#include "engine/mapdata/features/orvane_transport_feature.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

// Both views refer to constants, so a name returned from the tables stays valid for the whole run.
struct Translation {
    std::string_view theirs;
    std::string_view ours;
};

constexpr Translation kLayers[] = {
    {"landuse", kLandUseTerrain}, {"building", kBuildingsTerrain}, {"road", kRoadsTerrain},
    {"water", kWaterTerrain},     {"aeroway", kLandUseTerrain},    {"barrier_line", kLandUseTerrain},
};

// Several classes share one kind, and the engine's own names for roads map to themselves. The rank
// is not always the obvious one: "primary" is a major road but "trunk" a minor one.
constexpr Translation kRoadClasses[] = {
    {"motorway", "highway"},
    {"highway", "highway"},
    {"motorway_link", "major_road"},
    {"primary", "major_road"},
    {"major_road", "major_road"},
    {"trunk", "minor_road"},
    {"secondary", "minor_road"},
    {"tertiary", "minor_road"},
    {"link", "minor_road"},
    {"street", "minor_road"},
    {"street_limited", "minor_road"},
    {"minor_road", "minor_road"},
    {"service", "path"},
    {"track", "path"},
    {"path", "path"},
    {"pedestrian", "path"},
    {"golf", "path"},
    {"construction", "path"},
    {"rail", "rail"},
    {"major_rail", "rail"},
    {"minor_rail", "rail"},
    {"ferry", "ferry"},
    {"aerialway", "ferry"},
    {"default_fallback", "default_fallback"},
};

}  // namespace

// Letter case is ignored here, unlike in the lookup of road classes, where "Motorway" would not
// match "motorway".
std::string_view CastLayerFromMapBoxToOrvane(std::string_view mapBoxLayerName) {
    for (const Translation& layer : kLayers)
        if (MiscTools::EqualsIgnoringCase(layer.theirs, mapBoxLayerName)) return layer.ours;
    return {};
}

std::string_view CastTransTypeFromMapBoxToOrvane(std::string_view mapBoxTransClass) {
    for (const Translation& roadClass : kRoadClasses)
        if (roadClass.theirs == mapBoxTransClass) return roadClass.ours;
    LogWarning("Unrecognised MapBox transport class '{}'", mapBoxTransClass);
    return "minor_road";
}

void SetLineAttributes(OrvaneTransportFeature& line, const FeatureProperties& attributes) {
    line.RawProperties = attributes.ToString();
    // A class is translated and sets both fields: "trunk" makes each "minor_road". Without a
    // class, the type goes untranslated into the subtype alone, and `FeatureKind` keeps its value.
    if (const std::optional<std::string> roadClass = attributes.Text("class"))
        line.TerrainSubtypeName = line.FeatureKind = CastTransTypeFromMapBoxToOrvane(*roadClass);
    else
        line.TerrainSubtypeName = attributes.Text("type").value_or("");
    const std::optional<std::string> structure = attributes.Text("structure");
    // A missing attribute equals no text, so the flags become false without a separate test.
    line.IsBridge = structure == "bridge";
    line.IsTunnel = structure == "tunnel";
    line.IsOneWay = attributes.Text("oneway") == "true";
}

void SetPolyAttributes(OrvanePolygon& polygon, const FeatureProperties& attributes) {
    polygon.RawProperties = attributes.ToString();
    // The type is used only when there is no class at all; a class that yields no text gives an
    // empty name.
    polygon.TerrainSubtypeName = attributes.Text(attributes.Has("class") ? "class" : "type").value_or("");
}

void SetBuildingFeatureAttributes(OrvaneBuildingFeature& building, const FeatureProperties& attributes) {
    SetPolyAttributes(building, attributes);
    building.IsUnderground = attributes.Text("underground") == "true";
    building.IsChild = attributes.Text("type") == "building:part";

    const std::optional<float> top = OrvaneBuildingFeature::WorldHeight(attributes.Number("height"));
    // Without a usable height, the elevations and `IsKnownExtrusion` stay as they were, even if a
    // minimum height is given.
    if (!top) return;
    const std::optional<float> base = OrvaneBuildingFeature::WorldHeight(attributes.Number("min_height"));
    const std::optional<std::string> extrude = attributes.Text("extrude");
    building.IsKnownExtrusion = extrude && extrude != "false";
    if (base) building.BaseElevationMeters = *base;
    // The top is held back only when extrusion is "false" and there is no base. A height of 12
    // with "false" leaves the top alone; adding a minimum height of 3 sets both. A missing
    // `extrude` does not hold it back.
    if (base || extrude != "false") building.TopElevationMeters = *top;
}

}  // namespace orvane::engine
