#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/mapdata/features/orvane_custom_object.h"
#include "engine/mapdata/parsers/geo_data_parser.h"

namespace orvane::engine {

/// Places a marker for each row of one CSV file: latitude in column 1, longitude in column 2 and the value that scales
/// the marker in column 4, counting from 0.
class GeoDataParser_CSV : public GeoDataParser_Data {
public:
    using Row = std::vector<std::string>;
    using GeoDataParser_Data::LoadMapData;

    GeoDataParser_CSV() : GeoDataParser_Data("Custom CSV") {}

    Routine LoadMapData(OrvaneCustomFile& dataFile) override;

    /// The first row names the columns. A column without a name is "field 1", "field 2" and so on.
    bool hasHeaderRow = true;

    int dataPointsTotal = 0;
    int dataPointsOutsideGeoFenceBounds = 0;
    int dataPointsInsideGeoFenceBounds = 0;

private:
    void PushRows(const OrvaneCustomFile& dataFile);
    /// Nothing when one of the three numbers is missing, or is not finite.
    std::optional<OrvaneCustomObject> ParseRow(const Row& row, const OrvaneCustomFile& dataFile) const;
    std::string CreateRowText(const Row& row) const;

    Row headers_;
};

}  // namespace orvane::engine
