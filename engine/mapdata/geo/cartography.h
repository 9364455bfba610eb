/// Distances on the globe and the arithmetic of Web Mercator tiles. Angles are degrees.
#pragma once

#include "engine/mapdata/geo/geo_location.h"

namespace orvane::engine::Cartography {

inline constexpr double earthMeanRadiusMeters = 6378137.0240878;
/// The Mercator world ends this far north and south.
inline constexpr double kMercatorLatitudeLimit = 85.0511287798066;

double deg2rad(double deg);
double rad2deg(double rad);

/// Along a great circle, in kilometres ('K'), metres ('M'), nautical miles ('N') or else statute miles.
double CalcDistanceBetweenCoordinates(double lat1, double lon1, double lat2, double lon2, char unit);

/// Where one arrives after `distance` metres, having set out `bearing` degrees clockwise from north.
GeoLocationLatLng LatLonDestPoint(GeoLocationLatLng origin, double bearing, double distance);

/// The number of tiles across the world.
double GetMapDimensions(int zoomLevel);

/// The column and the row of the tile that holds a place. Row 0 is in the north.
double getTileX(double lat, double lng, int zoomLevel);
double getTileY(double lat, double lng, int zoomLevel);

/// The longitude of a column's western edge.
double GetTileXLeftSideToLng(double tileX, int zoomLevel);
/// The latitude of a row's northern edge.
double GetTileYBottomSideToLat(double tileY, int zoomLevel);

}  // namespace orvane::engine::Cartography
