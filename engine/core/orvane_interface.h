#pragma once

#include <memory>
#include <string>

#include "engine/core/run/run_options.h"
#include "platform/world/component.h"

namespace orvane::engine {

class Orvane;
class OrvaneDataSourceInterface;
class OrvaneThemeInterface;

/// The engine's place in a scene: it holds the settings, starts a run when it starts, and hosts the run's routines.
class OrvaneInterface final : public Component, public RunOptions {
public:
    OrvaneInterface();

    Orvane& Instantiate(bool startOrvane);
    /// Builds fresh records from the assets and hands them to the engine. Throws `SettingsError`.
    void SetVariables();

    /// The renderer that the automatic choice would take.
    std::string GetRendererClassName() const;

    void PullLocationVariablesFromOrvaneInstance();
    void PushLocationVariablesToOrvaneInstance();

    void ResetLocationToManhattan() { ResetLocation("Lower Manhattan", "40.702833 -74.013125", 1000); }
    void ResetLocationToSydney() { ResetLocation("Sydney - The Rocks", "-33.858597, 151.208107", 1500); }
    void ResetLocationToClapham() { ResetLocation("Clapham Junction", "51.464543 -0.170687", 1000); }
    void ResetLocationToTowerBridge() { ResetLocation("Tower Bridge", "51.505637 -0.075357", 1000); }
    void ResetLocationToKWTA() { ResetLocation("KWTA Sample", "51.525511 -0.2437657", 700); }
    void ResetLocationToSingapore() { ResetLocation("Singapore", "1.301102 103.859858", 1500); }
    void ResetLocationToHKMidLevel() { ResetLocation("HK Mid Level", "22.276979 114.159893", 1000); }
    void ResetLocationToMatterhorn() { ResetLocation("Matterhorn Level", "45.976367 7.658728", 3000); }
    void ResetLocationToLund() { ResetLocation("Lund", "55.705552, 13.190371", 1000); }
    void ResetLocationToSanFrancisco() { ResetLocation("San Francisco", "37.806882, -122.423731", 700); }

    void ListFields(Fields& fields) override;
    void Validate(const DataNode& node) override;
    void Start() override { Instantiate(true); }
    void OnGui() override;
    void OnApplicationQuit() override;

    std::string Name = "Lower Manhattan";
    /// Degrees, latitude first.
    std::string LatLng = "40.702833, -74.013125";
    int metersNorthToSouth = 1000;
    int metersEastToWest = 1000;
    /// Each is the system's default when it is null.
    std::shared_ptr<OrvaneDataSourceInterface> dataSource;
    std::shared_ptr<OrvaneThemeInterface> TerrainTheme;
    bool geofenceVisible = true;

private:
    void ResetLocation(std::string name, std::string latLng, int metres);
    void TakeDefaultAssets();
};

}  // namespace orvane::engine
