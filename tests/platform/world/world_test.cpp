/*
 * Checks the life of objects, components, events and routines by the order in which their hooks
 * run. Probes and routines append lines to a shared journal, and each test takes them out and
 * compares them. Taking empties the journal, so a test also does this to drop lines from its
 * preparation. Frames are stepped by hand, which makes the timing exact.
 */
#include "tests/support/world_test.h"

#include <gmock/gmock.h>

#include "platform/data/fields.h"
#include "platform/world/scene_object.h"

namespace orvane {
namespace {

using test::Near;
using testing::ElementsAre;

struct Journal {
    std::vector<std::string> lines;
};

std::vector<std::string> TakeJournal() {
    return std::exchange(Service<Journal>().lines, {});
}

/// Writes its hooks down, and does what the test asks of it in one of them.
class Probe : public Component {
public:
    std::string actsIn;
    std::function<void()> act;
    Ref<SceneObject> partner;

    // Copying an object relies on this to find the reference and point it into the copy.
    void ListFields(Fields& fields) override { fields("partner", partner); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnMoved() override { Note("OnMoved"); }

private:
    void Note(const std::string& hook) const {
        // The line is written before acting, so the hook is recorded even when the action throws
        // or destroys this probe. A test that sets actsIn must set act too, since calling an empty
        // function throws.
        Service<Journal>().lines.push_back(hook);
        if (hook == actsIn) act();
    }
};

struct StepCounter : Component {
    int steps = 0;
    // Counts a step only if the time seen inside it is exactly the fixed step, not the length of
    // the frame.
    void FixedUpdate() override { steps += DeltaTime() == Clock::kFixedStep; }
};

using Objects = test::WorldTest;

TEST_F(Objects, HooksFollowActivationThroughTheTree) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    SceneObject::Create("child", &parent).AddComponent<Probe>();
    StepFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre());

    parent.SetActive(true);
    StepFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("Awake", "OnEnable", "Start", "Update"));

    parent.SetActive(false);
    parent.SetActive(true);
    Destroy(parent);
    StepFrames(2);
    // Start isn't repeated when the object is activated again. Destroy waits, so the probe still
    // gets one Update before its last two hooks.
    EXPECT_THAT(TakeJournal(), ElementsAre("OnDisable", "OnEnable", "Update", "OnDisable", "OnDestroy"));
}

TEST_F(Objects, AHookMayDestroyItsAncestorOrThrow) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    SceneObject& child = SceneObject::Create("child", parent.Get());
    const Ref<Probe> probe = child.AddComponent<Probe>();
    probe->actsIn = "OnDestroy";
    // The child destroys its parent while being destroyed itself, so the parent's removal meets a
    // child that is already on its way out. Both references must end up empty.
    probe->act = [&] { DestroyImmediate(*parent); };
    DestroyImmediate(child);
    EXPECT_FALSE(parent || probe);
    EXPECT_TRUE(RootObjects().empty());

    auto& thrower = SceneObject::Create("thrower").AddComponent<Probe>();
    thrower.actsIn = "Start";
    // The parent is gone by now, so using the reference throws inside Start. The error is logged
    // and marks the application as failed, but Update still runs in the same frame.
    thrower.act = [&] { parent->SetName("gone"); };
    TakeJournal();
    StepFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("Start", "Update"));
    EXPECT_EQ(Logged("Probe on 'thrower'"), 1);
    EXPECT_TRUE(App().HasFailed());
}

TEST_F(Objects, ANewParentKeepsTheWorldPoseAndACycleIsRefused) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetLocalPose({5, 0, 0}, Euler({0, 90, 0}), Vec3(2));
    SceneObject& child = SceneObject::Create("child");
    child.SetPose({5, 1, 4}, Euler({30, 0, 0}));
    child.SetParent(&parent);
    // The child is (0, 1, 4) away from the parent. Undoing the turn of 90 degrees gives (-4, 1,
    // 0), and dividing by the scale of 2 gives (-2, 0.5, 0).
    EXPECT_TRUE(Near(child.LocalPosition(), {-2, 0.5f, 0}));
    EXPECT_TRUE(Near(child.Position(), {5, 1, 4}));
    EXPECT_TRUE(Near(child.Scale(), Vec3(1)));
    EXPECT_LT(Angle(child.Rotation(), Euler({30, 0, 0})), 0.01f);
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);

    child.AddComponent<Probe>();
    TakeJournal();
    parent.SetPosition({6, 0, 0});
    parent.SetPosition({7, 0, 0});
    // Two moves in a row, with no position read between them, are reported once.
    EXPECT_THAT(TakeJournal(), ElementsAre("OnMoved"));
    EXPECT_TRUE(Near(child.Position(), {7, 1, 4}));
}

