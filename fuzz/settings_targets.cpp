/// Files that people edit. Each may be refused with a `SettingsError`; one that is accepted has to work.
#include "app/script/script.h"
#include "engine/core/orvane.h"
#include "engine/core/orvane_interface.h"
#include "fuzz/city.h"
#include "fuzz/repository.h"
#include "platform/data/resources.h"
#include "platform/storage/settings_store.h"
#include "platform/world/scene_object.h"
#include "platform/world/scenes.h"

namespace orvane::fuzz {
namespace {

// Wraps a function so that a SettingsError counts as a valid answer, provided it gives a reason.
// Other exceptions pass through and become findings. The function is a template argument, so the
// result is still a plain function pointer that fits Target::run.
template <void (*Use)(std::string_view)>
void UnlessRefused(std::string_view input) {
    try {
        Use(input);
    } catch (const SettingsError& refusal) {
        Require(*refusal.what() != '\0', "a reason for the refusal");
    }
}

// The data source keeps the switches and numbers of the input, but its local paths are pointed at
// two sound files in the scratch folder. That has to happen after loading, which sets the paths,
// and before Generate, which may follow them.
void UseDataSource(std::string_view input) {
    City city({});
    city.dataSource = LoadAssetFile<engine::OrvaneDataSourceInterface>(Sandbox::Write("input.json", input));
    city.theme = engine::Orvane::GetSystemDefaultThemeObject();
    city.theme->IncludeDataOverlays = city.theme->IncludeImageOverlays = true;

    // A path could lead anywhere on the machine.
    const std::string gml = Sandbox::Write("local.gml", GmlTarget().seeds().front().substr(1));
    // The first byte of a seed is left out of the file. The list of seeds is a temporary that
    // lasts to the end of the statement, long enough for substr to copy from it.
    const std::string csv = Sandbox::Write("local.csv", CsvTarget().seeds().front().substr(1));
    city.dataSource->primaryLocalFile = gml;
    // Only the values are replaced; how many entries there are is still up to the input.
    std::ranges::fill(city.dataSource->additionalLocalFiles, gml);
    for (engine::OrvaneCustomFile& overlay : city.dataSource->customDataOverlays) overlay.DataOverlayPathName = csv;
    city.ServeStreets();
    city.Generate();
}

// The seeds written by hand turn on terrain heights, the image overlay, and local files with data
// overlays, so that mutation starts with these branches already open.
Texts DataSourceSeeds() {
    Texts seeds = ContentWith({"mapService"});
    seeds.emplace_back(R"({"mapService": "MAPZEN_VECTOR_ALL", "apiKeyMapServer": "a key", "tileDownloadThreads": 1,
        "useTerrainHeightServer": true, "terrainHeightService": "MAPBOX_GLOBAL_512", "smoothTerrainUnderRoads": true})");
    seeds.emplace_back(R"({"useOverlayImageServer": true, "overlayImageService": "MAPBOX_SATELLITE",
        "overlayImageZoomLevel": 17, "IncludeRemoteRoads": false, "tileRefreshRate": 1, "cacheExpires": true})");
    seeds.emplace_back(R"({"useLocalFiles": true, "additionalLocalFiles": ["b.gml"], "useCustomDataOverlay": true,
        "customDataOverlays": [{"dataFileType": "CSV", "defaultDatapointTemplate": "overlays/DataMarker",
                                "scaleMultiplyer": 10, "scaleAdjustment": 1}, {"dataFileType": "KML"}]})");
    return seeds;
}

// Take comes before the load because it removes the options byte from the front of the input, and
// the loader must see nothing but the JSON.
void UseTheme(std::string_view input) {
    City city(CityOptions::Take(input));
    city.theme = LoadAssetFile<engine::OrvaneThemeInterface>(Sandbox::Write("input.json", input));
    city.ServeStreets();
    city.Generate();
}

/// The content's themes, and a small one around each of its styles.
Texts ThemeSeeds() {
    Texts themes = ContentWith({"ThemeName"});
    themes.emplace_back(R"({"extends": "SystemDefaultTheme/DefaultTheme", "BuildingTerrain": {"minAreaSqrMeters": 9},
        "RoadTerrain": {"baseAltitude": 0, "bridgeElevationDefault": 4, "tunnelDepthDefault": 4}})");
    for (const std::string& style : ContentWith({"TopMaterial", "TerrainFill", "TerrainEdge", "TransportEdging"})) {
        // The style's kind decides which list of the theme it goes into: Buildings goes to
        // BuildingsToRender, while a missing or different kind ends in LandUseToRender.
        const std::string kind = ParseLeniently(style).value("kind", "");
        const char* list = kind == "Buildings"      ? "BuildingsToRender"
                           : kind == "TransNetwork" ? "TransportToRender"
                                                    : "LandUseToRender";
        // Doubled braces come out as single ones in the JSON; the two plain pairs take the list's
        // name and then the style.
        themes.push_back(fmt::format(
            R"({{"EarthToRender": [{{"SubtypeName": "default_fallback"}}],
                "{}": [{{"SubtypeName": "default_fallback", "style": {}}}]}})",
            list, style));
    }
    // Puts the options byte in front that UseTheme takes off again. The first theme gets 0, the
    // second 1, and so on, so the seeds vary in their options too.
    for (char options = 0; std::string & theme : themes) theme.insert(theme.begin(), options++);
    return themes;
}

