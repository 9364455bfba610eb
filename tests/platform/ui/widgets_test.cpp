/*
 * Drives a canvas of buttons, a joystick and a dialog with posted pointer and key events. Input
 * takes effect when a frame is stepped, so the helpers post first and then step. Clicked buttons
 * add their names to one string, which records both which were clicked and in what order.
 */
#include "platform/input/controls.h"
#include "platform/render/display.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/world/scene_object.h"
#include "platform/world/scenes.h"
#include "tests/support/world_test.h"

namespace orvane {
namespace {

class Widgets : public test::WorldTest {
protected:
    Widgets() {
        // Inactive buttons are included because the dialog starts hidden, and its button C must be
        // recorded once the dialog opens.
        for (UiButton* button : screen.GetComponentsInChildren<UiButton>(Inactive::Include))
            button->Clicked.Subscribe(screen, [this, button] { clicks += button->Object().Name(); });
    }

    Vec2 Middle(std::string_view name) const { return PlaceWidget(*screen.FindInSubtree(name)).value().center; }

    // An empty down moves the pointer without pressing or releasing it. The id tells fingers
    // apart, so several can be held at once.
    void Point(Vec2 position, std::optional<bool> down, long long id = Pointer::kMouse) {
        Input().Post(PointerEvent{id, position, down});
        StepFrames();
    }

    // Both events are posted before the frame, so the key goes down and up within a single step.
    void Type(const char* key) {
        Input().Post(KeyEvent{key, true});
        Input().Post(KeyEvent{key, false});
        StepFrames();
    }

    SceneObject& screen = BuildObject(R"({"components": {"Canvas": {}}, "children": [
        {"name": "A", "template": "ui/button", "components": {"UiButton": {"keys": ["escape"]}}},
        {"name": "B", "template": "ui/button", "components": {"RectTransform": {"position": [0, 100]}}},
        {"name": "Stick", "template": "ui/joystick"},
        {"name": "Jump", "template": "ui/control", "components": {"UiHoldButton": {"button": "Jump", "keys": ["Space"]}}},
        {"name": "Dialog", "template": "ui/dialog", "active": false,
         "children": [{"name": "C", "template": "ui/button", "components": {"RectTransform": {"position": [0, -100]}}}]}
    ]})");
    std::string clicks;
};

TEST_F(Widgets, KeepToTheirCornersAtAnyWindowSize) {
    EXPECT_EQ(Middle("Jump"), Vec2(1280 - 42, 720 - 42));
    Service<Display>().Resize(640, 1000);
    // The width is halved, and so is the margin, from 42 to 21, although the window became taller.
    // B's offset shrinks likewise: 500 + 100 / 2 = 550.
    EXPECT_EQ(Middle("Jump"), Vec2(640 - 21, 1000 - 21));
    EXPECT_EQ(Middle("B"), Vec2(320, 550));
}

TEST_F(Widgets, AClickMustEndWhereItBegan) {
    Point(Middle("A"), true);
    EXPECT_TRUE(Input().Mouse().onWidget);
    // Released over B after a press on A, the pointer clicks neither.
    Point(Middle("B"), false);
    Point(Middle("B"), true);
    Point(Middle("B"), false);
    EXPECT_EQ(clicks, "B");
}

TEST_F(Widgets, KeysReachOnlyWhatIsNotCovered) {
    // Escape is A's own key. The two Downs move the selection to B, and Return clicks it.
    for (const char* key : {"Escape", "Down", "Down", "Return"}) Type(key);
    EXPECT_EQ(clicks, "AB");
    screen.FindChild("Dialog")->SetActive(true);
    // While the dialog is open, these two keys add only C: Escape no longer reaches A, nor Return
    // the B selected before.
    for (const char* key : {"Escape", "Return"}) Type(key);
    EXPECT_EQ(clicks, "ABC");
}

TEST_F(Widgets, TwoFingersWorkTwoControlsAndHidingOneLetsGo) {
    Point(Middle("Stick"), true, 1);
    // The finger stays down and moves 500 pixels up, far beyond the stick, but the axis stops at
    // 1.
    Point(Middle("Stick") + Vec2(0, -500), std::nullopt, 1);
    Point(Middle("Jump"), true, 2);
    EXPECT_EQ(GameInput().Axis("Vertical"), 1);
    EXPECT_TRUE(GameInput().Button("Jump").pressed);

    // Finger 1 is never lifted, so only hiding the stick can bring the axis back to 0. Finger 2
    // still holds Jump, which is no longer newly pressed.
    screen.FindChild("Stick")->SetActive(false);
    StepFrames();
    EXPECT_EQ(GameInput().Axis("Vertical"), 0);
    EXPECT_TRUE(GameInput().Button("Jump").held && !GameInput().Button("Jump").pressed);
}

TEST_F(Widgets, APressShorterThanAFrameCountsOnce) {
    Type("Space");
    // The key is already up again, yet the press counts as held for this whole frame, and the
    // release is reported in the next.
    EXPECT_TRUE(GameInput().Button("Jump").pressed && GameInput().Button("Jump").held);
    StepFrames();
    EXPECT_TRUE(GameInput().Button("Jump").released && !GameInput().Button("Jump").pressed);
}

}  // namespace
}  // namespace orvane
