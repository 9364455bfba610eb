/// The level in the sample city, played with a person's inputs. The scripts react with `until` and aim at nothing, so
/// that they outlast changes to the city.
#include <algorithm>

#include "platform/storage/files.h"
#include "tests/support/program.h"

namespace orvane {
namespace {

using test::Dump;
using test::Ended;

/// Runs in circles until a car is within reach.
const std::string kFindCar = R"(
    key W down
    key Right down
    until CarPickBtn
    key W up
    key Right up
)";

// Each test hands one script to the program and compares the dumps it wrote on the way. Free play
// starts from its own scene, while the first level is reached through the menu.
class PlayTest : public test::ProgramTest {
protected:
    test::ProgramRun PlayFreely(const std::string& script) const {
        return Play({"play", "--scene", "PrewScene"}, "until PlayButton\ntap PlayButton\n" + script);
    }
    test::ProgramRun PlayFirstLevel(const std::string& script) const {
        return Play({"play", "--scene", "ModeSelection"},
                    "tap ChallengeMode\nuntil Level0\ntap Level0\nuntil PlayButton\ntap PlayButton\n" + script);
    }
};

/// Active or not; null once it has been destroyed.
const Dump::Object* ById(const Dump& dump, int id) {
    const auto found = std::ranges::find(dump.objects, id, &Dump::Object::id);
    // The pointer leads into the dump and is good only as long as the dump lives.
    return found == dump.objects.end() ? nullptr : &*found;
}

float Moved(const Dump& before, const Dump& after, std::string_view name) {
    return glm::distance(before[name].position, after[name].position);
}

TEST_F(PlayTest, ThePoliceArriveAndShootAnIdlePlayerDownWhoThenRestarts) {
    // The player gets no input after the start. The waits follow one another, so the dumps show
    // the call, the arrival and the first shot in that order.
    const test::ProgramRun run = PlayFirstLevel(R"(
        until PoliceCar
        dump called.json
        until PoliceMan
        dump arrived.json
        until PoliceBullet
        dump shooting.json
        until failedPanel
        dump lost.json
        tap Restart
        until PlayButton
        dump again.json)");
    ASSERT_TRUE(Ended(run, 0));

    const Dump called = ReadDump("called.json");
    const Dump arrived = ReadDump("arrived.json");
    const Dump shooting = ReadDump("shooting.json");
    EXPECT_GT(Moved(called, arrived, "PoliceCar"), 10);
    EXPECT_LT(glm::distance(arrived["PoliceCar"].position, arrived["PoliceMan"].position), 3);
    // Exactly 0: the car has to stand still from the moment the policeman is out.
    EXPECT_EQ(Moved(arrived, shooting, "PoliceCar"), 0);

    const Dump lost = ReadDump("lost.json");
    EXPECT_EQ(lost.timeScale, 0);
    EXPECT_TRUE(lost.With("MyThirdPersonCharacter").empty());
    // Time was left, so it was the shooting that ended the level and not the clock.
    EXPECT_NE(lost["TimeLeft"].text, "00:00");

    const Dump again = ReadDump("again.json");
    // The restart must bring back one character and no police, with the count at 0.
    EXPECT_FALSE(again.Active("PoliceCar"));
    EXPECT_EQ(again.With("MyThirdPersonCharacter").size(), 1u);
    EXPECT_EQ(again["EnemyCounter"].text, "Total Enemy 0 / 8");
}

TEST_F(PlayTest, RocketsWinTheFirstLevelAndOpenTheNext) {
    // Holding E while turning right sends rockets all around without aiming. Right is let go after
    // the win, so the robot does not enter the next level turning.
    ASSERT_TRUE(Ended(PlayFirstLevel(R"(
        tap RocketsBtn
        key E down
        key Right down
        until successPanel
        key Right up
        dump won.json
        tap Next
        until PlayButton
        dump next.json)"),
                      0));

    const Dump won = ReadDump("won.json");
    const Dump next = ReadDump("next.json");
    EXPECT_EQ(won.timeScale, 0);
    // The first level counts to 8, so 12 shows that another level has been loaded.
    EXPECT_EQ(next["EnemyCounter"].text, "Total Enemy 0 / 12");
    EXPECT_GT(Moved(won, next, "Robot"), 30);
}

TEST_F(PlayTest, EachFormIsEnteredAndLeftAndAPauseStopsEverything) {
    // W stays down through the pause, so a car that does not move was stopped by the pause and not
    // by a lack of input. The script's wait still passes, as it does not follow the time scale.
    // The second `until DragonBtn` makes sure that the button is there when it is tapped.
    ASSERT_TRUE(Ended(PlayFreely(R"(
        tap CarBtn
        until CarForm
        dump car.json
        key W down
        wait 2.5
        tap PauseBtn
        until pausedPanel
        dump paused.json
        wait 1
        dump still.json
        tap Resume
        key W up
        tap CarToRobotBtn
        until DragonBtn
        wait 1.5
        until DragonBtn
        tap DragonBtn
        until Dragon
        wait 1
        dump dragon.json
        tap FlyBtn
        wait 2
        dump flying.json
        tap DragonToRobotBtn
        until Robot
        dump robot.json)"),
                      0));

    const Dump paused = ReadDump("paused.json");
    EXPECT_GT(Moved(ReadDump("car.json"), paused, "CarForm"), 5);
    EXPECT_EQ(Moved(paused, ReadDump("still.json"), "CarForm"), 0);
    const Dump flying = ReadDump("flying.json");
    // Two seconds of flight must gain more than 8 in height.
    EXPECT_GT(flying["Dragon"].position.y - ReadDump("dragon.json")["Dragon"].position.y, 8);
    EXPECT_FALSE(flying.Active("Robot") || flying.Active("CarForm"));
    EXPECT_FALSE(ReadDump("robot.json").Active("Dragon"));
}

TEST_F(PlayTest, ACarIsLiftedAndThrownAndAnotherKicked) {
    const test::ProgramRun run = PlayFreely(kFindCar + R"(
        key Q down
        wait 0.1
        key Q up
        until CarThrowBtn
        dump lifted.json
        tap CarThrowBtn
        wait 1.5
        dump thrown.json)" + kFindCar + R"(
        dump facing.json
        key F down
        wait 1.5
        dump kicked.json)");
    ASSERT_TRUE(Ended(run, 0));

    // A car that is gone has crashed into something on its way.
    const auto flew = [](const Dump::Object& car, const Dump& later) {
        // Compared by id, since several cars may share a name.
        const Dump::Object* same = ById(later, car.id);
        return !same || glm::distance(same->position, car.position) > 10;
    };
    const Dump lifted = ReadDump("lifted.json");
    // Kept in a variable because `held` points into it. The lifted car is the one whose parent is
    // the grip.
    const std::vector<Dump::Object> cars = lifted.With("CrashDamage");
    const auto held = std::ranges::find(cars, lifted["Grip"].id, &Dump::Object::parent);
    ASSERT_NE(held, cars.end());
    EXPECT_GT(held->position.y - lifted["Robot"].position.y, 5);
    EXPECT_TRUE(flew(*held, ReadDump("thrown.json")));

    const Dump facing = ReadDump("facing.json");
    const Dump kicked = ReadDump("kicked.json");
    EXPECT_TRUE(run.Logged("this is police caar damage") || run.Logged("bbbbbbbb"));
    // The script does not know which car stands before the robot. It is enough that one within 12
    // of it was thrown more than 10 away or is gone.
    EXPECT_TRUE(std::ranges::any_of(facing.With("CrashDamage"), [&](const Dump::Object& car) {
        return glm::distance(car.position, facing["Robot"].position) < 12 && flew(car, kicked);
    }));
}

TEST_F(PlayTest, TheSameSeedPlaysOutTheSameWay) {
    // Ends in `dump ` so that each run can add its own file name.
    const std::string fight = R"(
        tap RocketsBtn
        key E down
        key Right down
        key W down
        wait 40
        dump )";
    for (const std::string file : {"first.json", "second.json"}) ASSERT_TRUE(Ended(PlayFreely(fight + file), 0));
    // Not EXPECT_EQ, which would print both.
    EXPECT_TRUE(ReadFile(folder.Path() / "first.json").value() == ReadFile(folder.Path() / "second.json").value());
}

}  // namespace
}  // namespace orvane
