/*
 * Measures rings, sorts them into polygons and cuts polygons and lines to a box. The sign of a
 * ring's area is the common thread: it tells outlines from holes when grouping, and makes holes
 * subtract in a total. Cutting converts points to clip units and back, which can shift them
 * slightly.
 */
#include "engine/mapdata/features/rings.h"

#include <algorithm>
#include <cmath>

#include "engine/foundation/clipping/clipping.h"

namespace orvane::engine {
namespace {

ClipPoint ToClipPoint(GenericGeoLocation point) {
    return {ToClipUnits(point.x), ToClipUnits(point.y)};
}

ClipPath ToClipPath(const GeoRing& ring) {
    ClipPath path;
    path.reserve(ring.size());
    for (const GenericGeoLocation point : ring) path.push_back(ToClipPoint(point));
    return path;
}

ClipPath ToClipPath(const GeoBox& box) {
    return ClipRectangle(ToClipPoint(box.min), ToClipPoint(box.max));
}

GeoRing ToGeoRing(const ClipPath& path) {
    GeoRing ring;
    ring.reserve(path.size());
    for (const ClipPoint point : path) ring.push_back({FromClipUnits(point.X), FromClipUnits(point.Y)});
    return ring;
}

// Levels of the tree alternate between holes and outlines, and the root counts as a hole. An
// island C in the hole B of A gives two polygons, {A, B} and {C}.
void CollectPolygons(const ClipNode& hole, std::vector<std::vector<GeoRing>>& polygons) {
    for (const ClipNode& outline : hole.children) {
        std::vector<GeoRing>& polygon = polygons.emplace_back(1, ToGeoRing(outline.contour));
        for (const ClipNode& inner : outline.children) polygon.push_back(ToGeoRing(inner.contour));
        // A loop of its own, after the holes are in: the recursion adds to `polygons`, which may
        // move its elements and leave the reference `polygon` dangling.
        for (const ClipNode& inner : outline.children) CollectPolygons(inner, polygons);
    }
}

bool IsInside(GenericGeoLocation point, const GeoBox& box) {
    // The lower edges belong to the box and the upper ones do not, so a point on the border of two
    // adjoining boxes is inside just one.
    return point.x >= box.min.x && point.x < box.max.x && point.y >= box.min.y && point.y < box.max.y;
}

}  // namespace

double CalculateSignedArea(const GeoRing& ring) {
    // Measured from the first point: in degrees, a house is far too small for products of whole coordinates.
    double twiceArea = 0;
    // Sums a fan of triangles. Fewer than three points give 0, and a closing point equal to the
    // first adds nothing.
    for (std::size_t i = 2; i < ring.size(); ++i)
        twiceArea += GetDeterminant(ring[i - 1].x - ring[0].x, ring[i - 1].y - ring[0].y, ring[i].x - ring[0].x,
                                    ring[i].y - ring[0].y);
    return twiceArea / 2;
}

double CalculateTotalArea(std::span<const GeoRing> rings) {
    double area = 0;
    // Holes have to wind against their outline: 100 and -20 make 80, but 100 and 20 would make
    // 120.
    for (const GeoRing& ring : rings) area += CalculateSignedArea(ring);
    return std::abs(area);
}

std::vector<std::vector<GeoRing>> GroupIntoPolygons(std::vector<GeoRing> rings) {
    std::vector<std::vector<GeoRing>> polygons;
    bool outlinesArePositive = false;
    for (GeoRing& ring : rings) {
        const double area = CalculateSignedArea(ring);
        // A flat ring has no sign to sort by. As it is skipped before the first sign is taken, the
        // first ring kept always opens a polygon, and back() below has one to return.
        if (area == 0) continue;
        if (polygons.empty()) outlinesArePositive = area > 0;
        // Areas of 5, -1, 6 and -2 give two polygons with one hole each, so a hole has to follow
        // its own outline.
        if ((area > 0) == outlinesArePositive) polygons.emplace_back();
        polygons.back().push_back(std::move(ring));
    }
    return polygons;
}

bool IsAnyPartInsideBounds(const GeoRing& ring, const GeoBox& bounds) {
    // Tests the points alone: an edge that crosses the box between two outside points does not
    // count.
    return std::ranges::any_of(ring, [&](GenericGeoLocation point) { return IsInside(point, bounds); });
}

std::vector<std::vector<GeoRing>> ClipToBounds(std::span<const GeoRing> polygon, const GeoBox& bounds) {
    ClipPaths subject;
    for (const GeoRing& ring : polygon) subject.push_back(ToClipPath(ring));
    const ClipPath box = ToClipPath(bounds);
    std::vector<std::vector<GeoRing>> polygons;
    CollectPolygons(ClipToTree(ClipOperation::Intersection, subject, OnePath(box), {.reverseSolution = true}),
                    polygons);
    return polygons;
}

std::vector<GeoRing> ClipLineToBounds(const GeoRing& line, const GeoBox& bounds) {
    // Between points inside a box, the line cannot leave it. Returning it here keeps its exact
    // coordinates; an empty line comes back as one empty piece.
    if (std::ranges::all_of(line, [&](GenericGeoLocation point) { return IsInside(point, bounds); })) return {line};
    const ClipPath box = ToClipPath(bounds);
    std::vector<GeoRing> pieces;
    for (const ClipPath& piece : ClipLine(ToClipPath(line), OnePath(box))) pieces.push_back(ToGeoRing(piece));
    return pieces;
}

}  // namespace orvane::engine
