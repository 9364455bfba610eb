#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/world/component.h"

namespace orvane::engine {

class OrvaneRenderedTerrain;

inline constexpr std::string_view kTerrainDescription = "You are looking at {0}{1}.";

/// Fills the format with the subtype and a blank as {0} and the terrain type as {1}. Nothing without a feature.
std::optional<std::string> DescribeTerrain(const OrvaneRenderedTerrain* terrain,
                                           std::string_view format = kTerrainDescription);

/// Names the terrain straight ahead of its object, in the corner of the screen.
class OrvaneInterrogator final : public Component {
public:
    void ListFields(Fields& fields) override;
    void Validate(const DataNode& node) override;
    void FixedUpdate() override;
    void OnGui() override;

    std::string descriptionFormat{kTerrainDescription};
    /// It stays as it is while there is only sky ahead.
    std::string lookingAtTerrian;
};

}  // namespace orvane::engine
