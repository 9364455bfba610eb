/// Places on the generated city's streets.
#pragma once

#include <span>
#include <vector>

#include "platform/math/rect.h"

namespace orvane::app {

struct StreetPoint {
    /// On the road's surface, in its middle.
    Vec3 position{0};
    /// Along the street; level, of unit length.
    Vec3 direction{0};
    float width = 0;
    /// Rise over run.
    float slope = 0;
};

/// The ground that the generated tiles cover.
Rect CityArea();

/// Points every few metres along the streets for cars, where they lie on open ground and on the navigation mesh.
std::vector<StreetPoint> FindStreetPoints(const Rect& area);

/// Wide, level and roomy places, spread round the middle of the area. Each faces the way with the longer view.
/// There must be some streets.
std::vector<StreetPoint> ChooseStartPoints(std::span<const StreetPoint> streets, const Rect& area, int count);

}  // namespace orvane::app
