#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/project.h"
#include "engine/core/run/editor_manager.h"
#include "engine/core/run/messages.h"
#include "engine/core/run/render_layers.h"
#include "engine/core/run/run_options.h"
#include "engine/foundation/random/simple_rng.h"
#include "platform/math/rect.h"
#include "platform/world/component.h"
#include "platform/world/event.h"
#include "platform/world/service.h"

namespace orvane {
class Camera;
}

namespace orvane::engine {

class GeoDataParser_CustomFiles;
class GeoDataParser_GenericVector;
class GeoRenderer;
class ImageOverlayParser;
class OrvaneDataSourceInterface;
class OrvaneStyle;
class OrvaneThemeInterface;
class SceneViewDisplayText;
class TerrainHeightParser;
struct GuiSkin;

enum class RunState {
    Idle,  ///< No run has started, or the last one was cut short with its scene.
    Generating,
    Whole,   ///< Ended with nothing missing.
    Failed,  ///< Ended with a reported failure; the scene holds what could be built.
};

/// The engine: the settings of a generation run, the services that the run shares, and the routine that drives it.
/// `OrvaneInterface` fills it in and starts it.
class Orvane : public RunOptions, public RenderLayers, public Tracked {
public:
    static constexpr int kZoomLevel = 17;

    static Orvane& Instance() { return Service<Orvane>(); }

    // A run.

    void Start() { RenderScene(); }
    /// Starts the load routine on the host component.
    void RenderScene();
    /// A whole run. Without `doRender` it only makes the project, which clears the previous scene.
    Routine LoadScene_Async(bool doRender, int zoomLevel);
    /// Validates the theme, generates the scene and raises `onMapRenderCompleteE`.
    Routine RenderProject_Async(std::shared_ptr<OrvaneProject> project);
    static bool DoValidation(std::vector<std::string>& errors, const OrvaneProject& project);

    /// Drops the last run's services and makes those that every run has.
    void Init();
    /// Gives their number.
    int InitOrvaneBehaviours();

    RunState State() const { return state_; }
    bool HasEnded() const { return state_ == RunState::Whole || state_ == RunState::Failed; }
    /// Some of what the run asked for did not arrive, or could not be read.
    bool IsMapDataMissing() const { return mapDataMissing_; }
    /// The most serious reason that the run has failed for; none while it has not.
    std::optional<RunFailure> WorstFailure() const { return worstFailure_; }
    /// Fails the run without a message; see `ReportFailure` and `ReportMissingMapData`.
    void MarkRunFailed(RunFailure reason, bool mapDataMissing = false);

    /// Throws `DeadReference` before the first project is made.
    OrvaneProject& Project() const;
    /// That project's data source.
    const OrvaneDataSource& ActiveDataSource() const { return *Project().DataSource; }
    /// Makes the renderer that the settings ask for, and stores it in `geoRenderer`.
    GeoRenderer& GetGeorenderer();
    bool CacheIsEnabled() const;

    /// Null, with an error message, when the resource is missing.
    static std::shared_ptr<OrvaneDataSourceInterface> GetSystemDefaultDataSourceObject();
    static std::shared_ptr<OrvaneThemeInterface> GetSystemDefaultThemeObject();

    void ClearAnyTransportNetworkDependents() const { Notify_ClearOrvaneDependantSceneObjects(); }
    void Notify_ClearOrvaneDependantSceneObjects() const { onClearOrvaneDependantSceneObjectsE.Raise(); }
    void Notify_MapRenderComplete() const { onMapRenderCompleteE.Raise(); }

    // Routines.

    /// Runs a routine beside the caller, the first step now and then one a frame: a timed wait in it lasts one frame.
    /// It ends with the host component. To wait for a routine, `co_await RunPass(...)`.
    void DoSafeRoutineThen(Routine routine, RoutineStopped stopped = {});
    /// What owns the engine's routines: the scene component, else the engine itself.
    const Tracked& Host() const;

    // Messages.

    void PrintMessage(std::string_view message, ConsoleMessageType type = ConsoleMessageType::Info,
                      MessageSinks sinks = {});
    void OutputToOrvaneInspectorConsole(std::string_view message, ConsoleMessageType type, bool clear);
    void CheckForPendingConsoleMessages(IOrvaneEditorManager& editor);
    void SetGameViewMessage(std::string message) { lastScreenMessage = std::move(message); }
    void DrawGameViewMessage();

    // The camera.

    /// Called with false when a run starts and with true when it ends.
    void CheckCameraState(bool isEnabled);
    /// Swaps between the camera's own layers and "UI" alone.
    void ToggleCameraMode();

    // The editor, when there is one.

    bool IsPlatformInPlayMode() const;
    void DestroyObjectImmediate(SceneObject* object) const;
    bool RegisterCreatedObjectUndo(SceneObject& object, std::string_view operationToUndo) const;

    // Settings.

    std::string Name = "Lower Manhattan";
    double centerLatitude = 40.702833;
    double centerLongitude = -74.013125;
    int metersNorthToSouth = 1000;
    int metersEastToWest = 1000;
    std::shared_ptr<OrvaneDataSource> dataSource;
    std::shared_ptr<OrvaneTheme> TerrainTheme;
    std::shared_ptr<OrvaneStyle> defaultOrvaneStyle;

    Ref<Component> orvaneSceneInterface;
    Ref<IOrvaneEditorManager> orvaneEditor;
    Ref<Camera> mainCamera;

    // Renewed for every run. A parser that the data source does not ask for is null.

    OrvanePlace SelectedPlace;
    SimpleRNG RNG;
    OrvaneProjectManager ProjectManager;
    std::shared_ptr<GeoRenderer> geoRenderer;
    /// With both tiles and local files, it is each of the two parsers while that one runs.
    std::shared_ptr<GeoDataParser_GenericVector> geoDataParser;
    std::shared_ptr<TerrainHeightParser> terrainHeightParser;
    std::shared_ptr<ImageOverlayParser> imageOverlayParser;
    std::shared_ptr<GeoDataParser_CustomFiles> geoDataParser_CustomFiles;
    /// True from the end of a run until the next one starts.
    bool sceneRunning = false;

    /// The generation routine has finished, whole or not.
    Event<> onMapRenderCompleteE;
    /// The generated scene is about to be cleared for a new project.
    Event<> onClearOrvaneDependantSceneObjectsE;

    /// Console messages kept for an editor that is not there yet.
    std::vector<OrvaneConsoleMessage> bufferedOutput;
    /// Drawn over the game view while a run is generating.
    std::string lastScreenMessage;
    Ref<SceneViewDisplayText> sceneViewDisplayText;
    bool printToSceneView = false;

private:
    class ActiveRun;

    void FinishRun();
    void RestoreCameraMask();

    int runNumber_ = 0;
    Ref<const Tracked> runHost_;
    RunState state_ = RunState::Idle;
    std::optional<RunFailure> worstFailure_;
    bool mapDataMissing_ = false;
    /// The camera's own layers, while it is made to draw only "UI".
    std::optional<LayerMask> hiddenCameraMask_;
    std::shared_ptr<GuiSkin> skin_;
    Rect guiRect_;
};

}  // namespace orvane::engine
