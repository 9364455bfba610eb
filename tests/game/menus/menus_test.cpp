/*
 * Drives the menus by taps and keys and checks which scene, dialog or link follows, and what the
 * analytics log holds afterwards. The tests go through the helpers of MenuTest, and some put
 * stored settings or global state in place before the scene opens, because the scene takes them up
 * as it loads. The billboard tests at the end build a small world of their own instead: an eye, a
 * sign and the children that the sign shows by distance.
 */
#include "game/level/global_scripts.h"
#include "game/menus/main_menu.h"
#include "game/props/billboard.h"
#include "game/services/game_utils.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/ui/button.h"
#include "platform/world/clock.h"
#include "tests/game/menus/menu_test.h"

namespace orvane::game {
namespace {

TEST_F(MenuTest, TheBackKeyIsArmedByItsFirstPressAndStaysSo) {
    Open("MainMenu");
    Press("Escape");
    EXPECT_FALSE(Shows("dialogexit"));

    // Opening the scene again must not disarm the key: here the first press already brings up the
    // dialog.
    Open("MainMenu");
    Press("Escape");
    EXPECT_TRUE(Shows("dialogexit") && Shows("Privacy") && Shows("Rate"));
    EXPECT_FALSE(Shows("Play"));
    // Return answers No, as the first line of the log below shows.
    Press("Return");
    EXPECT_TRUE(IsReachable("Play"));

    Tap("Exit");
    // Reached by the Exit button the dialog hides Privacy, whereas the back key leaves it showing.
    EXPECT_FALSE(Shows("Privacy") || App().IsQuitting());
    Tap("ExitYes");
    EXPECT_TRUE(App().IsQuitting());
    // One line each for Return, Exit and ExitYes; the presses of Escape leave none. The space
    // after "Exit" belongs to the expected text.
    EXPECT_EQ(Events(),
              "level_started_Exit_No_MainMenu\nlevel_started_Exit _MainMenu\nlevel_started_Exit_Yes_MainMenu\n");
}

TEST_F(MenuTest, TheMainMenusLinksLeadToTheStoreAndTheMailComposer) {
    Open("MainMenu");
    for (const char* button : {"MoreGames", "Rate", "Feedback"}) Tap(button);
    EXPECT_EQ(Logged("link market://search?q=pub:"), 1);
    EXPECT_EQ(Logged("link market://details?id="), 1);
    EXPECT_EQ(Logged("link mailto:"), 1);
    // Feedback opens the mail composer without an event.
    EXPECT_EQ(Events(), "level_started_More _MainMenu\nlevel_started_Rate _MainMenu\n");

    AGameUtils::moreAppsLink();
    AGameUtils::rateUsLink();
    StepSeconds(3);
    // Logged counts from the start of the test, so this is the tap above plus the direct call.
    EXPECT_EQ(Logged("link market://search?q=pub:"), 2);
    // Of the two links asked for in a row, the later one is on show after 3 s, and 2 s later the
    // notice is gone.
    EXPECT_THAT(TextOf("NoticeText"), testing::HasSubstr("market://details?id="));
    StepSeconds(2);
    EXPECT_FALSE(Shows("Notice"));
}

TEST_F(MenuTest, ButtonsThatNoSceneHasYetDoTheirJobs) {
    // Starts afresh from the main menu, puts a button with the given component and click call on a
    // canvas sorted at 99, above the menu's own, taps it and returns the scene that is active
    // then.
    const auto tapNew = [this](std::string_view components, std::string_view call) {
        Open("MainMenu");
        BuildObject(fmt::format(R"({{"components": {{"Canvas": {{"sortOrder": 99}}}}, "children": [
            {{"name": "New", "template": "ui/button", "components": {{{}, "UiButton": {{"onClick": [{}]}}}}}}]}})",
                                components, call));
        StepFrames();
        Tap("New");
        return ActiveSceneName();
    };
    // The click list is empty here, so the component has to notice the tap by itself.
    EXPECT_EQ(tapNew(R"("MoreGames": {})", ""), "MainMenu");
    EXPECT_EQ(Logged("link market://search?q=pub:"), 1);
    EXPECT_EQ(tapNew(R"("MiniGameIndex": {})", R"({"target": "@", "operation": "LoadScene"})"), "Splash");
    EXPECT_EQ(tapNew(R"("GetFreeTurn": {})", R"({"target": "@", "operation": "LoadScene", "argument": 4})"),
              "SpinWheel");
    // Operations are looked up by their text, so the spelling "swtich" has to match on both sides.
    EXPECT_EQ(tapNew(R"("Handling": {})", R"({"target": "@", "operation": "swtich", "argument": 2})"), "ModeSelection");

    // The flag is held by a service and not by the scene, which is why it can still be read after
    // Continue has led to another scene.
    EXPECT_TRUE(Service<MainMenu_223::Memory>().mainmenufirst);
    EXPECT_EQ(tapNew(R"("MainMenu_223": {})", R"({"target": "@", "operation": "Continue"})"), "ModeSelection");
    EXPECT_FALSE(Service<MainMenu_223::Memory>().mainmenufirst);
    EXPECT_EQ(Events(), "");
}

