/*
 * Carries settings from a scene component to the shared engine and starts it. SetVariables does
 * the transfer: location first, then the data source, style and theme, and the run options last.
 * The engine works on its own copies of the location and options, so a later change here reaches
 * it only through another push. The engine also remembers which component pushed last, and OnGui
 * relies on that.
 */
#include "engine/core/orvane_interface.h"

#include "engine/core/orvane.h"
#include "engine/core/settings/data_source_interface.h"
#include "engine/core/settings/theme_interface.h"
#include "engine/foundation/threaded_job.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "platform/data/fields.h"
#include "platform/world/log.h"

namespace orvane::engine {

OrvaneInterface::OrvaneInterface() {
    // These members belong to the RunOptions base, so they are assigned in the body; an
    // initializer list cannot name them.
    includeCameraDrone = false;
    doMakeBuildingsStatic = false;
    meshCombineStaticTemplates = true;
}

Orvane& OrvaneInterface::Instantiate(bool startOrvane) {
    // The settings must be in place before the run starts. If this throws, no run is started.
    SetVariables();
    Orvane& engine = Orvane::Instance();
    if (startOrvane) engine.Start();
    return engine;
}

void OrvaneInterface::SetVariables() {
    Orvane& engine = Orvane::Instance();
    // Without an editor, the engine's object operations take their plain path.
    engine.orvaneEditor = nullptr;
    PushLocationVariablesToOrvaneInstance();

    TakeDefaultAssets();
    // The defaults can still be null here when their resources are missing.
    if (!dataSource || !TerrainTheme) throw SettingsError("OrvaneInterface needs a data source and a theme.");
    engine.dataSource = dataSource->Instantiate();
    engine.defaultOrvaneStyle = OrvaneStyleInterface::GetSystemDefaultStyle();
    engine.TerrainTheme = TerrainTheme->Instantiate();
    // The cast limits the assignment to the RunOptions part, so all run options are copied at once
    // and the rest of the engine is untouched. An option added to that base is carried over
    // without a change here.
    static_cast<RunOptions&>(engine) = *this;
}

// It applies the same rule as GetGeorenderer does for the automatic choice, whatever rendererType
// and autoSelectRenderer say.
std::string OrvaneInterface::GetRendererClassName() const {
    return fmt::format("OrvaneEngine.Rendering.{}",
                       RendererClassName(RendererFor(dataSource && dataSource->useTerrainHeightServer)));
}

void OrvaneInterface::PullLocationVariablesFromOrvaneInstance() {
    const Orvane& engine = Orvane::Instance();
    Name = engine.Name;
    // Position2D takes x first, so the longitude goes before the latitude here, unlike in the
    // LatLng text.
    LatLng = Position2D{engine.centerLongitude, engine.centerLatitude}.StringValue();
    metersNorthToSouth = engine.metersNorthToSouth;
    metersEastToWest = engine.metersEastToWest;
}

void OrvaneInterface::PushLocationVariablesToOrvaneInstance() {
    // The text is parsed before the engine is touched, so a bad place leaves the engine's previous
    // location whole.
    const std::optional<Position2D> centre = Position2D::NewFromLatLng(LatLng);
    if (!centre)
        throw SettingsError(
            fmt::format(R"(The place "{}" is not a latitude and a longitude, like "51.5, -0.12".)", LatLng));

    Orvane& engine = Orvane::Instance();
    engine.orvaneSceneInterface = this;
    engine.Name = Name;
    // y is the latitude and x the longitude: "51.5, -0.12" gives a centerLatitude of 51.5 and a
    // centerLongitude of -0.12.
    engine.centerLatitude = centre->y;
    engine.centerLongitude = centre->x;
    engine.metersNorthToSouth = metersNorthToSouth;
    engine.metersEastToWest = metersEastToWest;
}

void OrvaneInterface::ListFields(Fields& fields) {
    fields("Name", Name);
    fields("LatLng", LatLng);
    fields("metersNorthToSouth", metersNorthToSouth);
    fields("metersEastToWest", metersEastToWest);
    fields("dataSource", dataSource);
    fields("TerrainTheme", TerrainTheme);
    fields("autoSelectRenderer", autoSelectRenderer);
    fields("rendererType", rendererType);
    fields("noRenderUntilCompletion", noRenderUntilCompletion);
    fields("includeCameraDrone", includeCameraDrone);
    fields("doMakeBuildingsStatic", doMakeBuildingsStatic);
    fields("meshCombineStaticTemplates", meshCombineStaticTemplates);
    fields("showSceneViewGeofence", showSceneViewGeofence);
    fields("geofenceVisible", geofenceVisible);
}

void OrvaneInterface::Validate(const DataNode& node) {
    if (!Position2D::NewFromLatLng(LatLng)) node["LatLng"].Fail("expected a latitude and a longitude");
    TakeDefaultAssets();
    // This only hides the outline; a value of true changes nothing here.
    if (!geofenceVisible) OrvaneGeoFence::SetOutlineVisibility(false);
}

void OrvaneInterface::OnGui() {
    Orvane& engine = Orvane::Instance();
    // With several of these components in a scene, only the one that last pushed its location
    // draws the message, so it is not drawn twice.
    if (engine.orvaneSceneInterface == this) engine.DrawGameViewMessage();
}

void OrvaneInterface::OnApplicationQuit() {
    // The count serves the log message alone; the abort below is called even when it is zero.
    if (const int running = JobScheduler::Instance().threadsRunning(); running > 0)
        LogInfo("Aborting {} threads", running);
    ThreadedJob::AbortAllThreads();
}

void OrvaneInterface::ResetLocation(std::string name, std::string latLng, int metres) {
    Name = std::move(name);
    LatLng = std::move(latLng);
    // One size serves both directions, so each preset covers a square.
    metersNorthToSouth = metersEastToWest = metres;
    // Only this component's fields have changed so far, and an open inspector has to be told to
    // show them.
    if (IOrvaneEditorManager* editor = Orvane::Instance().orvaneEditor.Get()) editor->RefreshInspector();
}

// Fills only what is null, so assets that were chosen stay. It can be called repeatedly, and both
// Validate and SetVariables do so.
void OrvaneInterface::TakeDefaultAssets() {
    if (!TerrainTheme) TerrainTheme = Orvane::GetSystemDefaultThemeObject();
    if (!dataSource) dataSource = Orvane::GetSystemDefaultDataSourceObject();
}

}  // namespace orvane::engine
