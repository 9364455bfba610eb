/*
 * Plays the wheel screen with known balances and checks what each game charges, pays and stores. A
 * test usually writes the balances and picks a mini game with OpenWith, taps through a turn, and
 * compares the stored settings with the texts or with where the wheel came to rest. Balances are
 * written as coins, diamonds and gems, in that order. Outcomes are random in several tests, so
 * these derive the expected prize from the wheel's final position or repeat until each kind has
 * turned up.
 */
#include <climits>
#include <set>

#include "game/metagame/coins_manager.h"
#include "game/metagame/fortune_wheel.h"
#include "game/metagame/meta_game_state.h"
#include "game/metagame/mini_games.h"
#include "game/metagame/player_pref_manager.h"
#include "game/metagame/rewards.h"
#include "game/metagame/wheel_screen.h"
#include "platform/ui/button.h"
#include "tests/game/menus/menu_test.h"

namespace orvane::game {
namespace {

using Balances = std::array<int, 3>;

class WheelTest : public MenuTest {
protected:
    void OpenWith(Balances balances, int miniGame = 0) {
        // Marks the first grant as already given; otherwise opening the scene would add its coins
        // to the balances set here.
        Settings().SetInt("first_time", 1);
        Settings().SetInt("Coins", balances[0]);
        Settings().SetInt("Diamonds", balances[1]);
        Settings().SetInt("Gems", balances[2]);
        // Chosen before the scene opens, as are the balances, so that the screen starts with them.
        MetaGameState::Instance().MiniGamesIndex = miniGame;
        Open("SpinWheel");
        Tap("Go");
    }

    static Balances Stored() {
        return {Settings().GetInt("Coins"), Settings().GetInt("Diamonds"), Settings().GetInt("Gems")};
    }