TEST_F(MenuTest, KeysAloneLeadFromTheConsentToTheLastOpenLevelButNoFurther) {
    // Opens levels 0 to 2.
    Settings().SetInt("locks", 2);
    Open("Splash");
    Press("Return");
    Press("Return", 6.1f);
    Press("Return");
    Press("Return");
    Press("Escape");
    ASSERT_EQ(ActiveSceneName(), "ModeSelection");
    // From the mode selection into the levels, then two steps on and the choice. The steps must
    // end on level 2, the last open one.
    for (const char* key : {"Return", "Right", "Down", "Return"}) Press(key);

    EXPECT_TRUE(Shows("loading") && GlobalScripts::Instance().modeSelection);
    EXPECT_EQ(GlobalScripts::Instance().CurrLevelIndex, 2);
    EXPECT_EQ(Settings().GetInt("SelectLevel"), 2);
}

TEST_F(MenuTest, LevelsAreOpenUpToTheStoredOneBeforeTheFirstFrame) {
    for (const auto& [stored, lastOpen] : {std::pair(0, 0), {3, 3}, {10, 9}, {-7, 0}}) {
        Settings().SetInt("locks", stored);
        // Not Open, which would run a frame: the locks have to be right as soon as the scene is
        // loaded. Stored values out of range are held to it, so 10 opens levels up to 9 and -7
        // opens level 0 alone.
        LoadSceneNow("level selection_223");
        for (int level = 0; level < kLevelCount; ++level)
            EXPECT_EQ(IsReachable(fmt::format("Level{}", level)), level <= lastOpen) << stored << " " << level;
    }
}

TEST_F(MenuTest, TheModeSelectionThawsTheGameAndItsLoadingPanelTakesAllInput) {
    // Both are set as a paused challenge might leave them, and the scene has to clear them.
    Time().timeScale = 0;
    GlobalScripts::Instance().modeSelection = true;
    Open("ModeSelection");
    Tap("FreeMode");
    Press("Escape", 5);
    EXPECT_EQ(ActiveSceneName(), "ModeSelection");
    EXPECT_FALSE(GlobalScripts::Instance().modeSelection || IsReachable("ChallengeMode"));
    // Half full after the 5 s of Escape, which also shows that the key did not stop the loading.
    EXPECT_NEAR(The<UiImage>("LoadingBar").fillAmount, 0.5f, 0.02f);
}

TEST_F(MenuTest, InAnyWindowEveryButtonIsOnTheScreenAndClearOfTheBanner) {
    Open("Splash");
    for (const Vec2 window : {Vec2(1280, 720), Vec2(480, 800), Vec2(700, 720), Vec2(2400, 600)}) {
        // Resized before the scene opens, so that each one is laid out for the window. The sizes
        // run from upright to very wide.
        Service<Display>().Resize(static_cast<int>(window.x), static_cast<int>(window.y));
        for (const char* scene : {"MainMenu", "ModeSelection", "level selection_223", "SpinWheel"}) {
            Open(scene);
            const Rect banner = PlaceWidget(Named("SmartBanner")).value_or(Placement()).Box();
            for (const UiButton* button : FindComponents<UiButton>()) {
                const Rect box = PlaceWidget(button->Object()).value_or(Placement()).Box();
                // Here y grows downwards, so a button is clear of the banner when its lower edge
                // is at or above the banner's top.
                EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= window.x && box.y + box.height <= banner.y)
                    << button->Object().Name() << " in " << scene << " at " << ToString(window);
            }
        }
    }
}

