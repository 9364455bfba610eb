#pragma once

#include <vector>

#include <glm/mat2x2.hpp>

#include "engine/mapdata/geo/geo_location.h"

namespace orvane::engine {

/// A box on the British National Grid, in metres.
struct NationalGridBox {
    double bngCenterEasting = 0;
    double bngCenterNorthing = 0;
    double bngSouth = 0;
    double bngWest = 0;
    double bngNorth = 0;
    double bngEast = 0;
    /// World x and z of a metre east, then of a metre north, on the grid. The grid is turned and stretched a little
    /// against the area's own metres, which follow the meridians: half a degree and a thousandth in the west of
    /// England.
    glm::dmat2 worldPerGridMetre{1.0};
    /// World x and z of the centre.
    glm::dvec2 worldCenter{0.0};
};

/// The easting and northing of each WGS 84 place. Throws when PROJ or its database is not installed.
std::vector<GenericGeoLocation> ToNationalGrid(const std::vector<GeoLocationLatLng>& places);

}  // namespace orvane::engine
