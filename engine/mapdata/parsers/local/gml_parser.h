#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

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

    void ReadClassification(const pugi::xml_node& feature, FeatureProperties& properties) const;
    Routine RenderTouchedTiles();

    std::map<std::string_view, std::string_view> roadKinds_;
    std::set<std::string> touchedTileIDs_;
    bool hasUnknownBuilding_ = false;
};

}  // namespace orvane::engine
