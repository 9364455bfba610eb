#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/theme/terrain_type.h"

namespace orvane::engine {

enum class ImageOverlayBehaviour { IndividualStyleControlled = 0, ForceOverrideStyle = 1, ForceBlendWithStyle = 2 };
ORVANE_ENUM_NAMES(ImageOverlayBehaviour, IndividualStyleControlled, ForceOverrideStyle, ForceBlendWithStyle)

/// The fields that a theme has in common with its settings asset. The two share the terrain types, which are never
/// null.
struct ThemeSettings {
    bool IncludeTerrainFill = true;
    bool IncludeTerrainEdge = true;
    bool IncludeBuildingCladding = true;
    bool IncludeImageOverlays = true;
    ImageOverlayBehaviour imageOverylayBehaviour = ImageOverlayBehaviour::IndividualStyleControlled;
    bool IncludeDataOverlays = true;

    std::shared_ptr<OrvaneTerrainSettings_Earth> EarthTerrain = std::make_shared<OrvaneTerrainSettings_Earth>();
    std::shared_ptr<OrvaneTerrainSettings_LandUse> LanduseTerrain = std::make_shared<OrvaneTerrainSettings_LandUse>();
    std::shared_ptr<OrvaneTerrainSettings_Water> WaterTerrain = std::make_shared<OrvaneTerrainSettings_Water>();
    std::shared_ptr<OrvaneTerrainSettings_Building> BuildingTerrain =
        std::make_shared<OrvaneTerrainSettings_Building>();
    std::shared_ptr<OrvaneTerrainSettings_Road> RoadTerrain = std::make_shared<OrvaneTerrainSettings_Road>();
};

/// How a generated place looks.
class OrvaneTheme : public ThemeSettings {
public:
    /// Hands each terrain type its list.
    void LoadSubtypes() const;
    /// Appends an error for each included subtype that has no style. True when there is none.
    bool DoValidation(std::vector<std::string>& errors) const;

    const std::string& ToString() const { return Name; }

    std::string Name;
    std::vector<std::shared_ptr<OrvaneTerrainSubtype_Earth>> EarthToRender;
    std::vector<std::shared_ptr<OrvaneTerrainSubtype_LandUse>> LandUseToRender;
    std::vector<std::shared_ptr<OrvaneTerrainSubtype_Water>> WaterToRender;
    std::vector<std::shared_ptr<OrvaneTerrainSubtype_Building>> BuildingsToRender;
    std::vector<std::shared_ptr<OrvaneTerrainSubtype_Road>> TransportToRender;
};

}  // namespace orvane::engine
