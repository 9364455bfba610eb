/// What the layers and attributes of Mapbox Streets version 7 mean to the engine.
#pragma once

#include <string_view>

namespace orvane::engine {

class FeatureProperties;
class OrvaneBuildingFeature;
class OrvanePolygon;
class OrvaneTransportFeature;

/// The terrain type of a layer; empty for one that is skipped.
std::string_view CastLayerFromMapBoxToOrvane(std::string_view mapBoxLayerName);

/// The road kind of a class. An unknown class is logged and counts as a minor road.
std::string_view CastTransTypeFromMapBoxToOrvane(std::string_view mapBoxTransClass);

void SetLineAttributes(OrvaneTransportFeature& line, const FeatureProperties& attributes);
void SetPolyAttributes(OrvanePolygon& polygon, const FeatureProperties& attributes);
void SetBuildingFeatureAttributes(OrvaneBuildingFeature& building, const FeatureProperties& attributes);

}  // namespace orvane::engine