    void WatchVideo() {
        Tap("WatchVideo");
        ASSERT_TRUE(Shows("RewardedAd"));
        // Waits until the ad closes by itself, which is what earns the reward; leaving it by
        // Escape does not.
        ASSERT_TRUE(StepUntil([] { return !Shows("RewardedAd"); }));
    }
};

TEST(Fortune, EachRestingAngleHasItsPrize) {
    // Angles are not wrapped: -360 pays 300 although it points the same way as 0, which pays 1000,
    // and 30 does not pay the 200 of -330.
    const std::map<int, std::vector<float>> anglesByCoins{{1000, {0, -0.9f}},
                                                          {100, {-30, -120, -210, -300}},
                                                          {300, {-60, -240, -45, 30, -360}},
                                                          {700, {-90}},
                                                          {200, {-150, -330}},
                                                          {900, {-180}},
                                                          {500, {-270}}};
    for (const auto& [coins, angles] : anglesByCoins)
        for (const float angle : angles) EXPECT_EQ(FortuneAt(angle), coins) << angle;
}

TEST_F(WheelTest, TheFirstGrantAddsToWhatIsStoredAndComesOnce) {
    PlayerPrefManager::SetGameReward(70, 3, 2);
    for (int start = 0; start < 2; ++start) {
        Restart();
        Open("SpinWheel");
        // The grant is 2000 coins on top of the 70. A second grant would make 4070 in the second
        // round.
        EXPECT_EQ(Stored(), (Balances{2070, 3, 2}));
        EXPECT_EQ(TextOf("CoinsText") + " " + TextOf("DiamondsText") + " " + TextOf("GemsText"), "2070 3 2");
    }
}

TEST_F(WheelTest, ATurnIsStoredAtOnceAndPaysWhereItRestsWithAnAdAfterEveryOther) {
    OpenWith({1000, 0, 0});
    for (int turn = 0; turn < 3; ++turn) {
        const int before = Stored()[0];
        Tap("TurnButton");
        // A tap while the wheel turns must not charge again.
        Tap("TurnButton");
        // Read from the file while the wheel still turns, so quitting at this point would not give
        // the coins back. The closing [^0-9] keeps 700 from matching 7000.
        EXPECT_THAT(ReadFile(DataFolder() / "settings.json").value_or(""),
                    testing::ContainsRegex(fmt::format("\"Coins\": ?{}[^0-9]", before - 300)));
        EXPECT_EQ(TextOf("CoinsDeltaText"), "-300");

        StepSeconds(7);
        // Turns the circle's angle into the negative form that FortuneAt takes. At 330 degrees,
        // 720 - 330 = 390 leaves 30, and FortuneAt(-30) is 100.
        const float turned = std::fmod(720 - std::round(EulerAngles(Named("Circle").LocalRotation()).z), 360.0f);
        EXPECT_EQ(Stored()[0], before - 300 + FortuneAt(-turned));
        EXPECT_EQ(TextOf("CoinsText"), std::to_string(Stored()[0]));
        EXPECT_FALSE(Shows("CoinsDeltaText"));
        // After the first and the third turn, not the second.
        EXPECT_EQ(Shows("InterstitialAd"), turn % 2 == 0);
    }
    // Escape closes the ad and must not also leave the scene.
    Press("Escape");
    EXPECT_FALSE(Shows("InterstitialAd"));
    EXPECT_EQ(ActiveSceneName(), "SpinWheel");
}

TEST_F(WheelTest, NothingTurnsOrIsChargedWithTooFewCoins) {
    // One coin short of the price.
    OpenWith({299, 0, 0});
    EXPECT_FALSE(The<UiButton>("TurnButton").interactable);
    // Called directly, because the disabled button would keep a tap from getting this far.
    The<FortuneWheelManager>("MetaGame").TurnWheel();
    Tap("SpinPrizeWheel");
    EXPECT_TRUE(Shows("No_Enough_Coins"));
    EXPECT_EQ(Stored()[0], 299);
}

TEST_F(WheelTest, BalancesStayBetweenZeroAndTheGreatestInteger) {
    OpenWith({-5, INT_MAX, INT_MAX});
    EXPECT_EQ(TextOf("CoinsText"), "0");
    // With nothing to spend the coins stay at 0, and ten more diamonds on top of INT_MAX must not
    // overflow.
    Coins_manager::Instance()->TaptoSpin();
    Coins_manager::Instance()->OnWin10Diamonds();
    EXPECT_EQ(Stored(), (Balances{0, INT_MAX, INT_MAX}));
    The<ExchangeCoins>("ExchangePanel").onExchange();
    StepSeconds(1);
    EXPECT_EQ(Stored(), (Balances{INT_MAX, 0, 0}));
    EXPECT_EQ(TextOf("CoinsText"), std::to_string(INT_MAX));
}

TEST_F(WheelTest, OnlyAFinishedVideoUnlocksTheExchangeAndOnlyOnce) {
    OpenWith({10, 3, 2});
    Tap("OpenExchange");
    Tap("WatchVideo");
    // Breaks the video off, so the exchange has to stay locked.
    Press("Escape", 6);
    Tap("ExchangeButton");
    EXPECT_EQ(Stored(), (Balances{10, 3, 2}));

    WatchVideo();
    // The video was watched for the exchange and must not grant a free turn as well.
    EXPECT_FALSE(The<UiButton>("FreeTurnButton").interactable);
    Tap("ExchangeButton");
    EXPECT_EQ(Stored(), (Balances{200, 0, 0}));
    EXPECT_EQ(TextOf("ExchangeResult"), "200 Coins You Get After Exchanging");
    EXPECT_FALSE(The<UiButton>("ExchangeButton").interactable);
}

TEST_F(WheelTest, TreasurePicksUseUpTheTriesWhichAVideoBringsBack) {
    OpenWith({1000, 0, 0}, 4);
    std::set<bool> outcomes;
    for (int pick = 0; pick < 15; ++pick) {
        const int before = Stored()[0];
        Tap("Chest1");
        // One pick at a time: had the second chest counted too, another 50 would be gone and the
        // sum below would not fit.
        Tap("Chest2");
        const int won = Stored()[0] - before + 50;
        EXPECT_TRUE(Shows("Treasure") ? won >= 100 && won < 1500 : won == 0) << won;
        outcomes.insert(won > 0);
        StepSeconds(2);
        if (TextOf("TriesText") != "0") continue;

        // With no tries left, a turn neither charges nor pays.
        Tap("TurnButton");
        EXPECT_EQ(Stored()[0], before - 50 + won);
        WatchVideo();
        Tap("FreeTurnButton");
    }
    EXPECT_EQ(outcomes.size(), 2u);
    // The 15 picks use up the tries three times, so there are five to a round. Even without a
    // single win they cost 750 of the 1000 coins.
    EXPECT_EQ(Logged("Analytics: logLevelStarted:Spin:GetFreeTurn"), 3);
}

TEST_F(WheelTest, APrizeWheelPaysTheSegmentThatShowsUnderItsPointer) {
    // Diamonds and gems that each tag pays. Coins are checked apart, since their amount is not
    // fixed here.
    const std::map<std::string, std::pair<int, int>> stonesByTag{
        {"10", {10, 0}}, {"Diamonds", {1, 0}}, {"Jewels", {0, 10}}, {"Coins", {0, 0}}, {"Empty", {0, 0}}};
    std::set<std::string> seen;
    for (int go = 0; go < 24; ++go) {
        OpenWith({300, 0, 0}, go % 3);
        Tap("SpinPrizeWheel");
        // Switching games during the spin must not disturb it.
        Tap("OtherGame");
        ASSERT_TRUE(StepUntil([] { return !TextOf("Outcome").empty(); }, 8));
        StepFrames(5);

        std::vector<SceneObject*> icons = FindObject("Disc")->Subtree();
        std::erase_if(icons, [](const SceneObject* object) { return object->Name() != "Icon"; });
        const auto depth = [](const SceneObject* icon) { return PlaceWidget(*icon).value_or(Placement()).center.y; };
        // The pointer is at the top of the disc and y grows downwards, so the icon with the
        // smallest y is the one under it. Its parent carries the segment's tag.
        const std::string tag = std::ranges::min(icons, {}, depth)->Parent()->Tag();
        EXPECT_EQ(std::pair(Stored()[1], Stored()[2]), stonesByTag.at(tag)) << tag;
        // The spin uses up all 300 coins, so any that remain were won.
        EXPECT_EQ(Stored()[0] > 0, tag == "Coins") << tag;
        seen.insert(tag);
    }
    EXPECT_EQ(seen.size(), stonesByTag.size());
}

TEST_F(WheelTest, TheTwinWheelPaysWhatItsUpperPointerTouchesAndForAPairTwice) {
    // The segments lie 60 degrees apart, and each reaches 30 degrees to either side.
    for (const auto& [degrees, outcome, balances] : {std::tuple(0.0f, "You Won Jewels, twice", Balances{0, 0, 20}),
                                                     {29.0f, "You Won Jewels, twice", {0, 0, 20}},
                                                     {31.0f, "You Won Gift", {250, 3, 5}},
                                                     {-120.0f, "Better Luck Next Time", {0, 0, 0}}}) {
        OpenWith({0, 0, 0}, 3);
        // Set by hand in place of a spin. The short wait lets the pointers take up the segments
        // they now touch before they are told that the wheel rests.
        FindObject("Disc")->SetLocalRotation(Euler({0, 0, degrees}));
        StepSeconds(0.1f);
        for (PrioritiesWheel* pointer : FindComponents<PrioritiesWheel>()) pointer->OnWheelAtRest();
        StepSeconds(1);
        EXPECT_EQ(Stored(), balances) << degrees;
        EXPECT_EQ(TextOf("Outcome"), outcome);
    }
}

TEST_F(WheelTest, PausesAreLoggedFromTheSecondResumeOfARun) {
    Open("SpinWheel");
    for (const bool paused : {true, false, true, false}) App().SetPaused(paused);
    // Two resumes, of which the first is not logged.
    EXPECT_EQ(Logged("resume: "), 1);
    Restart();
    EXPECT_EQ(Settings().GetInt("FirstTime", -1), 0);
    EXPECT_EQ(AppPaused::Difference({9, 58, 10}, {10, 2, 25}), "1:-56:15");
    EXPECT_EQ(AppPaused::Difference({9, 1, 50}, {9, 2, 5}), "0:1:5");
}

}  // namespace
}  // namespace orvane::game
