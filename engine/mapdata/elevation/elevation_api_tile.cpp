/*
 * Asks an elevation service for the heights of a grid of points and shows the answer as cubes in
 * the world. StartLoading builds the points and sends them inside the URL; DecodeData later keeps
 * the two lists of the JSON answer, and GetHeightMap turns them into world positions on first use.
 * An empty heightMap_ means "not converted yet", which is why DecodeData clears it with each
 * accepted answer. The conversion goes through the active project's geofence, so that must exist
 * before the first call of GetHeightMap or Render.
 */
#include "engine/mapdata/elevation/elevation_api_tile.h"

#include "engine/core/orvane.h"
#include "engine/foundation/geometry/polygon.h"
#include "engine/foundation/tools/parsing.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "platform/render/mesh_renderer.h"

namespace orvane::engine {
namespace {

constexpr float kQueryPointCubeMeters = 20;

// Gives null both for a missing member and for one that is not a number, so callers need a single
// check.
const double* NumberMember(const JsonValue& table, std::string_view name) {
    const JsonValue* member = table.Find(name);
    return member ? member->AsNumber() : nullptr;
}

}  // namespace

// Width and sample count belong in the name because they change the answer: the same corner asked
// with 10 and with 20 samples must not share a cache entry.
std::string MapZenElevationAPITile::Cache_GetRelativePathName() const {
    return fmt::format("mapzen/elevation-api/{}_{}_{}_{}_{}.json", zoomLevel, xAbsolute, yAbsolute, widthInDeg,
                       samplesAcrossTile);
}

void MapZenElevationAPITile::StartLoading(std::string_view /*apiKey*/) {
    Orvane::Instance().DoSafeRoutineThen(WWW_RequestTileData(UrlTemplate(), ConstructLatLngPairs(samplesAcrossTile)));
}

JsonValue::List MapZenElevationAPITile::ConstructLatLngPairs(int samplesAcrossPerTile) const {
    JsonValue::List pairs;
    if (widthInDeg <= 0) return pairs;
    for (int north = 0; north < samplesAcrossPerTile; ++north) {
        for (int east = 0; east < samplesAcrossPerTile; ++east) {
            // The double widthInDeg comes first, so the division is not an integer one. With a
            // corner at 10, a width of 1 and 4 samples the values are 10, 10.25, 10.5 and 10.75;
            // the far edge at 11 is not asked for.
            pairs.emplace_back(JsonValue::Table{{"lat", yAbsolute + widthInDeg * north / samplesAcrossPerTile},
                                                {"lon", xAbsolute + widthInDeg * east / samplesAcrossPerTile}});
        }
    }
    return pairs;
}

Routine MapZenElevationAPITile::WWW_RequestTileData(std::string urlTemplate, JsonValue::List latLngPairs) {
    const JsonValue query(JsonValue::Table{{"range", false}, {"shape", std::move(latLngPairs)}});
    lastURL = MiscTools::Replaced(std::move(urlTemplate), "{0}", JSON::JsonEncode(query, true).value_or(""));
    lastURL = MiscTools::Replaced(lastURL, "{1}", fmt::format("tile_{}.000_{}.000", xAbsolute, yAbsolute));
    lastURL = MiscTools::Replaced(lastURL, "{2}", "");
    return WWW_RequestData(lastURL);
}

bool MapZenElevationAPITile::DecodeData() {
    const JsonValue answer = JSON::JsonDecode(dataAsText).value_or(JsonValue());
    const JsonValue* const shape = answer.Find("shape");
    const JsonValue* const heights = answer.Find("height");
    // Both lists are checked before either is stored, so a refused answer leaves the earlier
    // points as they were. Their lengths are not compared here.
    if (!shape || !shape->AsList() || !heights || !heights->AsList()) return false;
    shape_ = *shape->AsList();
    heights_ = *heights->AsList();
    heightMap_.clear();
    return true;
}

const std::vector<Vec3>& MapZenElevationAPITile::GetHeightMap() {
    if (!heightMap_.empty()) return heightMap_;
    // Point i belongs to height i, and the loop ends with the shorter list. Skipped points leave
    // no gap, so an index into heightMap_ need not match one into shape_.
    for (std::size_t i = 0; i < shape_.size() && i < heights_.size(); ++i) {
        const double* const lat = NumberMember(shape_[i], "lat");
        const double* const lon = NumberMember(shape_[i], "lon");
        const double* const height = heights_[i].AsNumber();
        if (lat && lon && height)
            heightMap_.push_back(Orvane::Instance().Project().Geofence->ConvertLatLngToXYZ(*lat, *lon, *height));
    }
    return heightMap_;
}

void MapZenElevationAPITile::Render(const OrvaneGeoFence& /*mgf*/, Ref<SceneObject>& parentObject) {
    if (!parentObject) parentObject = SceneObject::Create("");
    for (const Vec3& point : GetHeightMap()) {
        SceneObject& cube = CreatePrimitive(PrimitiveType::Cube, parentObject.Get());
        cube.SetLayer(Orvane::Instance().Layer_OrvaneEarth);
        cube.SetLocalScale(Vec3(kQueryPointCubeMeters));
        cube.SetPosition(point);
    }
    SetIsRendered(true);
}

std::optional<BoundedPolygon> MapZenElevationAPITile::DrawLine(DataLayer /*layer*/, const PixelBrush& /*brush*/,
                                                               float /*radius*/, Vec2 /*worldSpaceStart*/,
                                                               Vec2 /*worldSpaceEnd*/) {
    return std::nullopt;
}

}  // namespace orvane::engine
