/*
 * Takes levels from their start through to a win, a loss, an ad break or the choice of the next
 * level. The stored settings carry the state between steps: the selected level, the number of
 * levels unlocked and the breaks and prompts so far. Tests reach the end of a level by killing
 * dummies, letting the clock run out or killing the player, and then check which panel is up,
 * whether time stands still and what was logged.
 */
#include <gmock/gmock.h>

#include "game/combat/damage_manager.h"
#include "game/level/game_manager.h"
#include "game/level/global_scripts.h"
#include "game/level/time_controller.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/graphics.h"
#include "platform/world/scenes.h"
#include "tests/support/arena_test.h"

namespace orvane::game {
namespace {

// Does not begin play by itself, since many tests have to store settings first.
class LevelTest : public test::ArenaTest {
protected:
    static void KillDummies(int count) {
        // The dummies die one at a time as they are made, so the kill count rises by exactly this
        // number unless the level has stopped counting.
        for (int i = 0; i < count; ++i) Kill(AddDummy({50, 0, 0}));
    }
    static const std::string& Label(std::string_view name) { return The<UiText>(name).text; }
};

TEST_F(LevelTest, WaitsForThePlayButtonAndIsWonByTheLastKill) {
    // Levels count from 0, so this is the second one, with a target of 12.
    Settings().SetInt("SelectLevel", 1);
    Load(1);
    EXPECT_EQ(Time().timeScale, 0);
    // In the arena each level tried here has its start at an x equal to its index, which shows
    // which level was really loaded.
    EXPECT_NEAR(Named("Robot").Position().x, 1, 0.1f);
    EXPECT_EQ(Label("MissionStatement"), "Destroy 12 Police Cars And kill Police Man");
    Press("Return");

    // One short of the target, to show that the win waits for the very last kill.
    KillDummies(11);
    StepFrames();
    EXPECT_EQ(Label("EnemyCounter"), "Total Enemy 11 / 12");
    EXPECT_FALSE(Shows("successPanel"));
    KillDummies(1);
    EXPECT_TRUE(Shows("successPanel"));
    EXPECT_FALSE(Shows("PauseBtn"));
    EXPECT_EQ(Time().timeScale, 0);
    EXPECT_EQ(Settings().GetInt("locks"), 2);

    // Return works as the button for the next level here. With no time to run, the new level has
    // to be stored and current at once.
    Press("Return", 0);
    EXPECT_EQ(Settings().GetInt("SelectLevel"), 2);
    EXPECT_EQ(GlobalScripts::Instance().CurrLevelIndex, 2);
    EXPECT_EQ(Logged("level_startedGamePlay_Next_Level_1"), 1);
}

TEST_F(LevelTest, ReplayingAnEarlierLevelLocksNothing) {
    // More is unlocked than winning the first level gives, and the win must not bring the number
    // down.
    Settings().SetInt("locks", 5);
    Play();
    KillDummies(8);
    EXPECT_TRUE(Shows("successPanel"));
    EXPECT_EQ(Settings().GetInt("locks"), 5);
}

TEST_F(LevelTest, AStoredLevelOutOfRangeIsClampedAndTheLastLevelLeadsToTheSelection) {
    // The last level has the index 9, so 10 is one too far and is brought back to 9.
    Settings().SetInt("SelectLevel", 10);
    Play(9);
    EXPECT_NEAR(Named("Robot").Position().x, 9, 0.1f);
    // There is no level after this one, so the stored index stays at 9 and the selection scene
    // opens.
    GameManager::Instance()->OnTapNext();
    StepFrames();
    EXPECT_EQ(Settings().GetInt("SelectLevel"), 9);
    EXPECT_EQ(ActiveSceneName(), "level selection_223");
}

TEST_F(LevelTest, TimeRunsOutOnceAndALateWinShowsNothing) {
    Play();
    // Leaves ten seconds on the clock. Half a second later 9.5 remain, shown as 9 because the
    // fraction is dropped.
    The<TimeController>("LevelTimer").starton_failtime();
    StepSeconds(0.5f);
    EXPECT_EQ(Label("TimeLeft"), "00:09");
    // Goes half a second past the end, where the clock has to stop at zero and report the failure
    // once.
    StepSeconds(10);
    EXPECT_TRUE(Shows("failedPanel"));
    EXPECT_EQ(Label("TimeLeft"), "00:00");
    EXPECT_THAT(Label("Hint"), testing::HasSubstr("clock ran out"));

    // Enough kills for a win, but too late: the success is logged, while no panel appears and
    // nothing is unlocked.
    KillDummies(8);
    EXPECT_FALSE(Shows("successPanel"));
    EXPECT_EQ(Settings().GetInt("locks"), 0);
    EXPECT_EQ(Logged("level_startedGamePlay_Fail_Level_0"), 1);
    EXPECT_EQ(Logged("level_startedGamePlay_Success_Level_0"), 1);

    // 125.4 seconds are 2 minutes and 5 seconds.
    EXPECT_EQ(ClockText(125.4f), "02:05");
    // The zero before the minutes stays even when they have two digits.
    EXPECT_EQ(ClockText(600), "010:00");
}

TEST_F(LevelTest, ALossAfterAWinIsReportedAndShowsNothing) {
    Play();
    KillDummies(8);
    ASSERT_TRUE(Shows("successPanel"));
    GameManager::Instance()->OnFail();
    StepFrames();
    EXPECT_FALSE(Shows("failedPanel"));
    EXPECT_TRUE(Shows("successPanel"));
    // The win had stopped time, and the late loss must not set it going again.
    EXPECT_EQ(Time().timeScale, 0);
    EXPECT_EQ(Logged("level_startedGamePlay_Fail_Level_0"), 1);
}

/// The number that a level's result reports: 1 once the program has quit, and 0 again once the level is restarted.
struct ResultNumber {
    std::string name;
    bool restarts = false;
    int reported = 0;
};

class ResultNumberTest : public LevelTest, public testing::WithParamInterface<ResultNumber> {};

TEST_P(ResultNumberTest, AQuitSetsItAndARestartClearsIt) {
    Play();
    // Ends the program and starts it anew, which is what raises the reported number to 1.
    Restart();
    Play();
    GameManager& manager = *GameManager::Instance();
    if (GetParam().restarts) manager.OnTapRestart();
    EXPECT_EQ(Settings().GetInt("InventoryStoredToLoad"), GetParam().reported);
    manager.OnFail();
    // Both cases play the same level, so the number in the log comes from the setting and not from
    // the level.
    EXPECT_EQ(Logged(fmt::format("level_startedGamePlay_Fail_Level_{}", GetParam().reported)), 1);
}

// The name becomes part of the test's name, so it has to consist of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Starts, ResultNumberTest,
                         testing::Values(ResultNumber{"AfterAQuit", false, 1}, ResultNumber{"AfterARestart", true, 0}),
                         [](const auto& test) { return test.param.name; });

TEST_F(LevelTest, FreeModeHasNeitherClockNorCounter) {
    Play(std::nullopt);
    EXPECT_FALSE(Shows("TimeLeft"));
    EXPECT_FALSE(The<TimeController>("LevelTimer").IsEnabled());
    EXPECT_EQ(Label("EnemyCounter"), "");
    // A target is still set in free mode, though no counter shows it.
    EXPECT_EQ(GlobalScripts::Instance().totalenemy, 200);
}

// The form in which the player dies, the key that leads to it (empty for the robot, which is the
// form at the start), and how long after the death the failure shows.
struct Death {
    std::string form;
    std::string key;
    float secondsToFailure = 0;
};

class PlayerDeathTest : public LevelTest, public testing::WithParamInterface<Death> {};

TEST_P(PlayerDeathTest, OneKillShortOfTheTargetLosesTheLevel) {
    Play();
    if (!GetParam().key.empty()) Press(GetParam().key, 2);
    // The target is 8. If the player's own death counted as a kill, it would win the level, so the
    // count must still be 7 at the end.
    KillDummies(7);
    ASSERT_TRUE(Shows(GetParam().form));
    Kill(Named(GetParam().form));
    // Stops 0.2 seconds before the failure is due, and the later step of 0.4 ends 0.2 after it.
    // The key tries to change form in the meantime.
    Press("T", GetParam().secondsToFailure - 0.2f);
    EXPECT_EQ(Time().timeScale, 1);
    EXPECT_FALSE(Shows("CarForm")) << "the dead do not change form";
    StepSeconds(0.4f);
    EXPECT_TRUE(Shows("failedPanel"));
    EXPECT_THAT(Label("Hint"), testing::HasSubstr("health"));
    EXPECT_EQ(GlobalScripts::Instance().enemycount, 7);
}

INSTANTIATE_TEST_SUITE_P(Forms, PlayerDeathTest,
                         testing::Values(Death{"Robot", "", 5}, Death{"CarForm", "T", 2}, Death{"Dragon", "G", 5}),
                         [](const auto& test) { return test.param.form; });

TEST_F(LevelTest, TheFourthAndNinthBreaksAskForARating) {
    Play();
    GameManager& manager = *GameManager::Instance();
    // With 3.5 seconds to go the countdown shows 4, as it rounds up.
    manager.time = manager.TimeDelay - 3.5f;
    StepFrames();
    EXPECT_TRUE(Shows("BreakCountdown"));
    EXPECT_EQ(Label("Seconds"), "4");

    std::string panels;
    for (int i = 0; i < 10; ++i) {
        manager.time = manager.TimeDelay;
        ASSERT_TRUE(StepUntil([] { return Time().timeScale == 0; }, 1));
        EXPECT_FALSE(Shows("MoveJoystick"));
        // One letter for each break, so that the string shows at which of the ten a rating was
        // asked for.
        panels += Shows("ratePanel") ? 'R' : 'a';
        // Putting the rating off leads on to the ad panel, so every round ends by closing that
        // panel.
        if (Shows("ratePanel")) manager.OnLater();
        ASSERT_TRUE(Shows("adPanel"));
        manager.closeCAdds();
        EXPECT_TRUE(Shows("MoveJoystick"));
    }
    EXPECT_EQ(panels, "aaaRaaaaRa");

    manager.OnRate();
    // The next break would be the ninth and ask again, had the player not rated just before.
    Settings().SetInt("Break", 8);
    manager.DecideAndShow();
    EXPECT_FALSE(Shows("ratePanel"));
}

TEST_F(LevelTest, ARatingIsAskedForUntilThreePromptsHaveBeenSeen) {
    Play();
    GameManager& manager = *GameManager::Instance();
    const std::pair<int, bool> asksAfterPrompts[] = {{0, true}, {1, true}, {2, true}, {3, false}};
    // The stored number counts the breaks so far, so 3 and 8 make the next one the fourth or the
    // ninth.
    for (const int breaks : {3, 8})
        for (const auto& [prompts, asks] : asksAfterPrompts) {
            SCOPED_TRACE(fmt::format("{} breaks, {} prompts", breaks, prompts));
            Settings().SetInt("Break", breaks);
            Settings().SetInt("Rate Seen", prompts);
            manager.DecideAndShow();
            EXPECT_EQ(Shows("ratePanel"), asks);
            EXPECT_EQ(Shows("adPanel"), !asks);
            EXPECT_EQ(Settings().GetInt("Rate Seen"), prompts + (asks ? 1 : 0));
            // Closes whichever panel came up, so that the next round starts without one.
            asks ? manager.closeRate() : manager.closeCAdds();
        }
}

TEST_F(LevelTest, ResumingGivesTheCarItsControlsBack) {
    Play();
    Press("T", 2);
    Press("Escape");
    EXPECT_TRUE(Shows("pausedPanel"));
    EXPECT_FALSE(Shows("CarControls"));
    Press("Escape");
    EXPECT_EQ(Time().timeScale, 1);
    EXPECT_TRUE(Shows("CarControls"));
    // The pause took away the controls of the car, and resuming must not bring back those of the
    // robot instead.
    EXPECT_FALSE(Shows("RobotControls"));
}

}  // namespace
}  // namespace orvane::game
