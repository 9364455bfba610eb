#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>

#include "engine/mapdata/parsers/generic_vector_parser.h"

namespace pugi {
class xml_node;
}

namespace orvane::engine {

class FeatureProperties;

/// Reads buildings and road links on the British National Grid from the data source's local files. A feature belongs
/// to the tile of its first point, and is left out when that lies outside the area.
class GeoDataParser_GML : public GeoDataParser_GenericVector {
public:
    using GeoDataParser_GenericVector::LoadMapData;

    GeoDataParser_GML();

    void Refresh() final;
    /// Reads every file, then renders the tiles that gained a feature. `options` play no part.
    Routine LoadMapData(OrvaneProject& project, TileLoadOptions options) override;

    /// A file that is missing or malformed is reported, and fails the run.
    Routine ParseLocalFile(std::string pathName);

private:
    /// Each is true when the node, or one below it, made a feature.
    bool ParseGmlNode(const pugi::xml_node& node);
    bool ParseBuildingNode(const pugi::xml_node& node);
    bool ParseRoadLinkNode(const pugi::xml_node& node);

    /// Adds the road kind under `key`, when the feature has a classification that is known.
    void ReadClassification(const pugi::xml_node& feature, std::string_view key, FeatureProperties& properties) const;
    /// The id of the tile that holds the first position, which is then due to be rendered. Nothing outside the area.
    std::optional<std::string> ClaimTile(std::span<const std::string_view> numbers);
    Routine RenderClaimedTiles();

    std::map<std::string_view, std::string_view> roadKinds_;
    /// Row and column.
    std::set<std::pair<int, int>> claimedTiles_;
    bool hasBuildingWithoutID_ = false;
};

}  // namespace orvane::engine
