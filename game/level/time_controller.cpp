/*
 * Counts a level's time down each frame and fails the level through `GameManager` once it drops
 * below zero. `Restart` sets the seconds and clears both flags, from `Start` with the level's own
 * time or from `starton_failtime` with ten seconds. `GameDialogs` switches the component off in
 * free mode and reads `isTimeOver` to choose the failure hint.
 */
#include "game/level/time_controller.h"

#include <algorithm>

#include "game/level/game_manager.h"
#include "game/level/global_scripts.h"
#include "platform/data/fields.h"
#include "platform/ui/graphics.h"
#include "platform/world/clock.h"
#include "platform/world/log.h"
#include "platform/world/operations.h"

namespace orvane::game {
namespace {

constexpr float kLastChanceSeconds = 10;

}  // namespace

std::string ClockText(float secondsLeft) {
    // The cast drops the fraction, so 0.9 already reads 00:00; the lower bound catches a longer
    // overshoot below zero.
    const int whole = std::max(static_cast<int>(secondsLeft), 0);
    return fmt::format("0{}:{:02}", whole / 60, whole % 60);
}

void TimeController::ListFields(Fields& fields) {
    fields("timeTM", timeTM);
    fields("timeToCompleteLevels", timeToCompleteLevels);
}

void TimeController::Validate(const DataNode& node) {
    // `Start` clamps the level to 0 to 9 and relies on this size for its lookup.
    if (timeToCompleteLevels.size() != kLevelCount) node.Fail("timeToCompleteLevels needs a time for every level");
}

void TimeController::ListOperations(Operations& operations) {
    operations("starton_failtime", [this] { starton_failtime(); });
}

void TimeController::Awake() {
    const bool isChallenge = GlobalScripts::Instance().modeSelection;
    if (!isChallenge) timeTM->Object().SetActive(false);
    LogInfo("MyMode{}", isChallenge ? "True" : "False");
}

void TimeController::Start() {
    Restart(timeToCompleteLevels.at(std::clamp(GlobalScripts::Instance().CurrLevelIndex, 0, kLevelCount - 1)));
}

void TimeController::starton_failtime() {
    Restart(kLastChanceSeconds);
}

void TimeController::Restart(float seconds) {
    timeToCompleteLevel = seconds;
    isTimeOver = false;
    isGamePaused = false;
}

void TimeController::Update() {
    if (timeToCompleteLevel >= 0 && !isGamePaused) timeToCompleteLevel -= DeltaTime();
    // `isTimeOver` is set before `OnFail` runs, so `Dia_Failed` can see it, and its earlier value
    // stops a second failure until `Restart`.
    if (timeToCompleteLevel < 0 && !std::exchange(isTimeOver, true)) GameManager::Instance()->OnFail();
    timeTM->text = ClockText(timeToCompleteLevel);
}

Routine TimeController::Delay(float seconds) {
    co_await WaitSeconds(seconds);
    GameManager::Instance()->OnFail();
}

}  // namespace orvane::game
