/*
 * Fills a building's heights, address and roof from its source's properties, then hands it to the
 * renderer. The top height is found in two stages: SetProperties leaves it negative when the
 * source has no usable one, and CalcTopElevationMeters later takes that as the cue to draw it from
 * the style. So the properties and the subtype have to be in place before the height is first
 * asked for.
 */
#include "engine/mapdata/features/orvane_building_feature.h"

#include "engine/core/orvane.h"
#include "engine/core/theme/terrain_subtype.h"
#include "engine/mapdata/features/feature_properties.h"
#include "engine/scene/geo_renderer.h"

namespace orvane::engine {
namespace {

constexpr float kUnstyledHeightMeters = 10;
/// Several times the tallest building there is. Cladding climbs a wall row by row, so there has to be a limit.
constexpr double kTallestCredibleMeters = 5000;

}  // namespace

std::optional<float> OrvaneBuildingFeature::WorldHeight(std::optional<double> meters) {
    // The limit is on the size, not the sign: -20 passes, while 6000 gives nothing and the caller
    // keeps the value it had.
    if (!meters || std::abs(*meters) > kTallestCredibleMeters) return std::nullopt;
    return static_cast<float>(*meters) * Orvane::Instance().geoRenderer->ScaleRealWorld_z17_ToWorld;
}

void OrvaneBuildingFeature::SetProperties(const FeatureProperties& properties) {
    OrvanePolygon::SetProperties(properties);
    // Has to follow the base call, which fills the same field from "kind". Without a "kind_detail"
    // the name ends up empty.
    TerrainSubtypeName = properties.Text("kind_detail").value_or("");

    std::optional<double> height = properties.Number("height");
    // Levels count only where "height" gives no number: 4 levels stand for four times the
    // renderer's default, but a height of 12 beside them stays 12.
    if (const std::optional<double> levels = properties.Number("building:levels"); levels && !height)
        height = Orvane::Instance().geoRenderer->DefaultMetersPerLevel * *levels;
    TopElevationMeters = WorldHeight(height).value_or(TopElevationMeters);
    BaseElevationMeters = WorldHeight(properties.Number("min_height")).value_or(BaseElevationMeters);

    AddressStreet = properties.Text("addr_street").value_or("");
    AddressHouseNumber = properties.Text("addr_housenumber").value_or("");
    RoofShape = properties.Text("roof_shape").value_or("");
    RootID = properties.Text("root_id").value_or("");
    IsChild = !RootID.empty();
    ScaleRank = static_cast<float>(properties.Number("scale_rank").value_or(0));
}

const OrvaneStyle_Buildings* OrvaneBuildingFeature::GetBuildingStyle() const {
    return TerrainSubtype ? TerrainSubtype->StyleAs<OrvaneStyle_Buildings>() : nullptr;
}

float OrvaneBuildingFeature::CalcTopElevationMeters() {
    // The flag is set on the first call, so later ones return the settled height even if the style
    // has changed since.
    if (std::exchange(isHeightSettled_, true)) return TopElevationMeters;
    const OrvaneStyle_Buildings* style = GetBuildingStyle();
    if (!style) {
        TopElevationMeters = kUnstyledHeightMeters;
    } else if (style->ignoreRealBuildingHeights || TopElevationMeters < 0) {
        IsFictionalHeight = true;
        TopElevationMeters = OrvanePolygon::CalcTopElevationMeters();
        // The source's base belongs to the source's top. A base of 20 kept under a drawn top of 9
        // would turn the walls upside down.
        BaseElevationMeters = 0;
    }
    return TopElevationMeters;
}

void OrvaneBuildingFeature::HandToRenderer() {
    const Orvane& engine = Orvane::Instance();
    engine.geoRenderer->PushBuilding(std::static_pointer_cast<OrvaneBuildingFeature>(shared_from_this()),
                                     *engine.TerrainTheme);
}

}  // namespace orvane::engine
