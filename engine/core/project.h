#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/world/routine.h"

namespace orvane::engine {

class GeoDataParser_GenericVector;
class GeoRenderer;
class OrvaneGeoFence;
class OrvaneTheme;
struct OrvaneDataSource;

struct OrvanePlace {
    std::string Name = "Lower Manhatten";
    double centerLatitude = 40.702833;
    double centerLongitude = -74.013125;
    int metersNorthToSouth = 1000;
    int metersEastToWest = 1000;

    /// Throws `SettingsError` unless the place has an extent and lies within one copy of the Mercator world.
    void Validate() const;
};

/// What a host may record about a project. The engine only shows it, in `OrvaneProject::ToString`.
struct ProjectDetails {
    std::string Name;
    std::string Description;
    std::string Author;
    bool IsViewLocked = false;
    bool IsTransitVisible = false;
    int IsSearchOverlayVisible = 0;
    int MaxBuildings = 0;
    double MinAreaRealBuilding = 0;
    double MaxAreaRealBuilding = 0;
    bool DoMakeBuildingsStatic = false;
    std::string SolarCycleDateAndTime;
    std::string MapDataFormat;
    std::vector<std::string> InbuiltAssets;
};

/// One generation run: what it reads, the area it covers, and the routine that runs its passes in order.
class OrvaneProject : public ProjectDetails, public std::enable_shared_from_this<OrvaneProject> {
public:
    /// A project without services or area.
    OrvaneProject() { Init(); }
    /// Makes the run's parsers, geofence and renderer, and clears the previous scene.
    /// Throws `SettingsError` for a service without a base address, and for an area of far too many tiles.
    OrvaneProject(std::shared_ptr<OrvaneDataSource> dataSource, const OrvanePlace& selectedPlace, int zoomLevel);

    void Init();
    /// Makes the parsers that the data source enables and puts them in the engine's slots.
    void LoadServices();
    Routine GenerateScene();
    /// Makes this the engine's active project. A `std::shared_ptr` must own it.
    void Activate();

    int GetSeed() { return activeSeed_ ? *activeSeed_ : SetSeedOffset(1); }
    /// Gives the new seed.
    int SetSeedOffset(int seedOffset);

    std::string ToString() const;

    std::shared_ptr<OrvaneDataSource> DataSource;
    std::shared_ptr<OrvaneTheme> OrvaneThemeObject;

    /// Snapped to whole tiles.
    std::shared_ptr<OrvaneGeoFence> Geofence;
    /// These two are set by their loaders, and null without them.
    std::shared_ptr<OrvaneGeoFence> GeofenceElevation;
    std::shared_ptr<OrvaneGeoFence> GeofenceImageOverlay;
    int zoomLevel_Elevation = 14;
    int zoomLevel_Overlay = 19;

    int SeedOffset = 0;
    bool IncludeTerrainEdge = false;
    bool IncludeTerrainFill = false;
    bool IncludeBuildingCladding = false;

    /// Service names and the local file; empty for what the run does not read.
    std::string VectorSource_MapServer;
    std::string VectorSource_LocalPath;
    std::string TerrainHeightSource_MapServer;
    std::string RasterOverlaySource_MapServer;

    std::string Version;
    float Scale = 0;

private:
    Routine BuildFromMapData(GeoRenderer& renderer);
    Routine Decorate(GeoRenderer& renderer);
    void MakeVectorTileParser();
    void MakeOverlayParsers();

    std::shared_ptr<GeoDataParser_GenericVector> tileParser_;
    std::shared_ptr<GeoDataParser_GenericVector> fileParser_;
    std::optional<int> activeSeed_;
};

struct OrvaneProjectManager {
    static std::string VersionCode();
    /// Makes a project from the engine's settings.
    static std::shared_ptr<OrvaneProject> NewOrvaneProject(const OrvanePlace& selectedPlace, int zoomLevel);

    std::shared_ptr<OrvaneProject> ActiveProject;
    float modelScale = 0;
};

}  // namespace orvane::engine
