/// The ways through the menus, over several starts of the program.
#include <csignal>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/storage/files.h"
#include "tests/support/program.h"

namespace orvane {
namespace {

using test::Ended;

class MenusTest : public test::ProgramTest {
protected:
    // A missing file reads as empty text, so a comparison fails instead of throwing.
    std::string DataFile(std::string_view name) const { return ReadFile(folder.Path() / "data" / name).value_or(""); }
    // A key that was never stored gives -1, which keeps it apart from a stored 0. If the file
    // itself is missing, parsing the empty text throws.
    int Stored(const char* key) const { return nlohmann::json::parse(DataFile("settings.json")).value(key, -1); }
};

TEST_F(MenusTest, AFirstStartAsksForConsentAndAWinOpensTheNextLevelForGood) {
    // On a first start the button of the second level is there, so `until` succeeds, but something
    // lies over it and the tap fails with status 1.
    const test::ProgramRun locked = Play({"play", "--scene", "level selection_223"}, "until Level1\ntap Level1");
    EXPECT_TRUE(Ended(locked, 1));
    EXPECT_TRUE(locked.Logged("'Level1' is covered"));

    // Goes from consent through the menus into the first level, wins it with rockets and returns
    // home. Later starts use the same data folder, so they find what this one stored.
    ASSERT_TRUE(Ended(Play({"play"}, R"(
        until ConsentTick
        tap ConsentTick
        until ConsentOk
        tap ConsentOk
        until Play
        tap Play
        until ChallengeMode
        tap ChallengeMode
        until Level0
        tap Level0
        until PlayButton
        tap PlayButton
        tap RocketsBtn
        key E down
        key Right down
        until successPanel
        tap Home
        until ChallengeMode)"),
                      0));
    EXPECT_EQ(Stored("ConsentAd"), 1);
    // Only the first four lines and the last are fixed; what is logged in between is left open.
    EXPECT_THAT(DataFile("analytics.log"),
                testing::AllOf(testing::StartsWith("level_started_Play _MainMenu\n"
                                                   "level_started_Select_Challange_Mode\n"
                                                   "level_started_Level_NO_0\n"
                                                   "level_started_GamePlay_Success_Level_0\n"),
                               testing::EndsWith("level_started_GamePlay_Home_Level_0\n")));

    // Both waits must end while the splash and the loading screen are still up, since the dumps
    // look at those. The tap on Level1, refused at the first start, now goes through.
    ASSERT_TRUE(Ended(Play({"play"}, R"(
        wait 5.8
        dump splash.json
        until Play
        tap Play
        until ChallengeMode
        tap ChallengeMode
        until Level1
        tap Level1
        wait 9.8
        dump loading.json)"),
                      0));
    EXPECT_EQ(ReadDump("splash.json").scene, "Splash");
    EXPECT_FALSE(ReadDump("splash.json").Active("ConsentTick"));
    const test::Dump loading = ReadDump("loading.json");
    EXPECT_TRUE(loading.Active("loading") && loading.Active("Lock2"));
    EXPECT_EQ(Stored("SelectLevel"), 1);
}

TEST_F(MenusTest, ATurnOfTheWheelAndAnExchangeSurviveARestart) {
    folder.Write("data/settings.json", R"({"Diamonds": 3, "Gems": 2})");
    ASSERT_TRUE(Ended(Play({"play", "--scene", "MainMenu"}, R"(
        tap Spin
        until TurnButton
        tap TurnButton
        wait 4.2
        dump paid.json
        until CloseInterstitial
        tap CloseInterstitial
        tap OpenExchange
        tap WatchVideo
        wait 5.1
        tap ExchangeButton)"),
                      0));
    // No coins are stored at first, so the count starts at 2000. A turn costs 300, and the video
    // and exchange add 190. If the wheel shows 500, that makes 2390.
    const int coins = 2000 - 300 + std::stoi(ReadDump("paid.json")["CoinsDeltaText"].text) + 190;
    EXPECT_EQ(DataFile("analytics.log"), "level_started_Coins_Exchange\n");

    ASSERT_TRUE(Ended(Play({"play", "--scene", "ModeSelection"}, "tap Spin\nuntil TurnButton\ndump again.json"), 0));
    const test::Dump again = ReadDump("again.json");
    EXPECT_EQ(again["CoinsText"].text, std::to_string(coins));
    // Joining the two texts checks both at once: each must be 0.
    EXPECT_EQ(again["DiamondsText"].text + again["GemsText"].text, "00");
}

TEST_F(MenusTest, AProgramKilledMidPlayKeepsWhatItHadStored) {
    // Killed while it runs on, after the turn was stored, at no particular frame. What was there before stays too.
    folder.Write("data/settings.json", R"({"locks": 2})");
    // The long wait keeps the program running, so only the kill can end it. The cue is the dump,
    // written after the turn was paid out.
    const test::ProgramRun killed = PlayAndKill({"play", "--scene", "MainMenu"}, R"(
        tap Spin
        until TurnButton
        tap TurnButton
        wait 4.2
        dump paid.json
        wait 60000)",
                                                Appears("paid.json"), 0.2);
    ASSERT_EQ(killed.status, 128 + SIGKILL) << killed.log;
    const int coins = 2000 - 300 + std::stoi(ReadDump("paid.json")["CoinsDeltaText"].text);
    EXPECT_EQ(Stored("Coins"), coins);
    EXPECT_EQ(Stored("locks"), 2);

    ASSERT_TRUE(Ended(Play({"play", "--scene", "ModeSelection"}, "tap Spin\nuntil TurnButton\ndump again.json"), 0));
    EXPECT_EQ(ReadDump("again.json")["CoinsText"].text, std::to_string(coins));
}

}  // namespace
}  // namespace orvane
