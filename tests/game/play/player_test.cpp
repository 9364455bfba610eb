/*
 * Plays the robot, its car form and the dragon with keys and checks how they move, strike, carry
 * and change form. Play starts before each test at the origin of the arena, facing along positive
 * z, so positions can be read directly as distances covered. Keys are held or tapped while
 * simulated time runs, and results show in positions, hit points, visible widgets and animation
 * states. Cars that may be wrecked are held in a Ref, and some tests repeat for several frame
 * rates or kinds of car.
 */
#include "game/level/global_scripts.h"
#include "game/player/dragon.h"
#include "game/player/hand_pick_up.h"
#include "game/player/robot.h"
#include "game/player/robot_controls.h"
#include "game/player/robot_states.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "tests/support/arena_test.h"
#include "tests/support/terrain.h"

namespace orvane::game {
namespace {

using test::Near;

constexpr std::string_view kTrafficCar = "kits/traffic_car";

class PlayerTest : public test::ArenaTest {
protected:
    void SetUp() override { Play(); }

    static Vec3 Where(std::string_view name) { return Named(name).Position(); }

    /// How far from the origin an object gets before it is destroyed or lies still.
    float Reach(const Ref<SceneObject>& object) {
        float reach = 0;
        // Steps at the end of each round, so the object is checked again before its position is
        // read, as it may have been destroyed meanwhile. It stops after 300 frames at the latest.
        // The greatest distance is kept, so rolling back does not shorten the result.
        for (int frame = 0; frame < 300 && object && object->ActiveSelf(); ++frame, StepFrames())
            reach = std::max(reach, glm::length(object->Position()));
        return reach;
    }
};

TEST_F(PlayerTest, RunsWhereTheStickPointsAndSprintsWhereTheCameraLooks) {
    Hold("D", 2);
    StepSeconds(0.5f);
    const Vec3 ran = Where("Robot");
    EXPECT_GT(ran.x, 15);
    EXPECT_LT(std::abs(ran.z), 4);

    // The stick points backwards while the sprint goes forwards. In the same two seconds the
    // sprint has to cover more ground along z than the run did along x.
    SetKey("S", true);
    Hold("Left Shift", 2);
    EXPECT_GT(Where("Robot").z - ran.z, ran.x);
}

TEST_F(PlayerTest, StandsStillOnASlope) {
    // A tilted plane that rises 0.3 for each unit along z and is 10 high at z 0, where the robot
    // is set down just above it.
    test::AddMeshCollider(test::GridMesh({80, -20}, 40, 2, [](Vec2 point) { return 10 + point.y * 0.3f; }));
    Named("Robot").SetPosition({100, 10.2f, 0});
    StepSeconds(1);
    // Taken after a second, so that the short drop onto the slope does not count as sliding.
    const Vec3 settled = Where("Robot");
    StepSeconds(3);
    EXPECT_TRUE(Near(Where("Robot"), settled, 0.05f));
}

TEST_F(PlayerTest, CanJumpOutOfTheGapBetweenTwoRoofs) {
    // The boxes reach from 89.2 to 99.2 and from 100.8 to 110.8, which leaves a gap of 1.6 between
    // roofs at a height of 10. The robot comes to rest at their edges with nothing under its
    // middle, and still has to count as standing.
    for (const float east : {94.2f, 105.8f}) test::AddBox({east, 5, 0}, Vec3(10));
    Named("Robot").SetPosition({100, 11, 0});
    StepSeconds(1.5f);
    Press("Space", 1);
    EXPECT_GT(Where("Robot").y, 18);
}

TEST_F(PlayerTest, JumpsUnlessCrouchedAndStaysLowUnderARoof) {
    Press("Space", 1);
    EXPECT_GT(Where("Robot").y, 10);
    StepSeconds(2);
    EXPECT_LT(Where("Robot").y, 0.2f);

    Press("C");
    Press("Space", 0.5f);
    EXPECT_LT(Where("Robot").y, 0.2f);
    // The underside of the roof is at 4, too low to stand up under. The second press of C
    // therefore has no effect yet, and the robot rises by itself once the roof is gone.
    const Ref<SceneObject> roof = test::AddBox({0, 4.5f, 0}, {10, 1, 10}).Object();
    Press("C");
    EXPECT_TRUE(The<MyThirdPersonCharacter>("Robot").m_Crouching);
    DestroyImmediate(*roof);
    StepSeconds(0.1f);
    EXPECT_FALSE(The<MyThirdPersonCharacter>("Robot").m_Crouching);
}

/// The parameter is the frame rate: far below, at, and far above that of the physics steps.
class PressTest : public PlayerTest, public testing::WithParamInterface<int> {
protected:
    /// Taps a key within one frame, runs for so many seconds, and counts how often a condition comes true.
    static int CountAfterTap(const std::string& key, float seconds, const std::function<bool()>& condition) {
        // The key is down and up again before any frame runs, so the press itself has to be
        // remembered until a physics step can act on it, even when several frames pass between
        // steps.
        SetKey(key, true);
        SetKey(key, false);
        int count = 0;
        // Read before the first frame, so a condition that already holds is not counted as coming
        // true.
        bool held = condition();
        for (int frame = 0; frame < seconds * GetParam(); ++frame) {
            App().Step(1.0f / GetParam());
            const bool heldBefore = std::exchange(held, condition());
            // Counts changes from false to true and not the frames in which the condition holds.
            count += held && !heldBefore;
        }
        return count;
    }
};

TEST_P(PressTest, EachPressActsOnce) {
    const auto isCrouching = [] { return The<MyThirdPersonCharacter>("Robot").m_Crouching; };
    // Each press switches crouching over. One that was lost or acted on twice would leave the
    // wrong state.
    for (const bool crouches : {true, false, true, false}) {
        CountAfterTap("C", 0.31f, isCrouching);
        EXPECT_EQ(isCrouching(), crouches);
    }
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(CountAfterTap("F", 1.91f, [] { return The<Animator>("Robot").IsPlaying("KB_p_MidKickFront_R"); }), 1);
    // The count is of no use for a punch, so the log tells how often it happened.
    CountAfterTap("E", 2.5f, isCrouching);
    EXPECT_EQ(Logged("punched"), 1);

    Press("G", 2.5f);
    const auto isFlying = [] { return The<DragonController>("Dragon").inAir; };
    EXPECT_EQ(CountAfterTap("Space", 1.6f, isFlying), 1);
    // In the air the same key lands the dragon, and the next press takes it up again.
    for (const bool flies : {false, true}) {
        CountAfterTap("Space", 0.31f, isFlying);
        EXPECT_EQ(isFlying(), flies);
    }
}

// At 12 several physics steps fall into one frame, and at 240 several frames pass without one.
INSTANTIATE_TEST_SUITE_P(FrameRates, PressTest, testing::Values(12, 50, 240));

class CarHandlingTest : public PlayerTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(CarHandlingTest, AKickSendsOneCarSomeTensOfMetres) {
    const Ref<SceneObject> car = Place(GetParam(), {-1.2f, 0, 5});
    // A second car stands on the other side, slightly farther from the middle, and has to come
    // away unharmed.
    const SceneObject& other = Place(GetParam(), {1.6f, 0, 5});
    Press("F", 0.4f);
    EXPECT_EQ(Health(*car), 50);
    EXPECT_EQ(Health(other), 100);
    const float reach = Reach(car);
    EXPECT_GT(reach, 25);
    EXPECT_LT(reach, 90);
}

TEST_P(CarHandlingTest, ACarInReachIsLiftedCarriedAndThrownToItsEnd) {
    // The button is offered only while a car is near, and there is none yet.
    EXPECT_FALSE(Shows("CarPickBtn"));
    Place(GetParam(), {0, 0, 6});
    StepSeconds(0.1f);
    Press("Q", 1.2f);
    // Held in a Ref because the throw may destroy the car. Grip names what was really picked up.
    const Ref<SceneObject> car = The<HandPickUp>("Grip").Car;
    ASSERT_TRUE(car);
    EXPECT_FALSE(Shows("KickBtn") || Shows("TransformBtn") || Shows("Gunbtn"));
    Hold("W", 1);
    // Held overhead and carried along: well above the ground, and within 4 of the robot when
    // height is left out.
    EXPECT_GT(car->Position().y, 5);
    EXPECT_LT(glm::distance(XZ(car->Position()), XZ(Where("Robot"))), 4);

    // The same key throws the car that it lifted before.
    Press("Q", 0.3f);
    const float reach = Reach(car);
    EXPECT_GT(reach, 40);
    EXPECT_LT(reach, 110);
    // The thrown car counts as a kill, whichever kind of car it is.
    EXPECT_EQ(GlobalScripts::Instance().enemycount, 1);
    EXPECT_TRUE(Shows("KickBtn") && Shows("TransformBtn") && Shows("Gunbtn"));
}

INSTANTIATE_TEST_SUITE_P(Cars, CarHandlingTest, testing::Values("enemies/police_car", kTrafficCar));

TEST_F(PlayerTest, TheKickIsArmedUntilTheLegGoesBackOrTheRobotFalls) {
    const BoxCollider& kick = The<BoxCollider>("Kick");
    Animator& animator = The<Animator>("Robot");
    const auto isArmed = [&] { return kick.IsEnabled(); };
    const auto isKicking = [&] { return animator.CurrentState().IsName(robot_states::kKick); };

    // Lets no time pass, so the moment when the kick is armed can still be caught below.
    Press("F", 0);
    ASSERT_TRUE(StepUntil(isArmed, 1));
    EXPECT_TRUE(isKicking());
    ASSERT_TRUE(StepUntil([&] { return !isArmed(); }, 1));
    // The leg is disarmed at about 0.48 of the animation, while the kick is still playing. On its
    // way back it must not hit anything.
    EXPECT_TRUE(isKicking());
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.48f, 0.03f);
    ASSERT_TRUE(StepUntil([&] { return !isKicking(); }, 2));
    EXPECT_FALSE(isArmed());

