/*
 * Casts a ray forward from the object on each fixed step, words what it hits, and draws the result
 * as a label. FixedUpdate and OnGui share only the lookingAtTerrian string, so drawing needs no
 * ray of its own. Validate tries out the format that FixedUpdate will use.
 */
#include "engine/core/inspection/interrogator.h"

#include <fmt/format.h>

#include "engine/core/run/gui_skin.h"
#include "engine/mapdata/features/orvane_feature.h"
#include "engine/scene/tiles/rendered_objects.h"
#include "platform/data/fields.h"
#include "platform/physics/queries.h"

namespace orvane::engine {

std::optional<std::string> DescribeTerrain(const OrvaneRenderedTerrain* terrain, std::string_view format) {
    const OrvaneFeature* feature = terrain ? terrain->GetFeatureData() : nullptr;
    if (!feature) return std::nullopt;
    const std::string& subtype = feature->TerrainSubtypeName;
    // The blank comes with the subtype, so an empty one leaves no gap: "old" and "wall" give "old
    // wall", and "" and "wall" give "wall".
    return fmt::format(fmt::runtime(format), subtype.empty() ? "" : subtype + ' ', feature->TerrainType);
}

void OrvaneInterrogator::ListFields(Fields& fields) {
    fields("descriptionFormat", descriptionFormat);
}

void OrvaneInterrogator::Validate(const DataNode& node) {
    try {
        // Two empty strings stand in for the real arguments, so "{2}" or a lone brace throws here
        // and is reported against the field.
        std::ignore = fmt::format(fmt::runtime(descriptionFormat), "", "");
    } catch (const fmt::format_error&) {
        node["descriptionFormat"].Fail("may hold only {0} and {1} in braces");
    }
}

void OrvaneInterrogator::FixedUpdate() {
    // A hit on something without terrain data clears the text; no hit at all skips the assignment.
    if (const auto hit = Raycast({Object().Position(), Object().Forward()}))
        lookingAtTerrian =
            DescribeTerrain(hit->Object().GetComponent<OrvaneRenderedTerrain>(), descriptionFormat).value_or("");
}

void OrvaneInterrogator::OnGui() {
    constexpr GuiSkin kOverSky{.panelColor = {0.08f, 0.13f, 0.2f, 0.6f}, .padding = 8};
    kOverSky.Label({40, 40, 240, 70}, lookingAtTerrian);
}

}  // namespace orvane::engine