// Builds the object tree, then runs a few frames of the greatest length, which covers much time in
// few steps. The sandbox must exist before the object is instantiated, and the engines must be
// disabled before the first frame.
void UseScene(std::string_view input) {
    constexpr int kFrames = 4;
    Sandbox sandbox;
    Instantiate(BuildObject(input));
    // It would build a whole city, perhaps from the network.
    for (engine::OrvaneInterface* engine : FindComponents<engine::OrvaneInterface>()) engine->SetEnabled(false);
    sandbox.StepFrames(kFrames, Clock::kLongestFrame);
}

/// Templates, and scenes as the children of one object.
Texts SceneSeeds() {
    Texts seeds = ContentWith({"components", "children", "template"});
    // A scene is a list of objects, but BuildObject is given a single one, so the list becomes the
    // children of a bare parent.
    for (const std::string& scene : ContentWith({"objects"}))
        seeds.push_back(R"({"children": )" + ParseLeniently(scene)["objects"].dump() + "}");
    return seeds;
}

/// Whatever the file holds, the store must start, and keep what it is then given.
void RunStore(std::string_view input) {
    const Sandbox sandbox;
    // Written after the sandbox is made, since its constructor clears the data folder, and before
    // the store is made, which is to start from this file.
    Sandbox::Write("data/settings.json", input);
    SettingsStore store;
    const int coins = store.GetInt("coins");
    const std::string name = store.GetText("name");
    // Flipping the lowest bit gives a value that differs from the old one and cannot overflow, as
    // adding one could: 0 becomes 1, and -2147483648 becomes -2147483647.
    store.SetInt("starts", store.GetInt("starts") ^ 1);
    store.Save();

    // A second store has to get its values from the file, so the checks cover what was saved and
    // not what the first one holds in memory.
    const SettingsStore again;
    Require(again.GetInt("starts", -1) == store.GetInt("starts"), "a new value to be kept");
    Require(again.GetInt("coins") == coins && again.GetText("name") == name, "the other values to be kept");
}

Texts StoreSeeds() {
    return {R"({"coins": 250, "name": "Zoë \u0000 \ud83d\ude97", "starts": -2147483648})", "{} // nothing",
            R"({"extends": "sample/DataSource"})"};
}

// A NaN fails the comparison with 0, and infinity passes it, which is why isfinite is asked as
// well.
void UseScript(std::string_view input) {
    for (const app::Command& command : app::ParseScript(input, "input"))
        Require(!command.operand.empty() && command.seconds >= 0 && std::isfinite(command.seconds), "a whole command");
}

// Holds a comment, a blank line, a leading space, both kinds of line ending and a key whose name
// contains a space.
Texts ScriptSeeds() {
    return {"# a level\nuntil Play\r\n tap Play\nkey Left Shift down\nwait 1.5\nkey W up\n\nscreenshot a.png\ndump a"};
}

}  // namespace

Target DataSourceTarget() {
    return {"data_source", UnlessRefused<UseDataSource>, DataSourceSeeds, Layout::Json};
}

Target ThemeTarget() {
    return {"theme", UnlessRefused<UseTheme>, ThemeSeeds, Layout::OptionsAndJson};
}

Target SceneTarget() {
    return {"scene", UnlessRefused<UseScene>, SceneSeeds, Layout::Json};
}

// Not wrapped in UnlessRefused: the store may not refuse a file, so here a SettingsError is a
// finding too.
Target StoreTarget() {
    return {"store", RunStore, StoreSeeds, Layout::Json};
}

Target ScriptTarget() {
    return {.name = "script",
            .run = UnlessRefused<UseScript>,
            .seeds = ScriptSeeds,
            .words = {"wait ", "until ", "tap ", "key ", "screenshot ", "dump ", " down", " up", "Space", "Keypad 1",
                      "1e999", "nan", "\r\n"}};
}

}  // namespace orvane::fuzz
