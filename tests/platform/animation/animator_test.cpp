/*
 * Checks animation from single curves up to whole controllers: layers, fades, triggers, blends,
 * events, root motion and hand placement. Most tests build a model from controller JSON, step time
 * and read the height of the joints A and B, so the expected numbers follow from clip values,
 * weights and elapsed seconds. A step poses the joints afresh, so what is set by hand on top of
 * the pose lasts until the next one.
 */
#include "platform/animation/animator.h"

#include <gmock/gmock.h>

#include "platform/animation/clip.h"
#include "platform/data/fields.h"
#include "platform/world/operations.h"
#include "platform/world/scenes.h"
#include "tests/support/world_test.h"

namespace orvane {
namespace {

using test::Near;

// Counts the calls of its operation "Ring", which animation events reach by name through
// ListOperations.
class Bell final : public Component {
public:
    void ListOperations(Operations& operations) override {
        operations("Ring", [this] { ++rings; });
    }

    int rings = 0;
};

class AnimatorTest : public test::WorldTest {
protected:
    /// A model with the joints A and B at its origin.
    static Animator& Animate(const std::string& controller) {
        // The controller is pasted in as raw JSON, so it must be one complete object. The three
        // braces after it close the Animator, the components and the model.
        return BuildObject(
                   R"({"children": [{"name": "A"}, {"name": "B"}], "components": {"Animator": {"controller": )" +
                   controller + "}}}")
            .RequireComponent<Animator>();
    }
    // The joint must exist and be active, since the result of FindObject is used without a check.
    static float Height(std::string_view joint) { return FindObject(joint)->LocalPosition().y; }
};

TEST_F(AnimatorTest, CurvesPassTheirKeysWithoutOvershootAndLoopsMirror) {
    const auto clip = ReadAsset<AnimationClip>(DataNode::FromText(R"({"loop": true, "alternate": true, "keys": {
        "0": {"LegL.move": [1, 0, 0], "LegR.move": 0}, "0.1": {"LegL.move": [1, 4, 0]}, "0.4": {"LegL.move": [1, 4, 0]}}})"));
    ASSERT_EQ(clip->tracks.size(), 2u);
    const Track& left = clip->tracks[0];
    const Track& right = clip->tracks[1];
    // 0.25 lies between two equal keys of height 4, where a curve that overshoots would rise above
    // 4.
    EXPECT_TRUE(Near(left.At(0.25f).move, {1, 4, 0}));
    // The right leg repeats the left one half a cycle later with x mirrored, so 0.75 here answers
    // to 0.25 on the left and 1 becomes -1.
    EXPECT_TRUE(Near(right.At(0.75f).move, {-1, 4, 0}));
    EXPECT_TRUE(Near(left.At(0.9999f).move, left.At(0).move, 0.01f));
}

TEST_F(AnimatorTest, TriggersServeEveryLayerOnceAndHigherLayersReplaceOnlyTheirJoints) {
    Animator& animator = Animate(R"({"parameters": {"Go": "trigger"}, "layers": [
        {"states": {"rest": {"transitions": [{"to": "up", "when": ["Go"], "fade": 0.5}]},
                    "up": {"clip": {"keys": {"0": {"A.move": 2, "B.move": 2}}}, "transitions": [{"to": "rest", "after": 1, "fade": 0}]}}},
        {"states": {"none": {"transitions": [{"to": "down", "when": ["Go"], "fade": 0}]},
                    "down": {"clip": {"keys": {"0": {"B.move": -1}}}}}}]})");
    animator.SetTrigger("Go");
    // 15 frames are 0.25 s, half of the 0.5 s fade, so A is halfway from 0 to 2. The lower layer
    // moves B as well, but the upper layer replaces it with -1. One SetTrigger has to start the
    // transitions of both layers.
    StepFrames(15);
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.25f, 1e-4f);
    EXPECT_NEAR(Height("A"), 1, 1e-3f);
    EXPECT_EQ(Height("B"), -1);

    StepSeconds(1);
    // After 1 s "up" returns to "rest" without a fade. It stays there only if the trigger was used
    // up; otherwise "rest" would leave for "up" again.
    EXPECT_EQ(animator.CurrentState().name, "rest");
    EXPECT_EQ(Height("A"), 0);

    // "down" has no transition out, so only the restart that comes with reactivation can bring the
    // second layer back to "none".
    animator.Object().SetActive(false);
    animator.Object().SetActive(true);
    StepFrames();
    EXPECT_EQ(animator.CurrentState(1).name, "none");
    EXPECT_EQ(Height("B"), 0);
}

