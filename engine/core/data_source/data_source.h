#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/data_source/custom_file.h"
#include "engine/mapdata/services/map_service_kinds.h"

namespace orvane {
class DataNode;
}

namespace orvane::engine {

/// Where map data comes from and how it is fetched: the fields of a data-source file, and of the record of a run.
struct DataSourceSettings {
    void ListFields(Fields& fields);
    void Validate(const DataNode& node);

    /// The file, for errors that show only when a run starts.
    std::string origin = "The data source";
    /// Scheme and host, by the name of the service. None is built in.
    std::map<std::string, std::string> baseAddresses;

    bool useMapServer = true;
    MapVectorService mapService = MapVectorService::MAPZEN_VECTOR_ALL;
    std::string apiKeyMapServer;
    bool IncludeRemoteEarth = true;
    bool IncludeRemoteLanduse = true;
    bool IncludeRemoteWater = true;
    bool IncludeRemoteBuildings = true;
    bool IncludeRemoteRoads = true;

    /// A project switches this off unless the theme includes image overlays.
    bool useOverlayImageServer = false;
    MapServiceRaster overlayImageService = MapServiceRaster::OSM_RASTER_GENERAL;
    int overlayImageZoomLevel = 19;
    std::string apiKeyImageOverlay;

    bool cacheIsEnabled = true;
    /// On, cached images and texts are used whatever their age.
    bool cacheExpires = false;
    /// The most downloads that a tile loader keeps open; at least 1.
    int tileDownloadThreads = 64;
    /// How many tiles a loader handles before it gives a frame back; at least 1.
    int tileRefreshRate = 16;

    /// A project switches this off unless the theme includes data overlays.
    bool useCustomDataOverlay = false;
    std::vector<OrvaneCustomFile> customDataOverlays;

    bool useLocalFiles = false;
    std::string primaryLocalFile;
    std::vector<std::string> additionalLocalFiles;
    bool IncludeLocalEarth = true;
    bool IncludeLocalLanduse = true;
    bool IncludeLocalWater = true;
    bool IncludeLocalBuildings = true;
    bool IncludeLocalRoads = true;

    bool useTerrainHeightServer = false;
    TerrainHeightService terrainHeightService = TerrainHeightService::MAPZEN_TERRARIUM;
    bool includeHeightCubes = false;
    bool applySmoothing = true;
    bool highAccuracyTerrainAdjustment = false;
    bool smoothTerrainUnderRoads = false;
    std::string apiKeyTerrainHeights;
};

class IOrvaneDataSourceInterface {
public:
    virtual ~IOrvaneDataSourceInterface() = default;
    virtual void SetDownloadThreadLimit(int threadLimit) = 0;
};

/// The data source of a run, shared by the engine and its project.
struct OrvaneDataSource : DataSourceSettings {
    /// Throws `SettingsError` for a service that has none.
    const std::string& BaseAddress(std::string_view service) const;

    /// The settings asset that built this record.
    std::weak_ptr<IOrvaneDataSourceInterface> IDataSource;
};

}  // namespace orvane::engine
