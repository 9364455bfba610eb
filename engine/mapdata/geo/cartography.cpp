/*
 * Measures distances and finds destinations on a sphere, and projects latitude and longitude onto
 * the square grid of Web Mercator tiles. The tile functions scale by GetMapDimensions, and the
 * last two undo getTileX and getTileY up to the floor. Nothing is stored, and places off the map
 * are not held to its limits.
 */
#include "engine/mapdata/geo/cartography.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane::engine::Cartography {
namespace {

using std::numbers::pi;

constexpr double kMilesPerDegree = 60 * 1.1515;

double UnitsPerMile(char unit) {
    switch (unit) {
        case 'K': return 1.609344;
        case 'M': return 1609.344;
        case 'N': return 0.8684;
        default: return 1;
    }
}

}  // namespace

double deg2rad(double deg) {
    return deg * pi / 180;
}

double rad2deg(double rad) {
    return rad / pi * 180;
}

double CalcDistanceBetweenCoordinates(double lat1, double lon1, double lat2, double lon2, char unit) {
    // Rounding leaves the cosine of no angle a little above 1, or below.
    if (lat1 == lat2 && lon1 == lon2) return 0;
    const double from = deg2rad(lat1);
    const double to = deg2rad(lat2);
    const double cosine =
        std::sin(from) * std::sin(to) + std::cos(from) * std::cos(to) * std::cos(deg2rad(lon1 - lon2));
    return rad2deg(std::acos(std::clamp(cosine, -1.0, 1.0))) * kMilesPerDegree * UnitsPerMile(unit);
}

GeoLocationLatLng LatLonDestPoint(GeoLocationLatLng origin, double bearing, double distance) {
    const double from = deg2rad(origin.latitude);
    const double heading = deg2rad(bearing);
    const double arc = distance / earthMeanRadiusMeters;
    const double to = std::asin(std::sin(from) * std::cos(arc) + std::cos(from) * std::sin(arc) * std::cos(heading));
    const double eastward =
        std::atan2(std::sin(heading) * std::sin(arc) * std::cos(from), std::cos(arc) - std::sin(from) * std::sin(to));
    // Half a turn is added before the remainder and taken off after: 179 degrees plus 2 eastward
    // makes 361, leaves 1 and ends at -179.
    return {rad2deg(to), rad2deg(std::fmod(deg2rad(origin.longitude) + eastward + pi, 2 * pi) - pi)};
}

double GetMapDimensions(int zoomLevel) {
    return std::ldexp(1.0, zoomLevel);
}

double getTileX(double /*lat*/, double lng, int zoomLevel) {
    // Longitude 0 at zoom 1 gives 180 / 360 * 2 = 1. Longitude 180 gives 2, one past the last
    // column.
    return std::floor((lng + 180) / 360 * GetMapDimensions(zoomLevel));
}

double getTileY(double lat, double /*lng*/, int zoomLevel) {
    // Not quite pi / 180, so using deg2rad instead could move a place on a tile edge into the
    // other row.
    constexpr double kRadiansPerDegree = 0.017453293005625408;
    const double angle = lat * kRadiansPerDegree;
    return std::floor((1 - std::log(std::tan(angle) + 1 / std::cos(angle)) / pi) * 0.5 * GetMapDimensions(zoomLevel));
}

double GetTileXLeftSideToLng(double tileX, int zoomLevel) {
    return tileX / GetMapDimensions(zoomLevel) * 360 - 180;
}

double GetTileYBottomSideToLat(double tileY, int zoomLevel) {
    // Row 0 gives about 85.05 degrees. For the southern edge of a row, pass tileY + 1.
    return rad2deg(std::atan(std::sinh(pi * (1 - 2 * tileY / GetMapDimensions(zoomLevel)))));
}

}  // namespace orvane::engine::Cartography
