#pragma once

#include <memory>
#include <string>

#include "engine/core/theme/style.h"

namespace orvane::engine {

class OrvaneTerrainType;

/// A kind of feature within a terrain type (a park, a minor road) and its style. Getters give the style's value, or
/// the caller's default where the style has none; they draw from the engine's generator.
class OrvaneTerrainSubtype {
public:
    virtual ~OrvaneTerrainSubtype() = default;

    virtual bool DoIncludeSides() const { return !style || style->includeSides; }
    float GetSideHeight(float defaultHeight) const;
    MaterialList GetRandomTopMaterials(std::shared_ptr<Material> defaultMaterial) const;
    MaterialList GetRandomSideMaterials(std::shared_ptr<Material> defaultMaterial) const;
    UVNinja::UVMethodPolyPlane GetTopUVMethod(UVNinja::UVMethodPolyPlane defaultUVMethod) const;
    UVNinja::UVMethodQuad GetSideUVMethod(UVNinja::UVMethodQuad defaultUVMethod) const;
    ImageOverlayMethod GetOverlayMethod(ImageOverlayMethod defaultOverlayMethod) const;

    /// Null when there is no style or it is of another kind, as the built-in fallback's is.
    template <class Style>
    const Style* StyleAs() const {
        return dynamic_cast<const Style*>(style.get());
    }

    std::string ToString() const;
    /// The same name, and both with or both without a style.
    bool Equals(const OrvaneTerrainSubtype& other) const {
        return SubtypeName == other.SubtypeName && !style == !other.style;
    }

    std::string SubtypeName;
    std::shared_ptr<OrvaneStyle> style;
    bool Include = true;
    /// The first of a theme's list has the list's length and the last has 1; the built-in fallback has -1.
    int subtypeOrder = -1;
    /// Good for as long as the theme is.
    OrvaneTerrainType* ParentTerrainType = nullptr;
};

class OrvaneTerrainSubtype_Earth final : public OrvaneTerrainSubtype {};
class OrvaneTerrainSubtype_LandUse final : public OrvaneTerrainSubtype {};
class OrvaneTerrainSubtype_Water final : public OrvaneTerrainSubtype {};

class OrvaneTerrainSubtype_Building final : public OrvaneTerrainSubtype {
public:
    bool DoIncludeSides() const override { return true; }
};

class OrvaneTerrainSubtype_Road final : public OrvaneTerrainSubtype {
public:
    float roadWidth = 1;  ///< Metres.
};

}  // namespace orvane::engine
