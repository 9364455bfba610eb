#pragma once

#include "platform/data/enum_names.h"

namespace orvane::engine {

/// The kind text of a transport feature is matched against these names.
enum class RoadFeatureKind { highway = 0, major_road = 1, minor_road = 2, rail = 3, path = 4, ferry = 5 };
ORVANE_ENUM_NAMES(RoadFeatureKind, highway, major_road, minor_road, rail, path, ferry)

enum class RoadRenderMethod { PolygonsAndLines = 0 };
ORVANE_ENUM_NAMES(RoadRenderMethod, PolygonsAndLines)

}  // namespace orvane::engine
