/*
 * Brings areas from several source formats into one form and passes the plausible ones to the
 * renderer. The readers for GeoJSON and grid numbers end in InitialiseWithXYZ, which fixes the
 * winding that later steps rely on. PushToRenderer then checks size, reach and tangles before the
 * virtual HandToRenderer picks the destination, so a derived class changes only that last step. An
 * area has to be initialised before it is pushed, and owned by a shared_ptr.
 */
#include "engine/mapdata/features/orvane_polygon.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/orvane.h"
#include "engine/foundation/tools/parsing.h"
#include "engine/mapdata/features/coordinate_lists.h"
#include "engine/mapdata/features/feature_properties.h"
#include "engine/mapdata/features/tangles.h"
#include "engine/scene/geo_renderer.h"

namespace orvane::engine {
namespace {

/// Terrain is filled with vertices every few metres, so its cost grows with the square of this.
constexpr float kAreaReachMeters = 3000;

enum class Winding { Clockwise, Anticlockwise };

// A positive area means anticlockwise: the ring (0,0), (1,0), (1,1), (0,1) has area 1 and is
// reversed when clockwise is wanted. A ring of area 0 has no winding and stays as it is.
GeoRing Wound(GeoRing ring, Winding winding) {
    const double area = CalculateSignedArea(ring);
    if (winding == Winding::Clockwise ? area > 0 : area < 0) std::ranges::reverse(ring);
    return ring;
}

std::string_view SrsName(GenericGeoLocation::SrsType srsType) {
    constexpr std::string_view kNames[] = {"LatLng", "BNG", "MVT", "XYZ"};
    // The enum's number is the index, so the names have to keep the order of SrsType, and a new
    // value needs a name here.
    return kNames[static_cast<int>(srsType)];
}

}  // namespace

bool OrvanePolygon::InitialiseWithXYZ(const FeatureSource& source, std::vector<GeoRing> rings) {
    Initialise(source);
    if (rings.empty()) return false;
    geoFeatureCoordinates_Outline = Wound(std::move(rings[0]), Winding::Clockwise);
    // Holes are added to those already there, so a second initialisation would keep the old ones.
    for (GeoRing& hole : std::span(rings).subspan(1))
        geoFeatureCoordinates_Holes.push_back(Wound(std::move(hole), Winding::Anticlockwise));
    return !geoFeatureCoordinates_Outline.empty();
}

bool OrvanePolygon::InitialiseWithMercator(const FeatureSource& source, const JsonValue& rings) {
    // Unreadable coordinates become an empty list, so the result is false, yet the id and
    // properties are set.
    return InitialiseWithXYZ(source, ReadPositionLists(rings).value_or(std::vector<GeoRing>()));
}

bool OrvanePolygon::InitialiseWithBNG(const FeatureSource& source, std::span<const std::string_view> numbers) {
    return InitialiseWithXYZ(source, {ReadGridPairs(numbers).value_or(GeoRing())});
}

void OrvanePolygon::SetProperties(const FeatureProperties& properties) {
    TerrainSubtypeName = MiscTools::Replaced(properties.Text("kind").value_or(""), "natural_", "");
    // Whole cuts toward zero, so an area of 0.8 becomes 0, the same as an unknown one.
    Area = properties.Whole("area").value_or(0);
    MinZoom = properties.Whole("min_zoom").value_or(0);
    SortKey = properties.Whole("sort_rank").value_or(0);
}

void OrvanePolygon::PushToRenderer() {
    const GeoRing& outline = geoFeatureCoordinates_Outline;
    if (!outline.empty()) Location = fmt::format("{}: {}", SrsName(srsType), outline[0].ToString());
    const auto staysNear = [&](const std::vector<Vec3>& ring) { return StaysNearArea(ring, kAreaReachMeters); };
    // The checks stop at the first failure, so the search for tangles is spared for a polygon that
    // is too short or too far off.
    if (outline.size() >= 3 && staysNear(GetWorldPoints_Outline()) &&
        std::ranges::all_of(GetWorldPoints_Holes(), staysNear) &&
        !RefuseIfTangled(outline, geoFeatureCoordinates_Holes, ParentTileID))
        HandToRenderer();
}

void OrvanePolygon::HandToRenderer() {
    const Orvane& engine = Orvane::Instance();
    // A polygon with a terrain type other than these three is handed to nobody.
    if (TerrainType == kWaterTerrain) engine.geoRenderer->PushWater(shared_from_this(), *engine.TerrainTheme);
    if (TerrainType == kEarthTerrain) engine.geoRenderer->PushEarth(shared_from_this(), *engine.TerrainTheme);
    if (TerrainType == kLandUseTerrain) engine.geoRenderer->PushLandUse(shared_from_this(), *engine.TerrainTheme);
}

std::shared_ptr<OrvanePolygon> OrvanePolygon::PushAsTileShape(const FeatureSource& source, GeoBox tile, double scale) {
    if (scale != 1)
        tile.max = {tile.min.x + (tile.max.x - tile.min.x) * scale, tile.min.y + (tile.max.y - tile.min.y) * scale};
    // Clipping rounds the corners just as it does the edges of whatever else is cut to the tile.
    const GeoRing square{tile.min, {tile.max.x, tile.min.y}, tile.max, {tile.min.x, tile.max.y}};
    std::vector<std::vector<GeoRing>> clipped = ClipToBounds({&square, 1}, tile);
    // Clipping may leave nothing. The resize then supplies one polygon without rings, which fails
    // to initialise and is not pushed, but the caller still gets an object.
    clipped.resize(1);

    auto polygon = std::make_shared<OrvanePolygon>(SrsType::XYZ);
    if (polygon->InitialiseWithXYZ(source, std::move(clipped[0]))) polygon->PushToRenderer();
    return polygon;
}

}  // namespace orvane::engine
