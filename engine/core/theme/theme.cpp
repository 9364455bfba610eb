/*
 * Pairs each of a theme's five lists with its terrain type, then either loads the lists or checks
 * them for missing styles. Both go through one helper, so a further kind of terrain is added there
 * once. Loading is const because it changes the terrain types behind their shared pointers, not
 * the theme's own members.
 */
#include "engine/core/theme/theme.h"

#include <fmt/core.h>

namespace orvane::engine {
namespace {

template <class Visitor>
void ForEachTerrainType(const OrvaneTheme& theme, const Visitor& visit) {
    const auto offer = [&](OrvaneTerrainType& type, const auto& list) {
        // The lists differ in element type, so each is copied into pointers to the base class. The
        // subtypes themselves are shared, and what a visitor writes to them shows in the theme.
        visit(type, std::vector<OrvaneTerrainType::Subtype>(list.begin(), list.end()));
    };
    offer(*theme.EarthTerrain, theme.EarthToRender);
    offer(*theme.LanduseTerrain, theme.LandUseToRender);
    offer(*theme.WaterTerrain, theme.WaterToRender);
    offer(*theme.BuildingTerrain, theme.BuildingsToRender);
    offer(*theme.RoadTerrain, theme.TransportToRender);
}

}  // namespace

void OrvaneTheme::LoadSubtypes() const {
    ForEachTerrainType(*this, [](OrvaneTerrainType& type, const auto& list) { type.LoadTerrainSubtypes(list); });
}

bool OrvaneTheme::DoValidation(std::vector<std::string>& errors) const {
    // The caller's list may already hold errors, so only its growth decides the result.
    const std::size_t before = errors.size();
    ForEachTerrainType(*this, [&](const OrvaneTerrainType& type, const auto& list) {
        for (const auto& subtype : list)
            if (subtype->Include && !subtype->style)
                errors.push_back(
                    fmt::format("Your current theme is missing a style for {} terrain under the {} subtype.",
                                type.ToString(), subtype->SubtypeName));
    });
    return errors.size() == before;
}

}  // namespace orvane::engine
