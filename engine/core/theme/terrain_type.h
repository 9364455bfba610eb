#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/theme/terrain_subtype.h"

namespace orvane::engine {

/// Earth, land use, water, buildings or roads: the settings of the whole type, and its subtypes by name.
class OrvaneTerrainType {
public:
    using Subtype = std::shared_ptr<OrvaneTerrainSubtype>;

    explicit OrvaneTerrainType(TerrainTypeCode code) : terrainTypeCode(code) {}
    virtual ~OrvaneTerrainType() = default;

    /// Files the subtypes under their trimmed names, beside a fallback in the engine's default style.
    /// A name that comes twice is a `SettingsError`.
    void LoadTerrainSubtypes(const std::vector<Subtype>& terrainSubtypes);
    /// The subtype of that name, else the default.
    Subtype GetTerrainSubType(std::string_view name) const;
    /// "default_fallback", else the built-in "undefined_subtype". Null only before the subtypes are loaded.
    Subtype GetDefaultSubtype() const;

    /// A subtype of this type's own kind.
    virtual Subtype NewSubtype(std::shared_ptr<OrvaneStyle> defaultStyle,
                               OrvaneTerrainType* parentTerrainType) const = 0;

    std::string ToString() const { return std::string(EnumName(terrainTypeCode)); }
    void ListFields(Fields& /*fields*/) {}

    TerrainTypeCode terrainTypeCode;
    int placedFillAssetCount = 0;
    int placedEdgeAssetCount = 0;
    int placedCladdingAssetCount = 0;
    std::map<std::string, Subtype, std::less<>> subtypes;
};

template <TerrainTypeCode Code, class Kind>
class TerrainTypeOf : public OrvaneTerrainType {
public:
    TerrainTypeOf() : OrvaneTerrainType(Code) {}

    Subtype NewSubtype(std::shared_ptr<OrvaneStyle> defaultStyle, OrvaneTerrainType* parentTerrainType) const override {
        auto subtype = std::make_shared<Kind>();
        subtype->style = std::move(defaultStyle);
        subtype->ParentTerrainType = parentTerrainType;
        return subtype;
    }
};

class OrvaneTerrainSettings_Earth final : public TerrainTypeOf<TerrainTypeCode::earth, OrvaneTerrainSubtype_Earth> {};
class OrvaneTerrainSettings_LandUse final
    : public TerrainTypeOf<TerrainTypeCode::landuse, OrvaneTerrainSubtype_LandUse> {};
class OrvaneTerrainSettings_Water final : public TerrainTypeOf<TerrainTypeCode::water, OrvaneTerrainSubtype_Water> {};

class OrvaneTerrainSettings_Building final
    : public TerrainTypeOf<TerrainTypeCode::buildings, OrvaneTerrainSubtype_Building> {
public:
    void ListFields(Fields& fields);

    /// Gathers the parts of a building under one object.
    bool GroupChildParts = true;
    bool filterBuildingsByArea = false;
    float minAreaSqrMeters = 0;
    float maxAreaSqrMeters = 0;
};

class OrvaneTerrainSettings_Road final
    : public TerrainTypeOf<TerrainTypeCode::transportNetwork, OrvaneTerrainSubtype_Road> {
public:
    void ListFields(Fields& fields);

    /// Metres above the terrain.
    float baseAltitude = 0;
    float bridgeElevationDefault = 4;
    /// Metres below it.
    float tunnelDepthDefault = 4;
    bool enableRoadClipping = true;
};

}  // namespace orvane::engine
