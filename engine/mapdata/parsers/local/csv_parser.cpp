/*
 * Turns the rows of one CSV file into markers and reports how many fell outside the area. PushRows
 * reads the whole file, has ParseRow build a marker from each data row, and queues those inside
 * the fence with the renderer. LoadMapData then has the queue rendered in one pass. The counters
 * are filled by PushRows, so the total and the closing warning have to come after it.
 */
#include "engine/mapdata/parsers/local/csv_parser.h"

#include "engine/core/data_source/custom_file.h"
#include "engine/core/orvane.h"
#include "engine/foundation/tools/parsing.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "engine/mapdata/geo/tile_id.h"
#include "engine/mapdata/io/system_file_io.h"
#include "engine/scene/geo_renderer.h"
#include "platform/world/scene_object.h"
#include "platform/world/scenes.h"

namespace orvane::engine {
namespace {

// A row therefore needs at least five fields. Column 3 is not interpreted, and shows up only in
// the row's text.
constexpr std::size_t kLatitudeColumn = 1;
constexpr std::size_t kLongitudeColumn = 2;
constexpr std::size_t kValueColumn = 4;
/// Every marker keeps its own copy of the headers.
constexpr std::size_t kMaxHeaderBytes = 256;

/// For a file that names no template of its own.
constexpr std::string_view kDefaultMarker = "overlays/DataMarker";

// The position has to be set first, since both the tile and the elevation are looked up from it.
void PlaceInWorld(OrvaneCustomObject& point, const OrvaneGeoFence& fence) {
    point.worldPosition = fence.ConvertLatLngToXYZ(point.latitude, point.longitude, 0);
    // A point on the area's eastern or northern edge belongs to the last tile.
    const TileCoordinates tile = fence.GetTileCoordinatesFromXYZ(point.worldPosition, {.limitToFence = true});
    point.ParentTileID = MakeTileID(tile.x, tile.y);
    // On hills, a marker at height 0 would be buried.
    if (const auto& elevation = Orvane::Instance().Project().GeofenceElevation)
        elevation->TryLoadElevationDataAtPoint(point.worldPosition);
}

}  // namespace

Routine GeoDataParser_CSV::LoadMapData(OrvaneCustomFile& dataFile) {
    // Reset before validation, so a refused file leaves zeros and not the counts of an earlier
    // load.
    dataPointsTotal = dataPointsInsideGeoFenceBounds = dataPointsOutsideGeoFenceBounds = 0;
    if (!dataFile.Validate()) co_return;
    const std::string name = dataFile.DataOverlayFileName();
    PrintMessage("Loading custom data from " + name + "...");
    co_await NextFrame();

    PushRows(dataFile);
    // Rows that could not be parsed are in neither count. Of 10 data rows with 1 unreadable and 3
    // outside, the warning speaks of 3 of 9.
    dataPointsTotal = dataPointsInsideGeoFenceBounds + dataPointsOutsideGeoFenceBounds;

    PrintMessage("Rendering custom data from " + name + "...");
    co_await RunPass(Orvane::Instance().geoRenderer->PopAllCustomObjects_Async());
    if (dataPointsOutsideGeoFenceBounds > 0)
        PrintMessage(fmt::format("The generation area does not contain {} of {} data points defined in the file '{}'.",
                                 dataPointsOutsideGeoFenceBounds, dataPointsTotal, name),
                     ConsoleMessageType::Warning);
    co_await NextFrame();
}

void GeoDataParser_CSV::PushRows(const OrvaneCustomFile& dataFile) {
    const std::vector<Row> sheet = SystemFileIO::LoadCSV(dataFile.DataOverlayPathName);
    if (sheet.empty()) return;
    headers_ = hasHeaderRow ? sheet[0] : Row();
    // Taking the smaller size keeps short headers as they are; resizing them to the limit would
    // pad them with zero bytes.
    for (std::string& header : headers_) header.resize(std::min(header.size(), kMaxHeaderBytes));

    const Orvane& engine = Orvane::Instance();
    const OrvaneGeoFence& fence = *engine.Project().Geofence;
    // The index counts lines of the file from 0, so with a header the first data row is reported
    // as row 1.
    for (std::size_t index = hasHeaderRow ? 1 : 0; index < sheet.size(); ++index) {
        std::optional<OrvaneCustomObject> point = ParseRow(sheet[index], dataFile);
        // A bad row is reported and the rest of the file still loads. A blank line counts as one
        // too, being a row with a single empty field.
        if (!point) {
            PrintMessage(fmt::format("An error ocurred processing row {} + of data overlay file '{}'", index,
                                     dataFile.DataOverlayFileName()),
                         ConsoleMessageType::Error);
        } else if (fence.ContainsCoordinatesLatLng(point->latitude, point->longitude)) {
            PlaceInWorld(*point, fence);
            engine.geoRenderer->PushCustomObject(std::move(*point));
            ++dataPointsInsideGeoFenceBounds;
        } else {
            ++dataPointsOutsideGeoFenceBounds;
        }
    }
}

std::optional<OrvaneCustomObject> GeoDataParser_CSV::ParseRow(const Row& row, const OrvaneCustomFile& dataFile) const {
    // This check makes the three column accesses below valid, as the value column is the last of
    // them.
    if (row.size() <= kValueColumn) return std::nullopt;
    const std::optional<double> latitude = MiscTools::ParseNumber(row[kLatitudeColumn]);
    const std::optional<double> longitude = MiscTools::ParseNumber(row[kLongitudeColumn]);
    const std::optional<double> value = MiscTools::ParseNumber(row[kValueColumn]);
    if (!latitude || !longitude || !value) return std::nullopt;

    OrvaneCustomObject point{.latitude = *latitude, .longitude = *longitude};
    // With a multiplier of 2, an adjustment of 1 and a value of 3 the scale is 2 * (1 + 3) = 8.
    point.scale = dataFile.scaleMultiplyer * (dataFile.scaleAdjustment + *value);
    // Finite numbers can still give a scale that a float cannot hold, such as a value of 1e300
    // with a multiplier of 1. Such a row is refused like one with a missing number.
    if (std::abs(point.scale) > std::numeric_limits<float>::max()) return std::nullopt;
    point.templateObject = dataFile.defaultDatapointTemplate;
    // The file's own template wins. The default has to be in place before the next line, which
    // reads the template's name.
    if (!point.templateObject) point.templateObject = LoadTemplate(kDefaultMarker);
    point.DataOverlayLayerName = dataFile.DataOverlayFileName() + "-" + point.templateObject->Name();
    point.rawData = CreateRowText(row);
    return point;
}

// With the headers "id" and "lat", the row "7,51.5,x" becomes "id: 7", "lat: 51.5" and "field 3:
// x", each on its own line. The made-up names count from 1, whereas the column constants count
// from 0.
std::string GeoDataParser_CSV::CreateRowText(const Row& row) const {
    std::string text;
    for (std::size_t column = 0; column < row.size(); ++column) {
        const std::string header = column < headers_.size() ? headers_[column] : fmt::format("field {}", column + 1);
        text += fmt::format("{}: {}\n", header, row[column]);
    }
    return text;
}

}  // namespace orvane::engine
