/*
 * Drives the menus and levels against their outside services: ads and consent, streaming files,
 * push messages, event names and the text cipher. The menu tests run in a fixture that opens
 * scenes, taps widgets by name and steps time, then read the effects back from the screen, the
 * settings, the log and the list of reported events. Some replace a service or a setting first,
 * and where they do so matters: the failing ads client has to be in place before a scene opens.
 * The cipher tests stand apart and need no running game.
 */
#include "game/level/game_manager.h"
#include "game/services/custom_analytics.h"
#include "game/services/drovnik_ads.h"
#include "game/services/streaming_files.h"
#include "game/services/string_cipher.h"
#include "platform/data/content_folders.h"
#include "platform/services/clients.h"
#include "platform/services/crypto.h"
#include "tests/game/menus/menu_test.h"

namespace orvane::game {
namespace {

using ServicesTest = MenuTest;
using testing::HasSubstr;

/// Notes the consent that it is told, and fails at everything.
struct BrokenAds final : AdsClient {
    [[noreturn]] static void Fail() { throw std::runtime_error("no ads today"); }

    // Goes through SetConsent, so a start leaves an entry in consents just as a later change of
    // mind does.
    void Initialise(bool consent) override { SetConsent(consent); }
    void SetConsent(bool consent) override {
        // Stored before the throw, so a call that fails still shows which consent it was given.
        consents.push_back(consent);
        Fail();
    }
    void ShowBanner(int /*placement*/) override { Fail(); }
    void HideBanner() override { Fail(); }
    void ShowInterstitial(int /*placement*/) override { Fail(); }
    void ShowNative(int /*placement*/) override { Fail(); }
    void HideNative(int /*placement*/) override { Fail(); }
    void ShowIcon(AdIcon /*icon*/, int /*placement*/) override { Fail(); }
    void HideIcon(AdIcon /*icon*/, int /*placement*/) override { Fail(); }
    void LoadRewardedVideo(int /*placement*/) override { Fail(); }
    bool IsRewardedVideoAvailable(int /*placement*/) const override { Fail(); }
    void ShowRewardedVideo(int /*placement*/) override { Fail(); }
    std::string RateUsLink() const override { Fail(); }
    std::string MoreAppsLink() const override { Fail(); }

