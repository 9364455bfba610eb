/// A run from its start to its last line.
#include <algorithm>

#include "engine/core/orvane.h"
#include "engine/core/orvane_behaviour.h"
#include "engine/core/theme/theme.h"
#include "engine/mapdata/download/www_requestor.h"
#include "engine/mapdata/services/map_services.h"
#include "platform/world/application.h"
#include "platform/world/log.h"
#include "platform/world/scene_object.h"

namespace orvane::engine {

/// Lives as long as the load routine, so a run that is cut short leaves neither a blind camera nor a false state.
class Orvane::ActiveRun {
public:
    // Must be made after Orvane::Init, which raises the run number that is remembered here.
    explicit ActiveRun(Orvane& engine) : engine_(engine), number_(engine.runNumber_) {
        engine.state_ = RunState::Generating;
    }
    ActiveRun(const ActiveRun&) = delete;
    ActiveRun& operator=(const ActiveRun&) = delete;

    ~ActiveRun() {
        // A different number means that a newer run now owns the camera and the state, so this one
        // leaves both alone. So does a run that has already ended.
        if (engine_.runNumber_ != number_ || engine_.HasEnded()) return;
        engine_.RestoreCameraMask();
        // An exception passing through the load routine gives Failed. A routine that is stopped,
        // or that returns without rendering, gives Idle.
        engine_.state_ = std::uncaught_exceptions() > 0 ? RunState::Failed : RunState::Idle;
    }

private:
    Orvane& engine_;
    int number_;
    LoadingScope loading_;
};

void Orvane::RenderScene() {
    // Two runs would share the slots.
    if (state_ == RunState::Generating && runHost_) StopRoutines(*runHost_);
    // Remembered because Host() may name another object by the time the next call has to stop this
    // run.
    runHost_ = Host();
    StartRoutine(Host(), LoadScene_Async(true, kZoomLevel));
}

void Orvane::Init() {
    // Raised first, so that an ActiveRun left from an earlier run no longer touches the state set
    // below.
    ++runNumber_;
    state_ = RunState::Idle;
    sceneRunning = mapDataMissing_ = false;
    worstFailure_.reset();
    RestoreCameraMask();

    geoDataParser.reset();
    terrainHeightParser.reset();
    imageOverlayParser.reset();
    geoDataParser_CustomFiles.reset();
    geoRenderer.reset();
    ProjectManager = {};

    OrvaneMapServices::Refresh();
    WWWRequestor::Init();
    RNG = {};
    InitOrvaneBehaviours();
}

int Orvane::InitOrvaneBehaviours() {
    const std::vector<OrvaneBehaviour*> behaviours = FindComponents<OrvaneBehaviour>();
    for (OrvaneBehaviour* behaviour : behaviours) behaviour->Init(*this);
    return static_cast<int>(behaviours.size());
}

Routine Orvane::LoadScene_Async(bool doRender, int zoomLevel) {
    Init();
    // Stands before the project is made, so a SettingsError from there also ends in the Failed
    // state.
    const ActiveRun run(*this);
    SelectedPlace = {Name, centerLatitude, centerLongitude, metersNorthToSouth, metersEastToWest};
    ProjectManager.ActiveProject = OrvaneProjectManager::NewOrvaneProject(SelectedPlace, zoomLevel);
    if (!doRender) co_return;

    CheckCameraState(false);
    PrintMessage("Generating Environment...", ConsoleMessageType::Info, {.clearExistingText = true});
    co_await RunPass(RenderProject_Async(ProjectManager.ActiveProject));
    FinishRun();
}

Routine Orvane::RenderProject_Async(std::shared_ptr<OrvaneProject> project) {
    ProjectManager.ActiveProject = project;
    std::vector<std::string> errors;
    if (!DoValidation(errors, *project)) {
        // All errors are reported before leaving. The return is a normal one, so LoadScene_Async
        // still reaches FinishRun, which sets Failed.
        for (const std::string& error : errors) ReportFailure(RunFailure::BadInput, error);
        co_return;
    }
    co_await RunPass(project->GenerateScene());
    Notify_MapRenderComplete();
    co_await NextFrame();
}

bool Orvane::DoValidation(std::vector<std::string>& errors, const OrvaneProject& project) {
    return project.OrvaneThemeObject->DoValidation(errors);
}

void Orvane::MarkRunFailed(RunFailure reason, bool mapDataMissing) {
    // Keeps the most serious reason, which relies on the order of the enumerators: BadInput after
    // BrokenInvariant leaves BrokenInvariant.
    worstFailure_ = std::max(worstFailure_.value_or(reason), reason);
    mapDataMissing_ |= mapDataMissing;
    App().MarkFailed();
}

void Orvane::FinishRun() {
    // Must precede the choice of state below, or a run with missing tiles would count as Whole.
    if (WWWRequestor::IsDataMissing()) MarkRunFailed(RunFailure::BadInput, true);
    sceneRunning = true;
    state_ = worstFailure_ ? RunState::Failed : RunState::Whole;
    CheckCameraState(true);

    if (mapDataMissing_)
        LogError("Orvane encountered errors in aquiring the requested mapping data.");
    else if (worstFailure_)
        LogError("Orvane could not generate the whole scene.");
    else
        LogInfo("Orvane render complete.");
}

}  // namespace orvane::engine