class BillboardTest : public MenuTest {
protected:
    BillboardPro& Build(std::string_view fields) {
        BuildObject(R"({"name": "Eye", "rotation": [20, 30, 0], "components": {"Camera": {}}})");
        // The sign is turned differently from the eye, so a billboard that merely kept its
        // parent's rotation would fail. Bare has neither Canvas nor RectTransform.
        BuildObject(fmt::format(R"({{"name": "Sign", "rotation": [10, 70, 5], "components": {{"BillboardPro": {{{}}}}},
            "children": [
              {{"name": "Full", "position": [0, 2, 0], "components": {{"Canvas": {{}}, "RectTransform": {{}}}}}},
              {{"name": "Pip", "components": {{"Canvas": {{}}, "RectTransform": {{}}}}}}, {{"name": "Bare"}}]}})",
                                fields));
        StepFrames();
        return The<BillboardPro>("Sign");
    }

    void ViewFrom(float metres) {
        // Measures from whichever billboard is active at the time, and from where it stands before
        // the frame moves it. The eye keeps its rotation.
        Named("Eye").SetPosition(The<BillboardPro>("Sign").activeBillboard->Position() - kForward * metres);
        StepFrames();
    }
};

TEST_F(BillboardTest, ItFacesTheCameraGrowsRisesAndGivesWayToThePip) {
    Build(R"("billboard": "@Full", "billboardPip": "@Pip", "pipStartDistance": 2)");
    // The height follows the scale: factor 3 lifts the sign from 2 to 3.2, and factor 5 to 4.4.
    for (const auto& [metres, factor] : {std::pair(1.0f, 1.0f), {4.8f, 3.0f}, {8.9f, 5.0f}}) {
        ViewFrom(metres);
        EXPECT_NEAR(Named("Full").LocalScale().x, factor, 1e-4);
        EXPECT_NEAR(Named("Full").LocalPosition().y, 2 + 0.6f * (factor - 1), 1e-4);
    }
    // It takes the eye's own direction and does not aim at the eye's position.
    EXPECT_TRUE(test::Near(Named("Full").Forward(), Named("Eye").Forward()));

    ViewFrom(9.1f);
    EXPECT_TRUE(Shows("Pip") && !Shows("Full"));
    // The pip is switched on with its canvas still disabled and its scale already set; the canvas
    // follows within two more frames.
    EXPECT_FALSE(The<Canvas>("Pip").IsEnabled());
    EXPECT_EQ(Named("Pip").LocalScale().x, 5);
    StepFrames(2);
    EXPECT_TRUE(The<Canvas>("Pip").IsEnabled());
    ViewFrom(8.9f);
    EXPECT_TRUE(Shows("Full") && !Shows("Pip"));

    // Each call flips the state: the first hides the billboard, the second brings it back.
    for (const bool shown : {false, true}) {
        The<BillboardPro>("Sign").UpdateActiveState();
        EXPECT_EQ(Shows("Full"), shown);
    }
}

TEST_F(BillboardTest, ItWarnsOfAMissingPipAndAMissingTransform) {
    Build(R"("billboard": "@Bare")");
    // Far beyond the 9.1 m at which the other test sees the pip take over; with no pip the
    // billboard itself has to stay.
    ViewFrom(50);
    EXPECT_TRUE(Shows("Bare"));
    EXPECT_EQ(Logged("no billboardPip gameobject was provided."), 1);
    EXPECT_EQ(Logged("rectTransform is null!"), 2);
}

}  // namespace
}  // namespace orvane::game
