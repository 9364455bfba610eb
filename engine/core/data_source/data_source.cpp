#include "engine/core/data_source/data_source.h"

#include <fmt/core.h>

#include "engine/foundation/tools/parsing.h"
#include "platform/data/fields.h"

namespace orvane::engine {
namespace {

bool IsServiceName(std::string_view name) {
    return EnumFromName<MapVectorService>(name) || EnumFromName<MapServiceRaster>(name) ||
           EnumFromName<TerrainHeightService>(name);
}

bool HasKnownScheme(std::string_view address) {
    const std::string lower = MiscTools::ToLower(address);
    return lower.starts_with("https://") || lower.starts_with("http://") || lower.starts_with("file:");
}

}  // namespace

void DataSourceSettings::ListFields(Fields& fields) {
    fields("baseAddresses", baseAddresses);
    fields("useMapServer", useMapServer);
    fields("mapService", mapService);
    fields("apiKeyMapServer", apiKeyMapServer);
    fields("IncludeRemoteEarth", IncludeRemoteEarth);
    fields("IncludeRemoteLanduse", IncludeRemoteLanduse);
    fields("IncludeRemoteWater", IncludeRemoteWater);
    fields("IncludeRemoteBuildings", IncludeRemoteBuildings);
    fields("IncludeRemoteRoads", IncludeRemoteRoads);
    fields("useOverlayImageServer", useOverlayImageServer);
    fields("overlayImageService", overlayImageService);
    fields("overlayImageZoomLevel", overlayImageZoomLevel);
    fields("apiKeyImageOverlay", apiKeyImageOverlay);
    fields("cacheIsEnabled", cacheIsEnabled);
    fields("cacheExpires", cacheExpires);
    fields("tileDownloadThreads", tileDownloadThreads);
    fields("tileRefreshRate", tileRefreshRate);
    fields("useCustomDataOverlay", useCustomDataOverlay);
    fields("customDataOverlays", customDataOverlays);
    fields("useLocalFiles", useLocalFiles);
    fields("primaryLocalFile", primaryLocalFile);
    fields("additionalLocalFiles", additionalLocalFiles);
    fields("IncludeLocalEarth", IncludeLocalEarth);
    fields("IncludeLocalLanduse", IncludeLocalLanduse);
    fields("IncludeLocalWater", IncludeLocalWater);
    fields("IncludeLocalBuildings", IncludeLocalBuildings);
    fields("IncludeLocalRoads", IncludeLocalRoads);
    fields("useTerrainHeightServer", useTerrainHeightServer);
    fields("terrainHeightService", terrainHeightService);
    fields("includeHeightCubes", includeHeightCubes);
    fields("applySmoothing", applySmoothing);
    fields("highAccuracyTerrainAdjustment", highAccuracyTerrainAdjustment);
    fields("smoothTerrainUnderRoads", smoothTerrainUnderRoads);
    fields("apiKeyTerrainHeights", apiKeyTerrainHeights);
}

void DataSourceSettings::Validate(const DataNode& node) {
    constexpr int kDeepestZoom = 24;
    origin = node.Origin();
    for (const auto& [service, address] : baseAddresses) {
        const DataNode entry = node["baseAddresses"][service];
        if (!IsServiceName(service)) entry.Fail("there is no such service");
        if (!address.empty() && !HasKnownScheme(address)) entry.Fail("must start with https://, http:// or file:");
    }
    if (tileDownloadThreads < 1) node["tileDownloadThreads"].Fail("must be at least 1");
    if (tileRefreshRate < 1) node["tileRefreshRate"].Fail("must be at least 1");
    if (overlayImageZoomLevel < 0 || overlayImageZoomLevel > kDeepestZoom)
        node["overlayImageZoomLevel"].Fail(fmt::format("must be from 0 to {}", kDeepestZoom));
}

const std::string& OrvaneDataSource::BaseAddress(std::string_view service) const {
    const auto entry = baseAddresses.find(std::string(service));
    if (entry == baseAddresses.end() || entry->second.empty())
        throw SettingsError(fmt::format("{}: baseAddresses: there is no base address for {}", origin, service));
    return entry->second;
}

}  // namespace orvane::engine
