/*
 * Turns the buttons of the mode and level screens into a choice of mode and level, and then into a
 * change of scene. Free mode and a picked level record their choice first and then share
 * `LoadLevel`, which shows the loading panel for a fixed time before it opens the level scene.
 * Challenge mode goes to the level selection instead, without the panel. The overlays on the
 * levels are cleared from the stored progress as the scene wakes.
 */
#include "game/menus/mode_selection.h"

#include "game/level/global_scripts.h"
#include "game/level/scene_names.h"
#include "game/level/settings_keys.h"
#include "game/level/visibility.h"
#include "game/services/custom_analytics.h"
#include "platform/data/fields.h"
#include "platform/input/input.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/graphics.h"
#include "platform/world/clock.h"
#include "platform/world/log.h"
#include "platform/world/operations.h"
#include "platform/world/scenes.h"

namespace orvane::game {
namespace {

// The bar follows this time and not the real progress of a load, which is asked for only once the
// time is up.
constexpr double kLoadingPanelSeconds = 10;

}  // namespace

void modeSelection_223::ListFields(Fields& fields) {
    Menu::ListFields(fields);
    fields("loading", loading);
    fields("loadingBar", loadingBar);
}

void modeSelection_223::ListOperations(Operations& operations) {
    operations("chalangemod", [this] { chalangemod(); });
    operations("ButtonNexLevel", [this] { ButtonNexLevel(); });
    operations("Changelevel", [this](const Argument& level) { Changelevel(level.AsInt()); });
    operations("OnBtnBack", [this] { OnBtnBack(); });
    operations("OnBtnBack1", [this] { OnBtnBack1(); });
    operations("ShowNext", [this] { ShowNext(); });
    operations("ShowPrevious", [this] { ShowPrevious(); });
}

void modeSelection_223::Start() {
    Time().timeScale = 1;
}

void modeSelection_223::Update() {
    if (Input().GetKey("Right").pressed) {
        ShowNext();
        Click();
    }
    if (Input().GetKey("Left").pressed) {
        Click();
        ShowPrevious();
    }
}

void modeSelection_223::chalangemod() const {
    CustomAnalytics::logLevelStarted("Select", "Challange_Mode");
    GlobalScripts::Instance().modeSelection = true;
    Click();
    LoadScene(kLevelSelectionScene);
    LogInfo("MyModeTrue");
}

void modeSelection_223::ButtonNexLevel() const {
    CustomAnalytics::logLevelStarted("Select", "FREE_MODE");
    GlobalScripts::Instance().modeSelection = false;
    StartRoutine(LoadLevel());
}

// Leaves `modeSelection` as it is; only the level changes, both in memory and in the store.
void modeSelection_223::Changelevel(int Sceneindex) const {
    CustomAnalytics::logLevelStarted("Level_NO", std::to_string(Sceneindex));
    GlobalScripts::Instance().CurrLevelIndex = Sceneindex;
    Settings().SetInt(keys::kSelectLevel, Sceneindex);
    StartRoutine(LoadLevel());
}

Routine modeSelection_223::LoadLevel() const {
    Click();
    OnLoading();
    const double start = Time().time;
    // After 2.5 seconds the fill is 2.5 / 10 = 0.25. Each pass gives the frame back, so the panel
    // and the bar can be drawn during the wait.
    while (Time().time - start < kLoadingPanelSeconds) {
        if (loadingBar) loadingBar->fillAmount = static_cast<float>((Time().time - start) / kLoadingPanelSeconds);
        co_await NextFrame();
    }
    ScreenLoad();
}

void modeSelection_223::OnLoading() const {
    SetShown(loading, true);
}

void modeSelection_223::ScreenLoad() const {
    LoadScene(kLevelScene);
}

void modeSelection_223::OnBtnBack() const {
    CustomAnalytics::logLevelStarted("Back", "Main_Menu");
    ClickThrough(-1);
}

void modeSelection_223::OnBtnBack1() const {
    CustomAnalytics::logLevelStarted("Back", "Mode_Selection");
    ClickThrough(-1);
}

void Locks::ListFields(Fields& fields) {
    fields("locks", locks);
}

void Locks::Awake() {
    // A negative entry counts as 0, so the first level is open in any case. The bound is
    // inclusive: a stored 2 uncovers levels 0, 1 and 2, and the size of `locks` ends the loop if
    // there are fewer overlays.
    const int lastOpen = std::max(Settings().GetInt(keys::kLocks), 0);
    for (int level = 0; level <= lastOpen && std::cmp_less(level, locks.size()); ++level) SetShown(locks[level], false);
}

void Locks::Start() {
    LogInfo("LevelNo.{}", Settings().GetInt(keys::kSelectLevel));
}

}  // namespace orvane::game
