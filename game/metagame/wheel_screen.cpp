/*
 * Handles what surrounds the wheels: leaving for another scene, announcing an interstitial and
 * noting pauses. MiniGamesAds raises the sort order of its own canvas for the announcement and
 * lowers it before the ad. AppPaused keeps a time of day in memory and a first-resume mark in the
 * settings, and the two together decide what a resume does.
 */
#include "game/metagame/wheel_screen.h"

#include <ctime>

#include "game/level/scene_instance.h"
#include "game/level/settings_keys.h"
#include "game/level/visibility.h"
#include "game/services/custom_analytics.h"
#include "game/services/drovnik_ads.h"
#include "platform/animation/animator.h"
#include "platform/data/fields.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/canvas.h"
#include "platform/world/log.h"
#include "platform/world/operations.h"
#include "platform/world/scenes.h"

namespace orvane::game {
namespace {

constexpr int kRestingSortOrder = 1;
constexpr int kFrontSortOrder = 100;
constexpr float kAnnouncementSeconds = 2.5f;

AppPaused::TimeOfDay LocalTimeOfDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace

void Handling::ListFields(Fields& fields) {
    fields("panel", panel);
    fields("anim", anim);
}

void Handling::ListOperations(Operations& operations) {
    operations("on_go", [this] { on_go(); });
    operations("swtich", [this](const Argument& index) { swtich(index.AsInt()); });
    operations("swtichCancel", [this](const Argument& index) { swtichCancel(index.AsInt()); });
}

void Handling::on_go() const {
    SetShown(panel, false);
    CustomAnalytics::logLevelStarted("Spin", "GO");
}

void Handling::swtich(int index) const {
    LoadScene(index);
    if (anim) anim->SetEnabled(true);
}

void Handling::swtichCancel(int index) const {
    swtich(index);
    CustomAnalytics::logLevelStarted("Spin", "Cancel");
}

void MiniGamesAds::ListFields(Fields& fields) {
    fields("loadingPanal", loadingPanal);
}

void MiniGamesAds::Awake() {
    SceneInstance<MiniGamesAds>() = this;
}

void MiniGamesAds::Start() {
    SetSortOrder(kRestingSortOrder);
}

Routine MiniGamesAds::AnnounceThenShow() const {
    SetShown(loadingPanal, true);
    SetSortOrder(kFrontSortOrder);
    // The routine waits here for 2.5 seconds while the game runs on. The order and the panel are
    // put back before the ad is requested, so the announcement is not left in front afterwards.
    co_await WaitSeconds(kAnnouncementSeconds);
    SetSortOrder(kRestingSortOrder);
    SetShown(loadingPanal, false);
    DrovnikAds::Instance().ShowInterstitial();
}

void MiniGamesAds::SetSortOrder(int order) const {
    Object().RequireComponent<Canvas>().sortOrder = order;
}

std::string AppPaused::Difference(TimeOfDay paused, TimeOfDay now) {
    const int seconds = now.second < paused.second ? now.second : now.second - paused.second;
    return fmt::format("{}:{}:{}", now.hour - paused.hour, now.minute - paused.minute, seconds);
}

// A resume takes one of three paths: with the mark at 0 it sets the mark and records the present
// time, otherwise it logs the difference from the recorded time, and with nothing recorded it does
// nothing.
void AppPaused::OnApplicationPause(bool paused) {
    if (paused) {
        recorded_ = LocalTimeOfDay();
    } else if (Settings().GetInt(keys::kFirstResume) == 0) {
        Settings().SetInt(keys::kFirstResume, 1);
        recorded_ = LocalTimeOfDay();
    } else if (recorded_) {
        LogInfo("resume: {}", Difference(*recorded_, LocalTimeOfDay()));
    }
}

void AppPaused::OnApplicationQuit() {
    // Clears the mark, so that the first resume of the next run counts as a first one again.
    Settings().SetInt(keys::kFirstResume, 0);
}

}  // namespace orvane::game