    // A kick that ends early leaves no armed leg behind.
    Press("F", 0);
    ASSERT_TRUE(StepUntil(isArmed, 1));
    // Dying cuts the animation off before the point at which it would have disarmed the leg.
    Kill(Named("Robot"));
    StepFrames(2);
    EXPECT_FALSE(isKicking());
    EXPECT_FALSE(isArmed());
}

TEST_F(PlayerTest, AGrabAtNothingLeavesTheHandsFree) {
    // Called directly, since without a car near there is no button to press.
    The<MyThirdPersonCharacter>("Robot").PickTheCar();
    StepSeconds(1.5f);
    EXPECT_TRUE(Shows("KickBtn"));
    // A car that comes into reach after the failed grab must not be caught by it.
    Place("enemies/police_car", {3, 0, 0});
    StepSeconds(0.2f);
    EXPECT_FALSE(The<HandPickUp>("Grip").Car);
}

TEST_F(PlayerTest, EachAttackWrecksAPoliceCarAndSparesThePlayer) {
    // The key that chooses the attack, and how far ahead the car is put for it.
    const std::pair<std::string, float> attacks[] = {{"1", 9}, {"2", 25}, {"3", 25}, {"G", 18}};
    const int fullHealth = Health(Named("Robot"));
    for (const auto& [key, distance] : attacks) {
        Press(key, 2.5f);
        const Ref<SceneObject> car = Place("enemies/police_car", {0, 0, distance});
        // Kept down until the car is gone, so attacks that need several hits can finish.
        SetKey("E", true);
        EXPECT_TRUE(StepUntil([&] { return !car; }, 5)) << key;
        SetKey("E", false);
    }
    EXPECT_EQ(Health(Named("Robot")), fullHealth);
}

TEST_F(PlayerTest, HolstersBeforeItTransformsAndComesBackUpright) {
    Press("2");
    EXPECT_TRUE(Shows("MachineGun"));
    // The gun goes first: after 0.3 seconds the robot still stands there without it, and after 0.6
    // the change is under way.
    Press("T", 0.3f);
    EXPECT_TRUE(Shows("Robot"));
    EXPECT_FALSE(Shows("MachineGun"));
    StepSeconds(0.3f);
    EXPECT_TRUE(Shows("TransformingModel"));
    StepSeconds(2);
    Hold("W", 2);
    const Vec3 drove = Where("CarForm");
    EXPECT_GT(drove.z, 15);

    // Tips the car well over. The robot has to come out of it standing upright and at the same
    // place.
    Named("CarForm").SetRotation(Euler({20, 90, 70}));
    Press("T", 1.5f);
    ASSERT_TRUE(Shows("Robot"));
    EXPECT_TRUE(Near(Named("Robot").Up(), kUp));
    EXPECT_TRUE(Near(Where("Robot"), drove, 2));
}

TEST_F(PlayerTest, TheCarWrecksAPoliceCarThatItRams) {
    Press("T", 2.5f);
    const Ref<SceneObject> police = Place("enemies/police_car", {0, 0, 20});
    Hold("W", 4);
    EXPECT_FALSE(police);
    // The police car stood at 20, so the player has driven on through the wreck.
    EXPECT_GT(Where("CarForm").z, 35);
}

TEST_F(PlayerTest, TheDragonClimbsHoldsItsHeightAndLands) {
    Press("G", 2);
    Press("Space", 1.5f);
    const float tookOff = Where("Dragon").y;
    // Two seconds of climbing give about 12, so some 6 a second.
    Hold("R", 2);
    // Lets the climb come to an end before the height is measured, since the level flight below is
    // held to a hundredth.
    StepSeconds(0.1f);
    const float climbed = Where("Dragon").y;
    EXPECT_NEAR(climbed - tookOff, 12, 1);
    Hold("W", 2);
    EXPECT_NEAR(Where("Dragon").y, climbed, 0.01f);
    EXPECT_NEAR(Where("Dragon").z, 40, 4);

    // Goes down until the ground is reached, which ends the flight without a press of Space. That
    // key can then take the dragon up again.
    Hold("F", 4);
    EXPECT_FALSE(The<DragonController>("Dragon").inAir);
    Press("Space", 1);
    EXPECT_GT(Where("Dragon").y, 8);
}

}  // namespace
}  // namespace orvane::game
