/*
 * Holds what map features of different kinds share: identity, world points, materials and a top
 * height. Initialise comes first and passes the properties on to the derived class. World points,
 * materials and the unique id are then worked out on first demand and kept in mutable fields, so
 * const getters write to the object, and a change to the coordinates after the first call goes
 * unseen. Random choices are seeded from the feature's id.
 */
#include "engine/mapdata/features/orvane_feature.h"

#include <algorithm>

#include "engine/core/orvane.h"
#include "engine/core/theme/terrain_subtype.h"
#include "engine/foundation/tools/parsing.h"
#include "engine/mapdata/features/feature_properties.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "platform/world/log.h"

namespace orvane::engine {

void OrvaneFeature::Initialise(const FeatureSource& source) {
    FeatureID = source.geomID;
    TerrainType = source.terrainType;
    // An empty tile id leaves the one set before.
    if (!source.tileID.empty()) ParentTileID = source.tileID;
    // Comes last, so that an override of SetProperties can already read the id, terrain type and
    // tile.
    if (source.properties) SetProperties(*source.properties);
}

std::optional<std::string> OrvaneFeature::TryGetPropertyAsString(std::string_view propertyName,
                                                                 const FeatureProperties& propertyTable, bool toLower) {
    std::optional<std::string> text = propertyTable.Text(propertyName);
    if (text && toLower) text = MiscTools::ToLower(*text);
    return text;
}

const std::vector<Vec3>& OrvaneFeature::GetWorldPoints_Outline() const {
    if (!worldOutline_) worldOutline_ = ToWorldPoints(geoFeatureCoordinates_Outline, 0);
    return *worldOutline_;
}

const std::vector<std::vector<Vec3>>& OrvaneFeature::GetWorldPoints_Holes() const {
    if (!worldHoles_) {
        std::vector<std::vector<Vec3>> holes;
        holes.reserve(geoFeatureCoordinates_Holes.size());
        for (const GeoRing& hole : geoFeatureCoordinates_Holes) holes.push_back(ToWorldPoints(hole, 0));
        worldHoles_ = std::move(holes);
    }
    return *worldHoles_;
}

std::vector<Vec3> OrvaneFeature::ToWorldPoints(const GeoRing& ring, float altitude) const {
    // Raw coordinates are converted without the project's fence; the other two systems need it to
    // be there.
    if (srsType == SrsType::MVT || srsType == SrsType::XYZ) return OrvaneGeoFence::ConvertRawToXYZ(ring, altitude);
    const OrvaneGeoFence& fence = *Orvane::Instance().Project().Geofence;
    return srsType == SrsType::BNG ? fence.ConvertBNGToXYZ(ring, altitude) : fence.ConvertLatLngToXYZ(ring, altitude);
}

bool OrvaneFeature::StaysNearArea(std::span<const Vec3> points, float reach) const {
    const OrvaneGeoFence& fence = *Orvane::Instance().Project().Geofence;
    // The box grows by the reach on all four sides: corners at -500 and 500 with a reach of 3000
    // admit -3500 to 3500. Only X and Z count, and an empty list of points passes.
    const Rect near = Rect::Between(XZ(fence.worldSpaceBottomLeft) - reach, XZ(fence.worldSpaceTopRight) + reach);
    if (std::ranges::all_of(points, [&](Vec3 point) { return near.Contains(XZ(point)); })) return true;
    LogWarning("Feature Error: '{}' of tile {} reaches more than {} m beyond the area.", FeatureID, ParentTileID,
               reach);
    return false;
}

const StyleMaterials& OrvaneFeature::GetMaterials() const {
    // Two empty lists mean "not chosen yet". Materials given through SetMaterials therefore stop
    // the draw, unless both of their lists are empty.
    if (materials_.top.empty() && materials_.side.empty() && TerrainSubtype && TerrainSubtype->style) {
        SimpleRNG rng(StableTextHash(FeatureID));
        materials_ = TerrainSubtype->style->GetMaterials(&rng);
    }
    return materials_;
}

float OrvaneFeature::CalcTopElevationMeters() {
    if (!TerrainSubtype || !TerrainSubtype->style) return 0;
    // A fresh generator for each call makes the result independent of what was drawn before.
    // Features with the same id and style start from the same seed.
    SimpleRNG rng(StableTextHash(FeatureID));
    return TerrainSubtype->style->GetSideHeight(&rng);
}

const std::string& OrvaneFeature::GetUniqueFeatureID(std::string_view prefix) const {
    // The prefix counts only in the call that builds the text; later calls get the first result
    // whatever they pass. With fewer than three outline points, at() throws.
    if (uniqueID_.empty())
        uniqueID_ =
            fmt::format("{}{}_{}_{}", prefix, FeatureID, geoFeatureCoordinates_Outline.at(0).ToStringAsSRSType(srsType),
                        geoFeatureCoordinates_Outline.at(2).ToStringAsSRSType(srsType));
    return uniqueID_;
}

// A repeated call changes nothing, since the unique id is kept: "42" becomes "42_a_c", with a and
// c for the two points, and not "42_a_c_a_c".
void OrvaneFeature::MakeFeatureIDUnique() {
    // Without an id the renderer goes by the unique one anyway.
    if (!FeatureID.empty() && geoFeatureCoordinates_Outline.size() >= 3) FeatureID = GetUniqueFeatureID("");
}

std::string OrvaneFeature::ToString() const {
    return fmt::format(
        "[OrvaneFeature: FeatureID: {}, TerrainType: {} , TerrainSubtypeName: {}, TerrainSubtype: {}, IsClipped: {}, "
        "Area: {}]",
        FeatureID, TerrainType, TerrainSubtypeName, TerrainSubtype ? TerrainSubtype->ToString() : "", IsClipped, Area);
}

}  // namespace orvane::engine