TEST_F(Objects, ACopyPointsIntoItselfAndWakesInPlace) {
    SceneObject& outside = SceneObject::Create("outside");
    SceneObject& original = SceneObject::Create("original");
    SceneObject& limb = SceneObject::Create("limb", &original);
    original.AddComponent<Probe>().partner = limb;
    limb.AddComponent<Probe>().partner = outside;
    TakeJournal();

    // The copy is placed under the original's own limb. Its limb must still have no children, so
    // the copy may not contain itself.
    const SceneObject& copy = Instantiate(original, {1, 2, 3}, {}, &limb);
    EXPECT_THAT(TakeJournal(), ElementsAre("Awake", "OnEnable", "Awake", "OnEnable"));
    EXPECT_EQ(copy.RequireComponent<Probe>().partner.Get(), copy.FirstChild());
    // A reference to something outside the copied tree keeps its target.
    EXPECT_EQ(copy.FirstChild()->RequireComponent<Probe>().partner.Get(), &outside);
    EXPECT_EQ(copy.FirstChild()->ChildCount(), 0);
}

TEST_F(Objects, FixedStepsFollowGameTimeWhichStandsStillWhileLoading) {
    const auto& counter = SceneObject::Create("counter").AddComponent<StepCounter>();
    Time().timeScale = 0.5f;
    // At sixty frames a second, 121 frames at half speed make about 1.008 s of game time, enough
    // for 50 steps of 0.02 s. The odd frame keeps the total clear of a step's boundary.
    StepFrames(121);
    EXPECT_EQ(counter.steps, 50);
    // Game time stands still for as long as this object lives, here until the end of the test.
    const LoadingScope loading;
    StepFrames(100);
    EXPECT_EQ(counter.steps, 50);
}

TEST_F(Objects, AnEventSkipsHandlersWhoseOwnerIsGone) {
    Event<int> event;
    std::vector<int> heard;
    SceneObject& first = SceneObject::Create("first");
    SceneObject& second = SceneObject::Create("second");
    SceneObject& third = SceneObject::Create("third");
    // The first handler removes itself and destroys the second's owner while the event is being
    // raised. The second would record -1, so its absence shows that owners are checked during the
    // raise.
    event.Subscribe(first, [&](int) {
        event.Unsubscribe(first);
        DestroyImmediate(second);
    });
    event.Subscribe(second, [&](int value) { heard.push_back(-value); });
    event.Subscribe(third, [&](int value) { heard.push_back(value); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(heard, ElementsAre(1, 2));
    EXPECT_EQ(event.Count(), 1u);
}

// The text is taken by value so that it lives in the routine's own frame across the wait.
Routine Note(std::string line, bool fail) {
    co_await NextFrame();
    if (fail) throw std::runtime_error(line);
    Service<Journal>().lines.push_back(line);
}

Routine Nest() {
    // Lives in the routine's frame, so loading lasts until the routine ends, throws or is
    // destroyed with its owner. Waiting for the next frame must therefore work while game time
    // stands still.
    const LoadingScope held;
    co_await Note("first", false);
    try {
        co_await Note("caught", true);
    } catch (const std::runtime_error& error) {
        Service<Journal>().lines.emplace_back(error.what());
    }
    // Nothing catches this one, so it ends the whole routine and the line after it isn't reached.
    co_await Note("escaped", true);
    co_await Note("never", false);
}

using Routines = test::WorldTest;

TEST_F(Routines, NestWithoutLosingAFrameAndPassExceptionsUp) {
    StartRoutine(SceneObject::Create("host"), Nest());
    // Each inner routine waits one frame, and the outer one goes on in the frame in which it ends.
    // Two notes therefore take exactly two frames.
    StepFrames(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("first", "caught"));
    StepFrames(3);
    EXPECT_THAT(TakeJournal(), ElementsAre());
    EXPECT_EQ(Logged("escaped"), 1);
    EXPECT_FALSE(App().IsLoading());
}

TEST_F(Routines, UnwindWithTheirOwner) {
    SceneObject& host = SceneObject::Create("host");
    StartRoutine(host, Nest());
    // No frame has been stepped yet, so the routine must have run up to its first wait when it was
    // started.
    EXPECT_TRUE(App().IsLoading());
    DestroyImmediate(host);
    StepFrames(2);
    EXPECT_THAT(TakeJournal(), ElementsAre());
    EXPECT_FALSE(App().IsLoading());
}

TEST_F(Routines, TimersGoByGameTime) {
    const Ref<SceneObject> object = SceneObject::Create("doomed");
    Destroy(*object, 1);
    Time().timeScale = 0;
    // With a time scale of 0, these two seconds don't count towards the delay of one second, which
    // then runs out in the sixtieth frame.
    StepSeconds(2);
    Time().timeScale = 1;
    StepFrames(59);
    EXPECT_TRUE(object);
    StepFrames();
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace orvane
