#pragma once

#include "engine/mapdata/features/orvane_polygon.h"

namespace orvane::engine {

class OrvaneStyle_Buildings;

class OrvaneBuildingFeature : public OrvanePolygon {
public:
    using OrvanePolygon::OrvanePolygon;

    /// A height from a source, at the renderer's scale. Nothing when it is missing, or beyond belief.
    static std::optional<float> WorldHeight(std::optional<double> meters);

    void SetProperties(const FeatureProperties& properties) override;

    /// Null unless the subtype's style is one for buildings.
    const OrvaneStyle_Buildings* GetBuildingStyle() const;

    /// Settles `TopElevationMeters`: the source's height, or one drawn from the style when there is none or the style
    /// ignores it.
    float CalcTopElevationMeters() override;

    std::string AddressStreet;
    std::string AddressHouseNumber;
    std::string RoofShape;

private:
    void HandToRenderer() override;

    bool isHeightSettled_ = false;
};

}  // namespace orvane::engine
