#pragma once

#include "engine/core/settings/style_interface.h"
#include "engine/core/theme/theme.h"

namespace orvane::engine {

/// One subtype as a theme file lists it.
struct OrvaneTerrainSubtypeInterface {
    /// Gives the subtype a style object of its own.
    void SetVariables(OrvaneTerrainSubtype& subtype) const;
    void ListFields(Fields& fields);

    std::string SubtypeName;
    std::shared_ptr<OrvaneStyleInterface> style;
    bool Include = true;
};

template <class Subtype>
struct SubtypeEntry : OrvaneTerrainSubtypeInterface {
    std::shared_ptr<Subtype> Instantiate() const {
        auto subtype = std::make_shared<Subtype>();
        SetVariables(*subtype);
        return subtype;
    }
    SubtypeEntry ShallowCopy() const { return *this; }
};

using OrvaneTerrainSubtype_EarthInterface = SubtypeEntry<OrvaneTerrainSubtype_Earth>;
using OrvaneTerrainSubtype_LandUseInterface = SubtypeEntry<OrvaneTerrainSubtype_LandUse>;
using OrvaneTerrainSubtype_WaterInterface = SubtypeEntry<OrvaneTerrainSubtype_Water>;
using OrvaneTerrainSubtype_BuildingInterface = SubtypeEntry<OrvaneTerrainSubtype_Building>;

struct OrvaneTerrainSubtype_RoadInterface : OrvaneTerrainSubtypeInterface {
    /// A width below a centimetre becomes 1, here and in the subtype.
    std::shared_ptr<OrvaneTerrainSubtype_Road> Instantiate();
    OrvaneTerrainSubtype_RoadInterface ShallowCopy() const { return *this; }
    void ListFields(Fields& fields);

    float roadWidth = 1;  ///< Metres.
};

/// A theme file.
class OrvaneThemeInterface final : public ThemeSettings {
public:
    /// A new theme with its subtypes loaded. The engine's default style must be set by now.
    std::shared_ptr<OrvaneTheme> Instantiate();
    /// Gives the theme subtypes of its own, and this asset's terrain types.
    void SetVariables(OrvaneTheme& theme);
    /// The copy has lists of its own, but shares the terrain types and the styles.
    static void DeepCopy(OrvaneThemeInterface& toTheme, const OrvaneThemeInterface& fromTheme) { toTheme = fromTheme; }

    void ListFields(Fields& fields);
    void Validate(const DataNode& node);

    std::string ThemeName = "NewOrvaneTheme";
    std::vector<OrvaneTerrainSubtype_EarthInterface> EarthToRender;
    std::vector<OrvaneTerrainSubtype_LandUseInterface> LandUseToRender;
    std::vector<OrvaneTerrainSubtype_WaterInterface> WaterToRender;
    std::vector<OrvaneTerrainSubtype_BuildingInterface> BuildingsToRender;
    std::vector<OrvaneTerrainSubtype_RoadInterface> TransportToRender;

private:
    /// The file, for errors that show only when the theme is built.
    std::string origin_ = "The theme";
};

}  // namespace orvane::engine
