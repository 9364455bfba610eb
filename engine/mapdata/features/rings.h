/// Plane geometry on the coordinates of features.
#pragma once

#include <span>
#include <vector>

#include "engine/mapdata/geo/geo_location.h"

namespace orvane::engine {

/// A line, or a ring that may repeat its first point at the end.
using GeoRing = std::vector<GenericGeoLocation>;

/// A rectangle in world x and z, in the precision that lets two tiles agree on the edge between them.
struct GeoBox {
    GenericGeoLocation min;
    GenericGeoLocation max;
};

inline double GetDeterminant(double x1, double y1, double x2, double y2) {
    return x1 * y2 - y1 * x2;
}

/// Positive for a ring that runs anticlockwise when y is up.
double CalculateSignedArea(const GeoRing& ring);
/// Of an outline less its holes, which are wound the other way.
double CalculateTotalArea(std::span<const GeoRing> rings);

/// Sorts a run of rings into polygons, each an outline followed by its holes. A ring wound like the first starts a
/// polygon; one without area is left out.
std::vector<std::vector<GeoRing>> GroupIntoPolygons(std::vector<GeoRing> rings);

/// The least edges of the box are inside it, the greatest are not.
bool IsAnyPartInsideBounds(const GeoRing& ring, const GeoBox& bounds);

/// What is left of a polygon inside the box, as polygons. A hole that an edge of the box cuts becomes a notch.
std::vector<std::vector<GeoRing>> ClipToBounds(std::span<const GeoRing> polygon, const GeoBox& bounds);
/// The pieces of a line that lie inside the box.
std::vector<GeoRing> ClipLineToBounds(const GeoRing& line, const GeoBox& bounds);

}  // namespace orvane::engine
