/*
 * Builds fences from a centre and a size or from four borders, and converts places between
 * degrees, the national grid and world space. Both factories set borders, centre and metres before
 * CalcWorldSpace, which derives the corners from them and then makes the tile range. Conversions
 * into world space go through the parent's linear map, while those back to degrees use the fence's
 * own corners. The national grid box is worked out from the same map when first asked for, and
 * kept.
 */
#include "engine/mapdata/geo/geo_fence.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include <fmt/core.h>
#include <glm/matrix.hpp>

#include "engine/core/orvane.h"
#include "engine/foundation/orvane_debugger.h"
#include "engine/mapdata/geo/cartography.h"
#include "platform/world/scene_object.h"

namespace orvane::engine {
namespace {

constexpr std::string_view kOutlinesName = "OrvaneGeofence_Outlines";

struct GeoFenceCount {
    std::uint32_t made = 0;
};

std::int32_t NextFenceIdentity() {
    const auto now = static_cast<std::uint32_t>(std::time(nullptr));
    // Each fence adds another 1000 to the clock's seconds, so two made in the same second still
    // differ. Unsigned arithmetic lets the sum wrap, and the result may be negative.
    return static_cast<std::int32_t>(now + Service<GeoFenceCount>().made++ * 1000 - 10000000);
}

double MetersBetween(double lat1, double lng1, double lat2, double lng2) {
    return 1000 * Cartography::CalcDistanceBetweenCoordinates(lat1, lng1, lat2, lng2, 'K');
}

void ShowOutline(const std::array<Vec3, 4>& corners, Color color) {
    if (Orvane::Instance().showSceneViewGeofence) OrvaneDebugger::AddLine(corners, color, true, kOutlinesName);
}

template <class Convert>
std::vector<Vec3> ConvertEach(std::span<const GenericGeoLocation> coords, Convert convert) {
    std::vector<Vec3> points(coords.size());
    std::transform(coords.begin(), coords.end(), points.begin(), convert);
    return points;
}

}  // namespace

// Leaves the borders at zero and tileRange null; the factories complete the fence before handing
// it out.
OrvaneGeoFence::OrvaneGeoFence(int zoom, std::shared_ptr<const OrvaneGeoFence> parent)
    : zoomLevel(zoom), parent_(std::move(parent)), hashCode_(NextFenceIdentity()) {}

std::shared_ptr<OrvaneGeoFence> OrvaneGeoFence::NewWithPositionAndMeters(
    double latCenter, double lngCenter, double metersNorthToSouth, double metersEastToWest, int zoomLevel,
    std::shared_ptr<const OrvaneGeoFence> parentGeofence) {
    // Each edge lies half the extent from the centre: 1000 metres north to south puts the northern
    // edge 500 metres away.
    const auto edge = [&](double bearing, double extent) {
        return Cartography::LatLonDestPoint({latCenter, lngCenter}, bearing, extent / 2);
    };
    OrvaneGeoFence fence(zoomLevel, std::move(parentGeofence));
    fence.SetBorders(edge(0, metersNorthToSouth).latitude, edge(270, metersEastToWest).longitude,
                     edge(180, metersNorthToSouth).latitude, edge(90, metersEastToWest).longitude);
    fence.latCenter = latCenter;
    fence.lngCenter = lngCenter;
    // Kept as requested rather than measured again by RefreshDistance. CalcWorldSpace scales by
    // both sizes, so they must be set before it.
    fence.metersNorthToSouth = metersNorthToSouth;
    fence.metersEastToWest = metersEastToWest;
    fence.CalcWorldSpace();
    // The constructor is private and out of make_shared's reach, so a local fence is moved into
    // the shared one.
    return std::make_shared<OrvaneGeoFence>(std::move(fence));
}

std::shared_ptr<OrvaneGeoFence> OrvaneGeoFence::NewWithBorders(double latNorth, double lngWest, double latSouth,
                                                               double lngEast, int zoomLevel,
                                                               std::shared_ptr<const OrvaneGeoFence> parentGeofence) {
    OrvaneGeoFence fence(zoomLevel, std::move(parentGeofence));
    fence.SetBorders(latNorth, lngWest, latSouth, lngEast);
    // RefreshDistance measures along the central meridian and parallel, so the centre comes first:
    // borders at 50 and 52 give 51.
    fence.latCenter = latSouth + fence.latHeight / 2;
    fence.lngCenter = lngWest + fence.lngWidth / 2;
    fence.RefreshDistance();
    fence.CalcWorldSpace();
    return std::make_shared<OrvaneGeoFence>(std::move(fence));
}

std::shared_ptr<OrvaneGeoFence> OrvaneGeoFence::SnapToTiles(OrvaneGeoFence& fence) {
    // GetMercatorRange also replaces the tileRange of `fence`, which is why the argument is not
    // const.
    return fence.GetMercatorRange()->GetTileGeoFence(false, nullptr, kWhite);
}

void OrvaneGeoFence::SetBorders(double north, double west, double south, double east) {
    latNorth = north;
    lngWest = west;
    latSouth = south;
    lngEast = east;
    // Both sizes must come out above zero, as GetMetersFromSouthernFence and
    // GetMetersFromWesternFence divide by them. Swapped borders are not put in order here.
    latHeight = north - south;
    lngWidth = east - west;
}

void OrvaneGeoFence::RefreshDistance() {
    metersNorthToSouth = MetersBetween(latSouth, lngCenter, latNorth, lngCenter);
    // This width holds at the central latitude. World space uses it for the whole box, though a
    // degree of longitude spans fewer metres nearer the poles.
    metersEastToWest = MetersBetween(latCenter, lngEast, latCenter, lngWest);
}

void OrvaneGeoFence::CalcWorldSpace() {
    // A root counts from its own centre, so its offset comes out as zero but for rounding, and a
    // root 1000 metres wide has corners at x -500 and 500. A child takes over its parent's offset
    // to stay in the same space.
    worldSpaceCenterOffset = parent_ ? parent_->worldSpaceCenterOffset
                                     : ConvertLatLngToXYZ(latNorth - latHeight / 2, lngWest + lngWidth / 2, 0);
    worldSpaceTopLeft = ConvertLatLngToXYZ(latNorth, lngWest, 0) - worldSpaceCenterOffset;
    worldSpaceTopRight = ConvertLatLngToXYZ(latNorth, lngEast, 0) - worldSpaceCenterOffset;
    worldSpaceBottomRight = ConvertLatLngToXYZ(latSouth, lngEast, 0) - worldSpaceCenterOffset;
    worldSpaceBottomLeft = ConvertLatLngToXYZ(latSouth, lngWest, 0) - worldSpaceCenterOffset;
    worldSpaceLengthX = glm::distance(worldSpaceTopLeft, worldSpaceTopRight);
    worldSpaceLengthZ = glm::distance(worldSpaceTopLeft, worldSpaceBottomLeft);
    // Comes last, when the box is complete, and fills tileRange, which GetTilePlane and the height
    // queries use without a null check.
    RefreshMercatorRange();
}

std::shared_ptr<MercatorTileRange> OrvaneGeoFence::GetMercatorRange(int zoom) {
    auto range = std::make_shared<MercatorTileRange>(*this, zoom == -1 ? zoomLevel : zoom);
    if (range->zoomLevel == zoomLevel) tileRange = range;
    return range;
}

Rect OrvaneGeoFence::GetTilePlane(int xAbsolute, int yAbsolute, bool doDrawOutline) const {
    const Rect plane = tileRange->GetTileRectFromAbs(xAbsolute, yAbsolute);
    if (doDrawOutline) {
        ShowOutline(
            {Vec3(plane.x, 0, plane.YMax()), FromXZ(plane.Max()), Vec3(plane.XMax(), 0, plane.y), FromXZ(plane.Min())},
            kWhite);
    }
    return plane;
}

Vec3 OrvaneGeoFence::ConvertLatLngToXYZ(double lat, double lng, double altitude) const {
    // Goes one level up only: if the parent has a parent itself, its own box still defines the
    // map.
    const OrvaneGeoFence& root = ParentGeoFence();
    return {root.GetMetersFromWesternFence(lng), altitude, root.GetMetersFromSouthernFence(lat)};
}

std::vector<Vec3> OrvaneGeoFence::ConvertLatLngToXYZ(std::span<const GenericGeoLocation> coords,
                                                     double altitude) const {
    return ConvertEach(coords, [&](GenericGeoLocation at) { return ConvertLatLngToXYZ(at, altitude); });
}

std::vector<Vec3> OrvaneGeoFence::ConvertBNGToXYZ(std::span<const GenericGeoLocation> coords, double altitude) const {
    const NationalGridBox& grid = NationalGrid();
    return ConvertEach(coords, [&](GenericGeoLocation at) {
        // The offset from the grid centre is turned and stretched by the matrix, then moved to the
        // world centre.
        const glm::dvec2 world = grid.worldCenter + grid.worldPerGridMetre * glm::dvec2(at.x - grid.bngCenterEasting,
                                                                                        at.y - grid.bngCenterNorthing);
        return Vec3(world.x, altitude, world.y);
    });
}

std::vector<Vec3> OrvaneGeoFence::ConvertRawToXYZ(std::span<const GenericGeoLocation> coords, double altitude) {
    return ConvertEach(coords, [&](GenericGeoLocation at) { return Vec3(at.x, altitude, at.y); });
}

GenericGeoLocation OrvaneGeoFence::ConvertXYZToLatLng(Vec3 point) const {
    // The share of the way between the corners is applied to the box in degrees, so a point
    // halfway across gets the middle longitude. Points outside extrapolate, and the altitude is
    // dropped.
    return {lngWest + (point.x - worldSpaceBottomLeft.x) / worldSpaceLengthX * lngWidth,
            latSouth + (point.z - worldSpaceBottomLeft.z) / worldSpaceLengthZ * latHeight};
}

double OrvaneGeoFence::GetMetersFromWesternFence(double lng) const {
    // In a fence 1000 metres wide, lngWest gives -500, the middle 0 and lngEast 500; a place
    // outside goes beyond these.
    return (lng - lngWest) / lngWidth * metersEastToWest - metersEastToWest / 2;
}

double OrvaneGeoFence::GetMetersFromSouthernFence(double lat) const {
    return (lat - latSouth) / latHeight * metersNorthToSouth - metersNorthToSouth / 2;
}

bool OrvaneGeoFence::ContainsCoordinatesLatLng(double lat, double lng) const {
    // All four edges count as inside, so a place on a border shared by two fences is in both.
    return lat >= latSouth && lat <= latNorth && lng >= lngWest && lng <= lngEast;
}

bool OrvaneGeoFence::ContainsCoordinatesBNG(double eastingMeters, double northingMeters) const {
    const NationalGridBox& grid = NationalGrid();
    // The grid box is not turned with the fence, so near a corner the answer may differ from
    // ContainsCoordinatesLatLng.
    return northingMeters >= grid.bngSouth && northingMeters <= grid.bngNorth && eastingMeters >= grid.bngWest &&
           eastingMeters <= grid.bngEast;
}

Vec3 OrvaneGeoFence::ClampPointInBounds(Vec3 point) const {
    return FromXZ(glm::clamp(XZ(point), XZ(worldSpaceBottomLeft), XZ(worldSpaceTopRight)), point.y);
}

const NationalGridBox& OrvaneGeoFence::NationalGrid() const {
    // The first call fills a mutable field without a lock, so make it before threads share the
    // fence. The result rests on the parent's map and needs RefreshBNGValues after
    // SetParentGeoFence.
    if (!nationalGrid_) {
        // The grid is turned a little against the meridians, so each side of the box goes through an edge's middle.
        const std::vector<GenericGeoLocation> at = ToNationalGrid({{latCenter, lngCenter},
                                                                   {latSouth, lngCenter},
                                                                   {latCenter, lngWest},
                                                                   {latNorth, lngCenter},
                                                                   {latCenter, lngEast}});
        NationalGridBox grid = {.bngCenterEasting = at[0].x,
                                .bngCenterNorthing = at[0].y,
                                .bngSouth = at[1].y,
                                .bngWest = at[2].x,
                                .bngNorth = at[3].y,
                                .bngEast = at[4].x};
        // The same steps across the area in world space and on the grid give the grid's turn and stretch. Neither
        // is quite the same all over, so at the corners of an area 4 km wide this is off by up to a metre.
        const Vec3 centre = ConvertLatLngToXYZ(latCenter, lngCenter, 0);
        const Vec3 across = ConvertLatLngToXYZ(latCenter, lngEast, 0) - ConvertLatLngToXYZ(latCenter, lngWest, 0);
        const Vec3 up = ConvertLatLngToXYZ(latNorth, lngCenter, 0) - ConvertLatLngToXYZ(latSouth, lngCenter, 0);
        grid.worldCenter = {centre.x, centre.z};
        // Columns: the steps across and up, on the grid and in world x and z.
        const glm::dmat2 onGrid(at[4].x - at[2].x, at[4].y - at[2].y, at[3].x - at[1].x, at[3].y - at[1].y);
        const glm::dmat2 inWorld(across.x, across.z, up.x, up.z);
        // The matrix must carry the grid steps to the world steps, hence the inverse: with no
        // turn, 2000 grid metres that span 1990 in the world give 0.995 on the diagonal. An area
        // without extent has no inverse, and the matrix keeps its initial value.
        if (std::abs(glm::determinant(onGrid)) > 1e-9) grid.worldPerGridMetre = inWorld * glm::inverse(onGrid);
        nationalGrid_ = grid;
    }
    return *nationalGrid_;
}

void OrvaneGeoFence::SetIsVisible(bool isVisible, Color fenceColor) const {
    // False draws nothing and removes nothing; SetOutlineVisibility works on outlines that are
    // already there.
    if (isVisible)
        ShowOutline({worldSpaceTopLeft, worldSpaceTopRight, worldSpaceBottomRight, worldSpaceBottomLeft}, fenceColor);
}

void OrvaneGeoFence::SetOutlineVisibility(bool isVisible) {
    // Inactive objects count, or outlines once hidden could never be shown again.
    for (SceneObject* root : RootObjects())
        if (SceneObject* outlines = root->FindInSubtree(kOutlinesName)) outlines->SetActive(isVisible);
}

std::string OrvaneGeoFence::ToString() const {
    // Six decimals of a degree of latitude are about 0.1 metres; the four in ToSimpleString are
    // about 11.
    return fmt::format(
        "[GeoFence: latCenter={:.6f}, lngCenter={:.6f}, metersNorthToSouth={:.15g}, metersEastToWest={:.15g}, "
        "latSouth={:.6f}, lngWest={:.6f}, latNorth={:.6f}, lngEast={:.6f}]",
        latCenter, lngCenter, metersNorthToSouth, metersEastToWest, latSouth, lngWest, latNorth, lngEast);
}

std::string OrvaneGeoFence::ToSimpleString() const {
    return fmt::format(" Coordinates: ( {:.4f} ; {:.4f} ), Area: {:.15g} x {:.15g} meters.", latCenter, lngCenter,
                       metersNorthToSouth, metersEastToWest);
}

}  // namespace orvane::engine