TEST_F(AnimatorTest, BlendsPoseAndRootMotionAndCallsEventsEachCycle) {
    Animator& animator = Animate(R"({"parameters": {"Pace": 0.25}, "layers": [{"states": {"move": {
        "blend": ["Pace"], "events": [{"at": 0.5, "call": "Ring"}], "motions": [
            {"at": 0, "clip": {"loop": true, "keys": {}}},
            {"at": 1, "clip": {"loop": true, "velocity": [0, 0, 8], "keys": {"0": {"A.move": 4}}}},
            {"at": 2, "clip": {"loop": true, "keys": {"0": {"A.move": 100}}}}]}}}]})");
    const Bell& bell = animator.Object().AddComponent<Bell>();
    animator.Object().SetRotation(Euler({0, 90, 0}));
    // Pace 0.25 weighs the motions at 0 and 1 by 0.75 and 0.25 and leaves out the one at 2, whose
    // 100 would stand out. Height is 0.25 * 4 = 1 and speed 0.25 * 8 = 2, turned from z to x by
    // the yaw. The event at half of each 1 s cycle falls at 0.5, 1.5 and 2.5 s, hence three rings.
    StepSeconds(2.6f);
    EXPECT_NEAR(Height("A"), 1, 1e-4f);
    EXPECT_TRUE(Near(animator.RootVelocity(), {2, 0, 0}));
    EXPECT_EQ(bell.rings, 3);
}

TEST_F(AnimatorTest, PlaysStatesByName) {
    Animator& animator = Animate(
        R"({"layers": [{"states": {"none": {}, "rise": {"speed": -2, "clip": {"keys": {"0": {"A.move": 3}, "1": {"A.move": 0}}}}}}]})");
    EXPECT_FALSE(animator.Play("sink"));
    // The clip lasts 1 s and the speed is -2, so it takes 0.5 s and runs backwards. It is still
    // playing at 0.4 s, is over at 0.6 s and rests on its first key, height 3.
    EXPECT_EQ(animator.StateLength("rise"), 0.5f);
    ASSERT_TRUE(animator.Play("rise"));
    StepSeconds(0.4f);
    EXPECT_TRUE(animator.IsPlaying("rise"));
    StepSeconds(0.2f);
    EXPECT_FALSE(animator.IsPlaying("rise"));
    EXPECT_EQ(Height("A"), 3);
}

TEST_F(AnimatorTest, HandsReachAndTheHeadTurnsUntilTheNextStep) {
    Animator& animator = BuildObject(R"({"template": "characters/skeleton",
        "components": {"Animator": {"controller": {"layers": [{"states": {"none": {}}}]}}}})")
                             .RequireComponent<Animator>();
    const SceneObject& hand = *FindObject("HandL");
    const Vec3 hanging = hand.Position();
    const Vec3 shoulder = FindObject("ArmL")->Position();

    animator.PlaceHand(Hand::Left, {-0.1f, 1.4f, 0.4f});
    EXPECT_TRUE(Near(hand.Position(), {-0.1f, 1.4f, 0.4f}, 1e-3f));
    // The target is 9 units away and out of reach, so the arm stretches towards it. The hand ends
    // at the distance it has from the shoulder when hanging.
    animator.PlaceHand(Hand::Left, shoulder + kForward * 9.0f);
    EXPECT_TRUE(Near(hand.Position(), shoulder + kForward * glm::distance(shoulder, hanging), 0.01f));
    animator.LookAt({100, 1.7f, 100});
    EXPECT_NEAR(Heading(FindObject("Head")->Forward()), 45, 0.1f);

    // The state has no clip, so the next step puts hand and head back into the model's own pose.
    StepFrames();
    EXPECT_TRUE(Near(hand.Position(), hanging));
    EXPECT_TRUE(Near(FindObject("Head")->Forward(), kForward));
}

TEST_F(AnimatorTest, RefusesWrongControllers) {
    // Each entry is the body of the single state "only" and a part of the message it must cause.
    // "Pace > 1" is well formed but names an undeclared parameter, while "Pace >" already fails as
    // a comparison.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"transitions": [{"to": "nowhere"}]})", "no such state"},
        {R"({"transitions": [{"to": "only", "when": ["Pace > 1"]}]})", "no parameter \"Pace\""},
        {R"({"transitions": [{"to": "only", "when": ["Pace >"]}]})", "expected a comparison"},
        {R"({"clip": {"keys": {"1.5": {}}}})", "from 0 to 1"},
        {R"({"clip": {"length": 0, "keys": {}}})", "above 0"},
    };
    for (const auto& [state, complaint] : cases) {
        const std::string controller = R"({"layers": [{"states": {"only": )" + state + "}}]}";
        EXPECT_THAT([&] { Animate(controller); }, testing::ThrowsMessage<SettingsError>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace orvane
