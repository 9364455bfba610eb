/*
 * Starts a level by writing the mission's text and enemy total, then shows one of three panels,
 * for success, failure or pause, over a frozen game. A panel opens through `FreezeBehind`, which
 * hides the controls and sets the time scale to 0; the resume and restart paths set it back to 1.
 * The mission comes from `GlobalScripts`, while the open levels and the quit flag live in the
 * settings. `GameManager` reaches these methods through `Instance`.
 */
#include "game/level/game_dialogs.h"

#include <array>

#include "game/level/global_scripts.h"
#include "game/level/scene_instance.h"
#include "game/level/settings_keys.h"
#include "game/level/time_controller.h"
#include "game/level/visibility.h"
#include "game/services/custom_analytics.h"
#include "platform/audio/audio.h"
#include "platform/data/fields.h"
#include "platform/render/camera.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/graphics.h"
#include "platform/world/clock.h"
#include "platform/world/log.h"
#include "platform/world/operations.h"

namespace orvane::game {
namespace {

struct Mission {
    int enemies = 0;
    std::string_view text;
};

constexpr Mission kFreeMission{200, "Enjoy Game And Destroy Enemy Cars And Kill  Enemy Robots"};
// Indexed by `CurrLevelIndex`. The number is what `Start` puts in `totalenemy`; the text only
// repeats it, so the two must be changed together. A missing entry would still compile, as 0
// enemies and no text.
constexpr std::array<Mission, kLevelCount> kMissions{{
    {8, " Destroy 8 Police Cars And kill Police Man "},
    {12, "Destroy 12 Police Cars And kill Police Man"},
    {15, " Destroy 15 Enemy Police Car & kill Police man "},
    {18, " Destroy 18 Enemy Police Car & kill Police man "},
    {21, " Destroy 21 Enemy Police Car & kill Police man "},
    {24, "  Destroy 24 Enemy Police Car & kill Police man "},
    {27, " Destroy 27 Enemy Police Car & kill Police man "},
    {30, "  Destroy 30 Enemy Police Car & kill Police man "},
    {33, "  Destroy 33 Enemy Police Car & kill Police man "},
    {36, "  Destroy 36 Enemy Police Car & kill Police man "},
}};

// Free mode ignores the level index. In challenge mode an index outside 0 to 9 gives null, and
// `Start` then leaves the statement and the enemy counts as they are.
const Mission* CurrentMission(const GlobalScripts& state) {
    if (!state.modeSelection) return &kFreeMission;
    return state.CurrLevelIndex >= 0 && state.CurrLevelIndex < kLevelCount ? &kMissions[state.CurrLevelIndex] : nullptr;
}

// Sends the stored quit flag with the event, so callers must report before they reset that flag to
// 0.
void ReportResult(std::string_view event) {
    CustomAnalytics::logLevelStarted(event, std::to_string(Settings().GetInt(keys::kInventoryStoredToLoad)));
}

AudioSource* CameraMusic() {
    const Camera* camera = Camera::Main();
    return camera ? camera->Object().GetComponent<AudioSource>() : nullptr;
}

}  // namespace

void StopCameraMusic() {
    if (AudioSource* music = CameraMusic()) music->Stop();
}

Ref<GameDialogs> GameDialogs::Instance() {
    return SceneInstance<GameDialogs>();
}

void GameDialogs::ListFields(Fields& fields) {
    fields("successPanel", successPanel);
    fields("failedPanel", failedPanel);
    fields("pausedPanel", pausedPanel);
    fields("PauseBtn", PauseBtn);
    fields("GameControls", GameControls);
    fields("mobileControls", mobileControls);
    fields("timecontroller", timecontroller);
    fields("MissionStatement", MissionStatement);
    fields("failedHint", failedHint);
    fields("timeUpHint", timeUpHint);
    fields("lvlComplete", lvlComplete);
    fields("lvlFail", lvlFail);
    fields("buttonSound", buttonSound);
}

void GameDialogs::ListOperations(Operations& operations) {
    operations("Dia_TimesUp", [this] { Dia_TimesUp(); });
    operations("Btn_Resume", [this] { Btn_Resume(); });
    // A button may name these; they have no effect.
    for (const std::string_view idle : {"PlayGame", "HideBanner", "ShowAdd"}) operations(idle, [] {});
}

void GameDialogs::Awake() {
    SceneInstance<GameDialogs>() = this;
}

void GameDialogs::Start() {
    GlobalScripts& state = GlobalScripts::Instance();
    if (!state.modeSelection) LogInfo("Game dialogue called");
    timecontroller->RequireComponent<TimeController>().SetEnabled(state.modeSelection);
    const Mission* mission = CurrentMission(state);
    if (!mission) return;
    MissionStatement->text = mission->text;
    state.totalenemy = mission->enemies;
    // `GlobalScripts` outlives the scene, so the count of the level before must be cleared here.
    state.enemycount = 0;
    state.enemydead = false;
}

// The event goes out on each call, but `std::exchange` returns the earlier value of `isGameOver`,
// so only the first call gets past it to the panel. A late `Dia_Failed` after a win cannot replace
// the success panel, as it makes the same check.
void GameDialogs::Dia_Success() {
    ReportResult("GamePlay_Success_Level");
    Settings().SetInt(keys::kInventoryStoredToLoad, 0);
    if (std::exchange(isGameOver, true)) return;

    PlaySound(lvlComplete);
    FreezeBehind(*successPanel);
    const int level = Settings().GetInt(keys::kSelectLevel);
    // Winning level 3 with `kLocks` at 3 raises it to 4; replaying level 1 then leaves it at 4.
    if (Settings().GetInt(keys::kLocks) <= level) Settings().SetInt(keys::kLocks, level + 1);
    LogInfo("{}", Settings().GetInt(keys::kCash));
}

void GameDialogs::Dia_Failed() {
    ReportResult("GamePlay_Fail_Level");
    StopCameraMusic();
    if (std::exchange(isGameOver, true)) return;

    PlaySound(lvlFail);
    // `TimeController` sets `isTimeOver` before it fails the level, which tells a failure by the
    // clock from the others here.
    const TimeController* clock = timecontroller->GetComponent<TimeController>();
    if (failedHint && clock && clock->isTimeOver) failedHint->text = timeUpHint;
    FreezeBehind(*failedPanel);
}

void GameDialogs::Dia_TimesUp() {
    ReportResult("GamePlay_TimesUp_Level");
    Settings().SetInt(keys::kInventoryStoredToLoad, 0);
    FreezeBehind(*failedPanel);
}

void GameDialogs::Dia_Paused() const {
    PlaySound(buttonSound);
    FreezeBehind(*pausedPanel);
}

// Leaves the time scale alone; `GameManager::OnTapResume` sets it to 1 before this call.
void GameDialogs::Dia_Resume() const {
    PlaySound(buttonSound);
    ShowUI();
    pausedPanel->SetActive(false);
}

void GameDialogs::Btn_Restart() const {
    Settings().SetInt(keys::kInventoryStoredToLoad, 0);
    PlaySound(buttonSound);
    Time().timeScale = 1;
}

void GameDialogs::Btn_Resume() const {
    PlaySound(buttonSound);
    Time().timeScale = 1;
    ShowUI();
    if (AudioSource* music = CameraMusic()) music->Play();
}

void GameDialogs::SetUiShown(bool shown) const {
    SetShown(mobileControls, shown);
    SetShown(GameControls, shown);
    PauseBtn->SetActive(shown);
}

// The zero time scale also keeps `GameManager::Update` from counting towards the next break while
// a panel is up.
void GameDialogs::FreezeBehind(SceneObject& panel) const {
    ClearUI();
    panel.SetActive(true);
    Time().timeScale = 0;
}

void GameDialogs::PlaySound(const std::shared_ptr<AudioClip>& clip) const {
    if (AudioSource* source = Object().GetComponent<AudioSource>()) source->PlayOneShot(clip);
}

}  // namespace orvane::game
