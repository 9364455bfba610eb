/*
 * Takes the program from its arguments to its exit status. `RunProgram` parses the arguments,
 * creates the `Application` and calls `Run`, which loads a scene and then drives a `FrameLoop`,
 * directly or through a script, before it saves the screenshot. Errors travel as exceptions up to
 * `RunProgram`, which logs them and chooses the status.
 */
#include "app/program.h"

#include "app/command_line.h"
#include "app/components.h"
#include "app/frame_loop.h"
#include "app/script/script.h"
#include "app/snapshots.h"
#include "engine/core/orvane.h"
#include "engine/core/orvane_interface.h"
#include "engine/core/settings/data_source_interface.h"
#include "engine/core/settings/theme_interface.h"
#include "platform/data/resources.h"
#include "platform/render/display.h"
#include "platform/world/exit.h"
#include "platform/world/log.h"
#include "platform/world/project_settings.h"
#include "platform/world/scenes.h"

namespace orvane::app {
namespace {

constexpr std::string_view kViewerScene = "Viewer";
constexpr std::string_view kFallbackScreenshot = "orvane.png";

void OpenViewer(const ViewOptions& options) {
    LoadSceneNow(kViewerScene);
    // The scene must hold an `OrvaneInterface`; without one, `at` throws and the run ends as
    // failed. The fields below are set before the first frame runs, and an option that was not
    // given leaves the scene's own value.
    engine::OrvaneInterface& city = *FindComponents<engine::OrvaneInterface>().at(0);
    if (options.place) city.Name = city.LatLng = *options.place;
    if (options.metres) city.metersNorthToSouth = city.metersEastToWest = *options.metres;
    if (!options.dataSource.empty())
        city.dataSource = LoadAssetFile<engine::OrvaneDataSourceInterface>(options.dataSource);
    if (!options.theme.empty()) city.TerrainTheme = LoadAssetFile<engine::OrvaneThemeInterface>(options.theme);
}

/// Up to the first frame in which the scene is whole and has moved into place.
void FinishLoading(FrameLoop& loop) {
    do loop.RunFrame();
    while (App().IsLoading() && !App().IsQuitting());
    // This frame runs even when the loop above ended because the application is quitting, so there
    // are at least two.
    loop.RunFrame();
}

/// A missing sample tile is reported as any server's would be, with advice that is of no use here.
void ExplainEndOfSampleData(const ViewOptions& options) {
    const bool leftTheSample = options.dataSource.empty() && (options.place || options.metres);
    if (leftTheSample && engine::Orvane::Instance().IsMapDataMissing())
        LogError(
            "The sample data covers only 2.9 km square of San Francisco, around 37.766372, -122.448120. For any other "
            "place, name a tile service with --data-source FILE; docs/map_data.md says how.");
}

void Run(const CommandLine& line) {
    // The script is read before a scene is loaded, so a mistake in it ends the run at once.
    const std::optional<Script> script = line.script.empty() ? std::nullopt : std::optional(LoadScript(line.script));

    RegisterAllComponents();
    if (line.view)
        OpenViewer(*line.view);
    else
        LoadSceneNow(line.scene.empty() ? Service<ProjectSettings>().scenes.at(0) : line.scene);

    FrameLoop loop;
    const bool headless = line.application.headless;
    // A game in a window shows its loading in the ordinary loop, and a script for `play` does its
    // own waiting with `until`. A headless run without a script has no other frames than these,
    // because the loop below is then skipped.
    if (line.view || (headless && !script)) FinishLoading(loop);
    if (line.view) ExplainEndOfSampleData(*line.view);
    if (script)
        PlayScript(*script, loop);
    else
        while (!headless && !App().IsQuitting()) loop.RunFrame();

    // A script that fails throws before this point, so its run saves no picture here.
    if (!line.screenshot.empty()) SaveScreenshot(line.screenshot);
}

/// Without a display there is still something to see: a picture.
void DoWithoutDisplay(CommandLine& line) {
    line.application.headless = true;
    if (line.screenshot.empty()) line.screenshot = kFallbackScreenshot;
    LogInfo("There is no display, so this run is headless and ends by writing {}.", line.screenshot.string());
}

}  // namespace

ExitStatus RunProgram(int argc, const char* const* argv, Teardown teardown) {
    try {
        std::optional<CommandLine> line = ParseCommandLine(argc, argv);
        if (!line) return ExitStatus::Done;
        // This must happen before the `Application` is made, because it is built from these
        // options and `FrameLoop` asks it whether to open a window.
        if (!line->application.headless && !Display::HasDisplay()) DoWithoutDisplay(*line);

        Application application(line->application);
        Run(*line);
        const ExitStatus status = application.HasFailed() ? ExitStatus::Failed : ExitStatus::Done;
        // The screenshot is written by now. `application` is not destroyed on this path, whereas
        // the return below destroys it.
        if (teardown == Teardown::LeftToSystem) ExitProcess(static_cast<int>(status));
        return status;
    } catch (const SettingsError& error) {
        Log(LogLevel::Error, error.what());
        return ExitStatus::BadSettings;
    } catch (const std::exception& error) {
        // Unwinding has already destroyed `application` if it was made, whatever `teardown` says.
        Log(LogLevel::Error, error.what());
        return ExitStatus::Failed;
    }
}

}  // namespace orvane::app
