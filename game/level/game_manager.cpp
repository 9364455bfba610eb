/*
 * Takes a level from its start pose to the play button, through timed breaks, to the scene that
 * follows. `Start` lets the scene run for half a second and freezes it; `StartTheGamePlay` thaws
 * it, and from then on `Update` counts play time until a break freezes the game behind a panel and
 * `EndBreak` releases it. The time scale is shared with `GameDialogs`: at 0, `Update` neither
 * counts nor opens a break. Results and dialog buttons are passed on to `GameDialogs`, which
 * handles the panels.
 */
#include "game/level/game_manager.h"

#include <algorithm>

#include "game/level/game_dialogs.h"
#include "game/level/global_scripts.h"
#include "game/level/scene_instance.h"
#include "game/level/scene_names.h"
#include "game/level/settings_keys.h"
#include "game/level/visibility.h"
#include "game/services/custom_analytics.h"
#include "platform/data/fields.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/graphics.h"
#include "platform/world/clock.h"
#include "platform/world/log.h"
#include "platform/world/operations.h"
#include "platform/world/scenes.h"

namespace orvane::game {
namespace {

/// Lets the player and the camera come to rest before the level is frozen.
constexpr float kSettleSeconds = 0.5f;
constexpr float kCountdownSeconds = 5;

/// After so many breaks, the next one asks for a rating.
constexpr int kBreaksBeforeFirstPrompt = 3;
constexpr int kBreaksBeforeSecondPrompt = 8;
/// Stored counts of rate prompts: the most that still allows another, and the one that stands for "has rated".
constexpr int kMostPromptsSeen = 2;
constexpr int kHasRated = 5;

void ReportButton(std::string_view event) {
    CustomAnalytics::logLevelStarted(event, std::to_string(GlobalScripts::Instance().CurrLevelIndex));
}

}  // namespace

Ref<GameManager> GameManager::Instance() {
    return SceneInstance<GameManager>();
}

void GameManager::ListFields(Fields& fields) {
    fields("Positions", Positions);
    fields("obj1", obj1);
    fields("obj2", obj2);
    fields("Controls", Controls);
    fields("PlayButton", PlayButton);
    fields("enemycounter", enemycounter);
    fields("CAdd", CAdd);
    fields("Rate", Rate);
    fields("TimeDelay", TimeDelay);
    fields("TimerParent", TimerParent);
    fields("TimerTxt", TimerTxt);
    fields("TimerImg", TimerImg);
}

void GameManager::ListOperations(Operations& operations) {
    operations("StartGame", [this] { StartGame(); });
    operations("StartTheGamePlay", [this] { StartTheGamePlay(); });
    operations("OnRate", [this] { OnRate(); });
    operations("OnLater", [this] { OnLater(); });
    operations("closeRate", [this] { closeRate(); });
    operations("closeCAdds", [this] { closeCAdds(); });
    operations("ShowAltAdds", [] {});  // A button may name it; it has no effect.
    operations("OnTapPause", [this] { OnTapPause(); });
    operations("OnTapResume", [this] { OnTapResume(); });
    operations("OnTapRestart", [this] { OnTapRestart(); });
    operations("OnTapMain", [this] { OnTapMain(); });
    operations("OnTapNext", [this] { OnTapNext(); });
}

void GameManager::Awake() {
    SceneInstance<GameManager>() = this;
    if (Positions.empty()) return;
    const int stored = Settings().GetInt(keys::kSelectLevel);
    // The early return above matters, as `std::clamp` needs an upper bound of at least 0. With 8
    // positions a stored 9 becomes 7, and it is written back because `Dia_Success` and `OnTapNext`
    // read the same key.
    const int level = std::clamp(stored, 0, static_cast<int>(Positions.size()) - 1);
    if (level != stored) Settings().SetInt(keys::kSelectLevel, level);
    obj1->SetPose(Positions[level]->Position(), Positions[level]->Rotation());
}

Routine GameManager::HoldForPlayButton() {
    // A level may be opened from a frozen panel, and neither `Btn_Main` nor `Btn_Next` thaws the
    // game.
    Time().timeScale = 1;
    StopCameraMusic();
    co_await WaitSeconds(kSettleSeconds);
    Time().timeScale = 0;
    PlayButton->SetActive(true);
}

void GameManager::StartTheGamePlay() {
    Time().timeScale = 1;
    GameDialogs::Instance()->ShowUI();
    GamePlayed = true;
    PlayButton->SetActive(false);
}

void GameManager::Update() {
    const GlobalScripts& state = GlobalScripts::Instance();
    if (state.modeSelection)
        enemycounter->text = fmt::format("Total Enemy {} / {}", state.enemycount, state.totalenemy);
    // A break must not open over a dialog, since closing it would thaw the game behind that dialog.
    if (!GamePlayed || Time().timeScale == 0) return;

    if (time > TimeDelay) {
        // Cleared before `ShowCountdown` runs below, which then sees the full delay left and, at
        // the default 60 seconds, hides the timer as the panel opens.
        time = 0;
        GameDialogs::Instance()->ClearUI();
        SetShown(Controls, false);
        DecideAndShow();
    } else {
        time += DeltaTime();
    }
    ShowCountdown();
}

// With 3.4 seconds left the image is filled to 0.68 and the text reads 4. Adding 1 after the cut
// to a whole number makes the text count from 5 down to 1, never 0.
void GameManager::ShowCountdown() const {
    const float secondsLeft = std::max(TimeDelay - time, 0.0f);
    TimerParent->SetActive(secondsLeft < kCountdownSeconds);
    if (!TimerParent->ActiveSelf()) return;
    TimerImg->fillAmount = secondsLeft / kCountdownSeconds;
    TimerTxt->text = std::to_string(static_cast<int>(secondsLeft) + 1);
}

void GameManager::DecideAndShow() {
    Time().timeScale = 0;
    const int breaks = Settings().GetInt(keys::kBreak);
    const int prompts = Settings().GetInt(keys::kRateSeen);
    LogInfo("{} and {}", breaks, prompts);
    // Stops at the largest int, where adding 1 would overflow.
    if (breaks < std::numeric_limits<int>::max()) Settings().SetInt(keys::kBreak, breaks + 1);

    // `breaks` was read before the count was raised, so 3 means the fourth break and 8 the ninth.
    // A first prompt lifts `kRateSeen` from 0 to 1, so after `OnLater` the ninth break asks again;
    // after `OnRate` has stored 5, it opens the ad panel instead.
    const bool asksForRating =
        (breaks == kBreaksBeforeFirstPrompt || breaks == kBreaksBeforeSecondPrompt) && prompts <= kMostPromptsSeen;
    if (asksForRating) Settings().SetInt(keys::kRateSeen, prompts + 1);
    (asksForRating ? Rate : CAdd)->SetActive(true);
}

void GameManager::OnRate() {
    closeRate();
    Settings().SetInt(keys::kRateSeen, kHasRated);
}

// Swaps one panel for the other with the game still frozen; the break ends with `closeCAdds`.
void GameManager::OnLater() {
    Rate->SetActive(false);
    CAdd->SetActive(true);
}

// Shows only the controls that fit the object in play: `mobileControls` if `obj1` is showing,
// `Controls` if `obj2` is. `GameDialogs::ShowUI` would bring up `mobileControls` in either case,
// so it does not serve here.
void GameManager::EndBreak(SceneObject& panel) const {
    const GameDialogs& dialogs = *GameDialogs::Instance();
    if (IsShowing(obj1)) SetShown(dialogs.mobileControls, true);
    RestoreCarControls();
    SetShown(dialogs.GameControls, true);
    panel.SetActive(false);
    dialogs.PauseBtn->SetActive(true);
    Time().timeScale = 1;
}

void GameManager::RestoreCarControls() const {
    if (IsShowing(obj2)) SetShown(Controls, true);
}

void GameManager::OnSuccess() {
    GameDialogs::Instance()->Dia_Success();
}

void GameManager::OnFail() {
    GameDialogs::Instance()->Dia_Failed();
}

void GameManager::OnFailAfter(float seconds) {
    Invoke(seconds, [this] { OnFail(); });
}

void GameManager::OnTapPause() {
    ReportButton("GamePlay_Pause_Level");
    SetShown(Controls, false);
    GameDialogs::Instance()->Dia_Paused();
}

void GameManager::OnTapResume() {
    Time().timeScale = 1;
    GameDialogs::Instance()->Dia_Resume();
    RestoreCarControls();
}

void GameManager::OnTapRestart() {
    ReportButton("GamePlay_Restart_Level");
    GameDialogs::Instance()->Btn_Restart();
    LoadScene(ActiveSceneName());
}

void GameManager::OnTapMain() {
    ReportButton("GamePlay_Home_Level");
    GameDialogs::Instance()->Btn_Main();
    LoadScene(kHomePosition);
}

// The setting and the index must move together: `Awake` places the player by `kSelectLevel`, while
// the mission and the time limit follow `CurrLevelIndex`. From 8 the next level is 9; from 9 there
// is none.
void GameManager::OnTapNext() {
    ReportButton("GamePlay_Next_Level");
    GameDialogs::Instance()->Btn_Next();
    const int level = Settings().GetInt(keys::kSelectLevel);
    if (level >= kLevelCount - 1) return LoadScene(kLevelSelectionScene);
    Settings().SetInt(keys::kSelectLevel, level + 1);
    GlobalScripts::Instance().CurrLevelIndex = level + 1;
    LoadScene(kLevelPosition);
}

void GameManager::OnApplicationQuit() {
    Settings().SetInt(keys::kInventoryStoredToLoad, 1);
}

}  // namespace orvane::game
