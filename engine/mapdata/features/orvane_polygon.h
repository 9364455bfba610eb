#pragma once

#include "engine/mapdata/features/orvane_feature.h"

namespace orvane::engine {

class JsonValue;

/// An area of earth, land use or water. However the source winds its rings, the outline runs clockwise on a map and
/// the holes anticlockwise, so the area always lies to the right of an edge.
class OrvanePolygon : public OrvaneFeature {
public:
    using OrvaneFeature::OrvaneFeature;

    /// Each of these is true when the outline has a point. The first ring is the outline and the others are holes.
    bool InitialiseWithXYZ(const FeatureSource& source, std::vector<GeoRing> rings);
    /// From the coordinates of a GeoJSON polygon. One that cannot be read is logged.
    bool InitialiseWithMercator(const FeatureSource& source, const JsonValue& rings);
    /// From eastings and northings in turn.
    bool InitialiseWithBNG(const FeatureSource& source, std::span<const std::string_view> numbers);

    void SetProperties(const FeatureProperties& properties) override;

    /// Hands the feature to the renderer of the run, unless it has fewer than three points or is absurd.
    void PushToRenderer();

    /// Makes and pushes the polygon that covers a tile. `scale` grows it from the south-western corner.
    static std::shared_ptr<OrvanePolygon> PushAsTileShape(const FeatureSource& source, GeoBox tile, double scale = 1);

private:
    virtual void HandToRenderer();
};

}  // namespace orvane::engine