    std::vector<bool> consents;
};

TEST_F(ServicesTest, TheAdsClientHearsTheConsentAndItsFailuresNeverReachTheGame) {
    Clients().ads = std::make_unique<BrokenAds>();
    // A folder now has the name of the analytics log, so writing events to it as a file fails and
    // the errors counted below arise.
    std::filesystem::create_directories(DataFolder() / "analytics.log");
    Open("Splash");
    Tap("ConsentTick");
    Tap("ConsentOk");
    // Long enough for the splash screen to give way to the main menu, which holds the buttons
    // tapped next.
    StepSeconds(6.1f);
    for (const char* button : {"Privacy", "WithdrawConsent", "ClosePrivacy", "Rate", "MoreGames", "Exit", "ExitNo",
                               "Spin", "OpenExchange", "WatchVideo"})
        Tap(button);

    // A start before the choice, the choice, the main menu's start, the withdrawal, the wheel's start.
    EXPECT_THAT(static_cast<BrokenAds&>(*Clients().ads).consents,
                testing::ElementsAre(false, true, true, false, false));
    // The five consent calls account for five of these at most, so at least six more failures have
    // to come from other calls.
    EXPECT_GT(Logged("no ads today"), 10);
    EXPECT_EQ(Logged("Analytics: Error in Analytics: "), 4);
    EXPECT_FALSE(App().HasFailed());
}

TEST_F(ServicesTest, ADeclinedConsentIsNotAskedForAgainAndCanBeGivenLater) {
    Open("Splash");
    Tap("ConsentTick");
    // Takes the tick back before declining, so a tick that was once set must not count as consent.
    Tap("ConsentUntick");
    Tap("ConsentDecline");
    // The refusal has to outlive the program: after this the prompt stays away, yet the consent
    // still reads as not given.
    Restart();
    Open("Splash");
    EXPECT_FALSE(Shows("ConsentTick") || DrovnikAds::userConsent());
    EXPECT_TRUE(The<UiImage>("Picture").texture);

    StepSeconds(6.1f);
    Tap("Privacy");
    EXPECT_THAT(TextOf("PrivacyText"), HasSubstr("sends nothing about you"));
    EXPECT_FALSE(Shows("SmartBanner"));
    Tap("GiveConsent");
    Tap("ClosePrivacy");
    EXPECT_TRUE(DrovnikAds::userConsent() && Shows("SmartBanner"));
}

TEST_F(ServicesTest, ARunThatStartsAtTheMainMenuFindsThePrivacyText) {
    Open("MainMenu");
    Tap("Privacy");
    EXPECT_THAT(TextOf("PrivacyText"), HasSubstr("sends nothing about you"));
}

TEST_F(ServicesTest, ALevelsAdBreakShowsAdsThatKeysClose) {
    BuildObject(R"({"template": "ads/wrapper", "components": {"DrovnikAds": {"SceneIndex": 4}}})");
    // The wrapper built first stays. The second is gone by the time play has begun, which its
    // empty Ref shows.
    const Ref<SceneObject> duplicate = BuildObject(R"({"template": "ads/wrapper"})");
    Play();
    EXPECT_FALSE(duplicate);

    GameManager::Instance()->DecideAndShow();
    EXPECT_TRUE(IsReachable("CloseInterstitial") && Shows("BigBannerLeft"));
    // The interstitial and the ad panel are both up, so Escape is pressed twice before checking
    // that they and the big banner are gone.
    Press("Escape");
    Press("Escape");
    EXPECT_FALSE(Shows("InterstitialAd") || Shows("adPanel") || Shows("BigBannerLeft"));
    EXPECT_TRUE(Shows("LevelBanner"));

    // With three breaks stored, the next one is the fourth, which asks for a rating instead of
    // showing an ad.
    Settings().SetInt("Break", 3);
    GameManager::Instance()->DecideAndShow();
    Tap("RateNow");
    EXPECT_EQ(Logged("Opening the link market://details"), 1);
}

TEST_F(ServicesTest, TheHouseAdsReportWhatIsShownAndFollowed) {
    Open("SpinWheel");
    const DrovnikAds& ads = DrovnikAds::Instance();
    std::vector<AdEvent> events;
    // The ads object serves as the key under which the handler is later removed.
    Clients().ads->Happened.Subscribe(ads, [&](AdEvent event) { events.push_back(event); });

    ads.ShowInterstitial();
    StepSeconds(6);
    Tap("FollowInterstitial");
    Tap("CloseInterstitial");

    // Asked for with placement 4, the ad is reported as VideoShown and VideoClicked rather than as
    // an interstitial.
    Clients().ads->ShowInterstitial(4);
    Tap("FollowInterstitial");
    // Nothing is tapped to close this one; it has to go away by itself within the five seconds.
    StepSeconds(5);
    EXPECT_FALSE(Shows("InterstitialAd"));

    ASSERT_TRUE(ads.IsRewardedVideoAvailable());
    ads.ShowRewardedVideo();
    Tap("FollowRewarded");
    StepSeconds(5);
    EXPECT_THAT(TextOf("NoticeText"), HasSubstr("reward"));
    ads.ShowNativeAd();

    using enum AdEvent;
    EXPECT_THAT(events,
                testing::ElementsAre(InterstitialShown, InterstitialClicked, VideoShown, VideoClicked, RewardedShown,
                                     RewardedClicked, RewardedCompleted, PopUpShown, NativeFailed));
    // The handler refers to the local list of events, so it has to be removed before that list
    // goes out of scope.
    Clients().ads->Happened.Unsubscribe(ads);
}

TEST_F(ServicesTest, AGameIdThatLeavesTheStreamingFolderFindsNothing) {
    Settings().SetText("GameId", "orvane");
    // A proper id finds its file, and the file in the menus folder exists too. The refusals below
    // are therefore due to the path and not to a missing file.
    ASSERT_TRUE(ReadStreamingFile("UserContent.txt"));
    const std::string outside = folder.Write("outside/privacy.txt", "secret").parent_path();
    ASSERT_TRUE(FindContentFile("streaming/../menus/privacy.txt"));

    // Three ways out: straight up, up after entering a valid folder, and an absolute path, which
    // would replace the base folder if the two were joined with the slash operator.
    for (const std::string& id : {std::string("../menus"), std::string("orvane/../../menus"), outside}) {
        Settings().SetText("GameId", id);
        EXPECT_FALSE(ReadStreamingFile("privacy.txt")) << id;
    }
    EXPECT_EQ(Logged("filenotfound"), 3);
}

TEST_F(ServicesTest, TheScreensDoWithoutTheirStreamingFiles) {
    LoadSceneNow("Splash");
    // Changed between the load and the first frame, so what the scene looks for from then on is
    // sought under an id that has no files.
    Settings().SetText("GameId", "another");
    StepFrames();
    for (const char* button : {"ReadPrivacy", "ClosePrivacy", "ConsentTick", "ConsentOk"}) Tap(button);
    EXPECT_EQ(Logged("filenotfound"), 5);
    EXPECT_EQ(TextOf("PrivacyText"), "The privacy text is not available.");
    EXPECT_TRUE(DrovnikAds::userConsent() && !App().HasFailed());
}

TEST_F(ServicesTest, TheScreensDoWithoutStreamingFilesThatAreDamaged) {
    Settings().SetText("GameId", "orvane");
    const std::string whole = ReadStreamingFile("UserContent.txt").value_or("");
    // Streaming files are only looked for among the content.
    const std::filesystem::path id = folder.Path().filename();
    // The name of the test's own folder serves as the game id, so the damaged files get a folder
    // to themselves beside the real ones.
    const std::filesystem::path damaged = FindContentFile("streaming").value_or(folder.Path()) / id;
    WriteFile(damaged / "UserSplash.jpg", "\xff\xd8\xff no picture");

    int refusals = 0;
    // Two kinds of damage: the real text cut off after 200 characters, and a complete text
    // encrypted under a different phrase.
    for (const std::string& text : {whole.substr(0, 200), StringCipher::Encrypt("text", "another phrase")}) {
        WriteFile(damaged / "UserContent.txt", text);
        LoadSceneNow("Splash");
        Settings().SetText("GameId", id.string());
        StepFrames();
        Tap("ReadPrivacy");
        EXPECT_EQ(TextOf("PrivacyText"), "The privacy text is not available.");
        // The log carries over from round to round, so one refusal is expected after the first
        // text and two after the second.
        EXPECT_EQ(Logged("The privacy text cannot be read"), ++refusals);
        Tap("ClosePrivacy");
    }
    EXPECT_FALSE(App().HasFailed());
    // The folder lies among the real content and not in the test's own folder, so it has to be
    // removed here.
    std::filesystem::remove_all(damaged);
}

TEST_F(ServicesTest, PushMessagesAreReportedOnceAndOnlyTheWebLinksOfOpenedOnesAreFollowed) {
    // Opening several scenes would show up as repeated events if each of them added a listener of
    // its own.
    Open("Splash");
    Open("Splash");
    Open("MainMenu");
    const std::filesystem::path inbox = DataFolder() / "inbox";
    // This message has not been opened, so its link must not be followed although it is a web
    // link. The second breaks off in mid-text, the third has a number where a link belongs, and
    // the fourth offers a file link, to be passed over, before a web link.
    WriteFile(inbox / "1.json", R"({"from": "news", "data": {"a": "https://example.org/unread"}})");
    WriteFile(inbox / "2.json", R"({"from": "news", "data": )");
    WriteFile(inbox / "3.json", R"({"from": "news", "opened": true, "data": {"a": 5}})");
    WriteFile(inbox / "4.json",
              R"({"from": "shop", "opened": true, "data": {"a": "file:///a", "b": "https://b.example"}})");
    StepSeconds(3);

    EXPECT_EQ(Events(), "Open_Notification_Received\nOpen_Notification_Opened\nOpen_Click\nOpen_Click\n");
    EXPECT_EQ(Logged("Opening the link"), 1);
    EXPECT_EQ(Logged("Opening the link https://b.example"), 1);
    EXPECT_EQ(Logged("Received a new message from: shop"), 1);
    EXPECT_EQ(Logged("OnMessageReceived Failed"), 2);
    // Messages that could not be used leave the inbox as well, so they are not read again.
    EXPECT_TRUE(std::filesystem::is_empty(inbox) && !App().HasFailed());
}

TEST_F(ServicesTest, EventNamesAreBuiltFromTheirTexts) {
    using namespace CustomAnalytics;
    // The world does not appear in the names. Spaces in the level become underscores, except in a
    // start without a world, and the last text keeps its spaces, as "5 6" shows.
    logLevelStarted("a b", "1");
    logLevelStarted("world", "a b", "2");
    logLevelFailed("a b", "3");
    logLevelFailed("world", "a b", "4");
    logLevelCompleted("world", "a b", "5 6");
    logDesignEvent("two words");
    // A name with a line break leaves no entry: the expected list ends with two_words.
    logDesignEvent("two\nlines");
    EXPECT_EQ(Events(),
              "level_started_a b_1\nlevel_started_a_b_2\nlevel_failed_a_b_3\nlevel_failed_a_b_4\n"
              "level_completed_a_b_5 6\ntwo_words\n");

    // The order matters. A stored 0 reads as 0 after a 1, but as 2 once a 2 has been stored.
    for (const auto& [stored, read] : {std::pair(1, 1), {0, 0}, {2, 2}, {0, 2}}) {
        Settings().SetInt("ConsentValue", stored);
        EXPECT_EQ(getConsentValue(), read);
    }
}

TEST(Cipher, TextsOfAnyLengthComeBackAndNeverLookTheSame) {
    // The lengths lie around the block size of 32 bytes: 31 leaves room for one byte of padding,
    // while 0 and 32 need a whole block of it. The last text has characters of several bytes.
    for (const std::string& text :
         {std::string(), std::string(31, 'a'), std::string(32, 'b'), std::string("déjà ✓ 🐉")}) {
        const std::string cipherText = StringCipher::Encrypt(text, "phrase");
        EXPECT_EQ(StringCipher::Decrypt(cipherText + "\n", "phrase"), text);
        // Encrypting the same text again gives a different result, so equal texts cannot be told
        // from their ciphers.
        EXPECT_NE(StringCipher::Encrypt(text, "phrase"), cipherText);
    }
}

TEST(Cipher, TheLayoutIsSaltThenVectorThenPaddedBlocks) {
    const std::string salt(32, 's');
    const std::string vector(32, 'v');
    // "text" takes 4 of the 32 bytes, so 28 bytes follow, each with the value 28. That value tells
    // Decrypt how many bytes to drop.
    const std::string blocks =
        RijndaelEncrypt("text" + std::string(28, 28), DeriveKey("phrase", salt, 1000, 32), vector);
    EXPECT_EQ(StringCipher::Decrypt(EncodeBase64(salt + vector + blocks), "phrase"), "text");
}

TEST(Cipher, AWrongPhraseOrADamagedTextIsRefused) {
    // 200 bytes pad to 224, and 64 bytes of salt and vector make 288, or 384 characters of Base64.
    // Of the 600 wrong phrases below, about two should pass a check of the padding, so something
    // else has to refuse them.
    const std::string whole = StringCipher::Encrypt(std::string(200, 'a'), "phrase");
    // One wrong phrase in 256 gives good padding by chance.
    for (int guess = 0; guess < 600; ++guess)
        EXPECT_THROW(StringCipher::Decrypt(whole, std::to_string(guess)), std::runtime_error);
    // 88 characters hold 66 bytes, just 2 beyond salt and vector. 256 hold 192, which leaves four
    // whole blocks but cuts off the padding. Dropping 4 characters shifts the data by 3 bytes and
    // breaks the last block, and an asterisk is no Base64 character.
    for (const std::string& damaged :
         {std::string(), whole.substr(0, 88), whole.substr(0, 256), whole.substr(4), "*" + whole})
        EXPECT_THROW(StringCipher::Decrypt(damaged, "phrase"), std::runtime_error) << damaged;
}

}  // namespace
}  // namespace orvane::game
