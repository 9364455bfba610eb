/*
 * Carries a road or other line from its source to the renderer's road graph. The initialisers
 * store the points and read the properties; Instantiate then picks the subtype by FeatureKind,
 * checks the line and pushes it. SatisfyIgnoreProperties and CalcTopElevationMeters depend on that
 * subtype, so they give their fallbacks until it is chosen. Unlike a polygon's rings, the line
 * keeps the direction in which the source gave it.
 */
#include "engine/mapdata/features/orvane_transport_feature.h"

#include <fmt/core.h>

#include "engine/core/orvane.h"
#include "engine/core/theme/theme.h"
#include "engine/mapdata/features/coordinate_lists.h"
#include "engine/mapdata/features/feature_properties.h"
#include "engine/mapdata/features/tangles.h"
#include "engine/scene/geo_renderer.h"

namespace orvane::engine {
namespace {

/// Road links of local files are not cut to the area, and can run for miles.
constexpr float kRoadLinkReachMeters = 30000;
constexpr float kTileLineReachMeters = 3000;
constexpr float kUnstyledRoadHeightMeters = 0.5f;

/// An absent key leaves the flag as it is.
void ReadFlag(const FeatureProperties& properties, std::string_view key, bool& flag) {
    // A key that is present but says anything else, or has no value, clears the flag: "YES" sets
    // it, while "no" and "" clear it.
    if (const auto text = OrvaneFeature::TryGetPropertyAsString(key, properties, /*toLower=*/true))
        flag = text == OrvaneTransportFeature::PROPERTY_IS_TRUE || text == OrvaneTransportFeature::PROPERTY_IS_YES;
}

}  // namespace

bool OrvaneTransportFeature::InitialiseWithXYZ(const FeatureSource& source, GeoRing line) {
    Initialise(source);
    geoFeatureCoordinates_Outline = std::move(line);
    return !geoFeatureCoordinates_Outline.empty();
}

bool OrvaneTransportFeature::InitialiseWithMercator(const FeatureSource& source, const JsonValue& positions) {
    // Coordinates that cannot be read leave an empty line and give false, after the properties
    // have been taken over.
    return InitialiseWithXYZ(source, ReadPositions(positions).value_or(GeoRing()));
}

bool OrvaneTransportFeature::InitialiseWithBNG(const FeatureSource& source, std::span<const std::string_view> numbers) {
    return InitialiseWithXYZ(source, ReadGridPairs(numbers).value_or(GeoRing()));
}

void OrvaneTransportFeature::SetProperties(const FeatureProperties& properties) {
    FeatureKind = properties.Text(PROPERTY_NAME_KIND).value_or("");
    // The fallback goes into the name alone. FeatureKind stays empty, and that is what Instantiate
    // looks up.
    TerrainSubtypeName = FeatureKind.empty() ? "default_fallback" : FeatureKind;
    FeatureSortKey = properties.Whole(PROPERTY_NAME_SORT_KEY).value_or(0);
    ReadFlag(properties, PROPERTY_NAME_IS_TUNNEL, IsTunnel);
    ReadFlag(properties, PROPERTY_NAME_IS_BRIDGE, IsBridge);
    ReadFlag(properties, PROPERTY_NAME_IS_LINK, IsFeatureLink);
    ReadFlag(properties, PROPERTY_NAME_ONEWAY, IsOneWay);
    KindDetail = properties.Text(PROPERTY_NAME_KIND_DETAIL).value_or("");
    FormOfWay = properties.Text(PROPERTY_NAME_FORM_OF_WAY).value_or("");
    StartNodeID = properties.Text(PROPERTY_NAME_NODE_START).value_or("");
    EndNodeID = properties.Text(PROPERTY_NAME_NODE_END).value_or("");

    // The text is built by appending, so without this a second call would double it. A tunnel with
    // the detail "motorway" gives "-is_tunnel-is_highway_motorway".
    PropertyDescription.clear();
    if (IsTunnel) PropertyDescription += "-is_tunnel";
    if (IsBridge) PropertyDescription += "-is_bridge";
    if (IsFeatureLink) PropertyDescription += "-is_link";
    if (!KindDetail.empty()) PropertyDescription += "-is_highway_" + KindDetail;
}

bool OrvaneTransportFeature::Instantiate() {
    if (geoFeatureCoordinates_Outline.size() < 2 || TerrainType != kRoadsTerrain) return false;
    const Orvane& engine = Orvane::Instance();
    const OrvaneTerrainSettings_Road& roads = *engine.TerrainTheme->RoadTerrain;
    // Converted afresh at the roads' base altitude, because the points that GetWorldPoints_Outline
    // keeps lie at altitude 0.
    const std::vector<Vec3> points = ToWorldPoints(geoFeatureCoordinates_Outline, roads.baseAltitude);
    // Set before the push, so that the renderer receives a road that already has its subtype. A
    // line refused below keeps it too.
    TerrainSubtype = roads.GetTerrainSubType(FeatureKind);
    // The length of the reach depends on the reference system: a BNG line may run 30000 m beyond
    // the area, others 3000 m. The push comes last, so a refused line never gets to the renderer.
    return StaysNearArea(points, srsType == SrsType::BNG ? kRoadLinkReachMeters : kTileLineReachMeters) &&
           !RefuseIfTangled(geoFeatureCoordinates_Outline, {}, ParentTileID) &&
           engine.geoRenderer->PushRoad(std::static_pointer_cast<OrvaneTransportFeature>(shared_from_this()), points);
}

// Without a fitting style nothing changes and the road stays. An ignored bridge loses its flag,
// but PropertyDescription was written earlier and still says "-is_bridge". A tunnel keeps its
// flag, and the caller has to do the dropping.
bool OrvaneTransportFeature::SatisfyIgnoreProperties() {
    const auto* style = TerrainSubtype ? TerrainSubtype->StyleAs<OrvaneStyle_TransNetwork>() : nullptr;
    if (!style) return false;
    if (style->IgnoreBridges) IsBridge = false;
    return IsTunnel && style->IgnoreTunnels;
}

float OrvaneTransportFeature::CalcTopElevationMeters() {
    // The base class would give 0 without a style; a road gets half a metre instead.
    return TerrainSubtype && TerrainSubtype->style ? OrvaneFeature::CalcTopElevationMeters()
                                                   : kUnstyledRoadHeightMeters;
}

std::string OrvaneTransportFeature::ToString() const {
    return fmt::format(
        "{} :: [OrvaneRoad: FeatureKind: {}, FormOfWay: {},FeatureSortKey: {}, IsTunnel: {}, IsBridge: {} , "
        "IsFeatureLink: {}, FeatureHighway: {} ,StartNodeID: {}, EndNodeID: {}]",
        OrvaneFeature::ToString(), FeatureKind, FormOfWay, FeatureSortKey, IsTunnel, IsBridge, IsFeatureLink,
        KindDetail, StartNodeID, EndNodeID);
}

}  // namespace orvane::engine
