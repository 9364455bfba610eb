#pragma once

#include <vector>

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
    /// World x and z per metre east and north on the grid. The grid is turned and stretched a little against the
    /// area's own metres, which follow the meridians: half a degree and a thousandth in the west of England.
    double xPerEasting = 1;
    double xPerNorthing = 0;
    double zPerEasting = 0;
    double zPerNorthing = 1;
    /// Where the centre lies in world space.
    double worldCenterX = 0;
    double worldCenterZ = 0;
};

/// The easting and northing of each WGS 84 place. Throws when PROJ or its database is not installed.
std::vector<GenericGeoLocation> ToNationalGrid(const std::vector<GeoLocationLatLng>& places);

}  // namespace orvane::engine
