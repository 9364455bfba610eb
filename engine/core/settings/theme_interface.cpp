/*
 * Reads theme content and builds from it the theme that a run uses. Validate checks the raw
 * content for extreme road measures and notes the file. Instantiate copies the settings, makes new
 * subtypes and styles from the entries, and then calls LoadSubtypes, prefixing its settings errors
 * with that file.
 */
#include "engine/core/settings/theme_interface.h"

#include <cmath>

#include <fmt/core.h>

#include "platform/data/fields.h"

namespace orvane::engine {
namespace {

constexpr float kWidestRoadMetres = 200;
constexpr float kLargestRoadOffsetMetres = 1000;

// Checks the content node, not the value read from it, so that the error is raised on the field
// itself. An absent field passes.
void LimitMetres(const DataNode& object, std::string_view field, float limit) {
    if (const std::optional<DataNode> metres = object.Find(field); metres && std::abs(metres->AsNumber()) > limit)
        metres->Fail(fmt::format("must be within {} m of 0", limit));
}

template <class Entry, class Subtype>
void InstantiateEntries(std::vector<Entry>& entries, std::vector<std::shared_ptr<Subtype>>& subtypes) {
    subtypes.clear();
    // The entries are not const because a road's Instantiate may correct its own roadWidth.
    for (Entry& entry : entries) subtypes.push_back(entry.Instantiate());
}

}  // namespace

void OrvaneTerrainSubtypeInterface::SetVariables(OrvaneTerrainSubtype& subtype) const {
    subtype.SubtypeName = SubtypeName;
    // Each call makes a new style, so subtypes get separate ones even where their entries share a
    // style asset. Without an asset, the subtype's style is left as it is.
    if (style) subtype.style = style->Instantiate();
    subtype.Include = Include;
}

void OrvaneTerrainSubtypeInterface::ListFields(Fields& fields) {
    fields("SubtypeName", SubtypeName);
    fields("style", style);
    fields("Include", Include);
}

std::shared_ptr<OrvaneTerrainSubtype_Road> OrvaneTerrainSubtype_RoadInterface::Instantiate() {
    constexpr float kLeastWidth = 0.01f;
    // LimitMetres bounds only the distance from 0, so a negative width can get this far: -5 passes
    // there and becomes 1 here.
    if (roadWidth < kLeastWidth) roadWidth = 1;
    auto subtype = std::make_shared<OrvaneTerrainSubtype_Road>();
    SetVariables(*subtype);
    subtype->roadWidth = roadWidth;
    return subtype;
}

void OrvaneTerrainSubtype_RoadInterface::ListFields(Fields& fields) {
    OrvaneTerrainSubtypeInterface::ListFields(fields);
    fields("roadWidth", roadWidth);
}

std::shared_ptr<OrvaneTheme> OrvaneThemeInterface::Instantiate() {
    auto theme = std::make_shared<OrvaneTheme>();
    SetVariables(*theme);
    try {
        // Has to follow SetVariables, which fills the lists of subtypes.
        theme->LoadSubtypes();
    } catch (const SettingsError& error) {
        throw SettingsError(fmt::format("{}: {}", origin_, error.what()));
    }
    return theme;
}

void OrvaneThemeInterface::SetVariables(OrvaneTheme& theme) {
    static_cast<ThemeSettings&>(theme) = *this;
    theme.Name = ThemeName;
    InstantiateEntries(EarthToRender, theme.EarthToRender);
    InstantiateEntries(LandUseToRender, theme.LandUseToRender);
    InstantiateEntries(WaterToRender, theme.WaterToRender);
    InstantiateEntries(BuildingsToRender, theme.BuildingsToRender);
    InstantiateEntries(TransportToRender, theme.TransportToRender);
}

void OrvaneThemeInterface::Validate(const DataNode& node) {
    origin_ = node.Origin();
    if (const std::optional<DataNode> roads = node.Find("TransportToRender"))
        for (const DataNode& road : roads->Items()) LimitMetres(road, "roadWidth", kWidestRoadMetres);
    if (const std::optional<DataNode> settings = node.Find("RoadTerrain"))
        for (const char* offset : {"baseAltitude", "bridgeElevationDefault", "tunnelDepthDefault"})
            LimitMetres(*settings, offset, kLargestRoadOffsetMetres);
}

void OrvaneThemeInterface::ListFields(Fields& fields) {
    fields("ThemeName", ThemeName);
    fields("IncludeTerrainFill", IncludeTerrainFill);
    fields("IncludeTerrainEdge", IncludeTerrainEdge);
    fields("IncludeBuildingCladding", IncludeBuildingCladding);
    fields("IncludeImageOverlays", IncludeImageOverlays);
    fields("imageOverylayBehaviour", imageOverylayBehaviour);
    fields("IncludeDataOverlays", IncludeDataOverlays);
    // Dereferenced, so content fills the terrain object that the asset already holds; the pointer
    // must not be null here.
    fields("EarthTerrain", *EarthTerrain);
    fields("EarthToRender", EarthToRender);
    fields("LanduseTerrain", *LanduseTerrain);
    fields("LandUseToRender", LandUseToRender);
    fields("WaterTerrain", *WaterTerrain);
    fields("WaterToRender", WaterToRender);
    fields("BuildingTerrain", *BuildingTerrain);
    fields("BuildingsToRender", BuildingsToRender);
    fields("RoadTerrain", *RoadTerrain);
    fields("TransportToRender", TransportToRender);
}

}  // namespace orvane::engine
