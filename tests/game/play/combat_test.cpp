/*
 * Plays out fights in the test arena: crashes, explosions and shots, the police with their cars,
 * the enemy robots, and the spawners that send them. Tests place their own targets or call a
 * spawner, step simulated time until something happens, and then compare hit points, the kill
 * count and positions. Much of what they watch is destroyed along the way, so it is held in a Ref,
 * which turns empty when its object goes.
 */
#include "game/combat/damage.h"
#include "game/combat/damage_manager.h"
#include "game/enemies/police_car.h"
#include "game/enemies/police_man.h"
#include "game/enemies/robot_ai.h"
#include "game/enemies/spawners.h"
#include "game/level/global_scripts.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/graphics.h"
#include "platform/world/scenes.h"
#include "tests/support/arena_test.h"

namespace orvane::game {
namespace {

// Play has already begun when a test body starts, with the robot as the player's form and the
// spawners there to be called or switched on.
class CombatTest : public test::ArenaTest {
protected:
    void SetUp() override { Play(); }

    static int Kills() { return GlobalScripts::Instance().enemycount; }
    static PoliceAISpawner& Police() { return The<PoliceAISpawner>("PoliceSpawner"); }

    /// Calls a car and waits until its man is on his way out.
    Ref<PoliceManAI> SummonPoliceMan() {
        Police().SpawnAI();
        // The man is listed while he is still climbing out, before he walks or shoots. If none
        // turns up within 15 seconds this fails, and at(0) then finds nothing to return.
        EXPECT_TRUE(StepUntil([] { return !Police().PoliceManAIs.empty(); }, 15));
        // Takes the first man in the list, so it suits a test that has summoned no other before.
        return Police().PoliceManAIs.at(0);
    }
};

TEST_F(CombatTest, ACrashBeyondAllMeasureIsFatal) {
    const SceneObject& dummy = AddDummy({20, 0.5f, 0});
    // At 3e38 per unit of speed, a fall of a few metres goes beyond the largest float, about
    // 3.4e38. The result still has to count as a fatal loss and not wrap round or vanish.
    BuildObject(R"({"position": [20, 5, 0],
                    "components": {"BoxCollider": {}, "Rigidbody": {}, "CrashDamage": {"damagePerSpeed": 3e38}}})");
    EXPECT_TRUE(StepUntil([&] { return Health(dummy) != 100; }, 3));
    EXPECT_LT(Health(dummy), 0);
}

TEST_F(CombatTest, ADeathCountsOnceAndOnlyThePlayerKeepsItsWounds) {
    SceneObject& dummy = AddDummy({20, 0, 0});
    // From 100 the hits leave 50, 0 and -50. Having no hit points left is not yet death, so the
    // third blow kills and the fourth changes nothing.
    for (int hit = 0; hit < 4; ++hit) dummy.RequireComponent<DamageManager>().ApplyDamage(50);
    EXPECT_EQ(Health(dummy), -50);
    EXPECT_EQ(Kills(), 1);

    DamageManager& robot = The<DamageManager>("Robot");
    robot.ApplyDamage(robot.HP * 3 / 5);
    // Both objects are switched off and then on again. That restores the dummy to 100, while the
    // robot keeps the two fifths that it had left.
    for (const bool active : {false, true})
        for (SceneObject* object : {&dummy, &robot.Object()}) object->SetActive(active);
    EXPECT_EQ(Health(dummy), 100);
    EXPECT_FLOAT_EQ(The<UiImage>("HealthBar").fillAmount, 0.4f);
    Kill(dummy);
    // The dummy has now died a second time, but it is still counted once.
    EXPECT_EQ(Kills(), 1);
}

TEST_F(CombatTest, AnExplosionSkipsWhatItIgnoresAndGoesOn) {
    const SceneObject& before = AddDummy({30, 5, 0});
    const SceneObject& spared = AddDummy({32, 5, 0}, "Friend");
    SceneObject& after = AddDummy({34, 5, 0});
    const SceneObject& beyond = AddDummy({45, 5, 0});
    const Rigidbody& pushed = after.AddComponent<Rigidbody>();
    // The blast is centred at x 32 with a radius of 6. The dummies at 30 and 34 are 2 away and
    // lose 30, and the one at 45 is 13 away and out of reach. The friend stands at the very centre
    // and must be passed over without ending the search for others.
    BuildObject(R"({"position": [32, 5, 0], "components": {"Damage": {
        "Explosive": true, "ExplosionRadius": 6, "Damage": 30, "IgnoreTag": ["Friend"], "HitedActive": false, "TimeActive": 0.1}}})");
    StepSeconds(0.3f);
    EXPECT_EQ(Health(before), 70);
    EXPECT_EQ(Health(spared), 100);
    EXPECT_EQ(Health(after), 70);
    EXPECT_EQ(Health(beyond), 100);
    // The dummy stands on the positive side of the centre, so a push away from the blast gives it
    // a positive speed along x.
    EXPECT_GT(pushed.Velocity().x, 1);
}

TEST_F(CombatTest, AProjectileThatTouchesTwoThingsActsOnce) {
    const SceneObject& left = AddDummy({29.4f, 1, 0});
    const SceneObject& right = AddDummy({30.6f, 1, 0});
    // Falls midway between the two dummies, 0.6 from the centre of either, so that it meets both
    // at about the same time.
    BuildObject(R"({"name": "Shot", "tag": "Shot", "position": [30, 3, 0],
                    "components": {"Rigidbody": {}, "SphereCollider": {}, "Damage": {"CanDestroy": true}}})");
    StepSeconds(1);
    EXPECT_FALSE(Shows("Shot"));
    // The sum is compared because either dummy may be the one that is hit: 20 are lost in all, not
    // 40.
    EXPECT_EQ(Health(left) + Health(right), 180);
}

TEST_F(CombatTest, APoliceCarStopsAndLetsOutAManWhoShootsUntilHeFalls) {
    const Ref<PoliceManAI> man = SummonPoliceMan();
    const SceneObject& car = *Police().LastSpawnedAI;
    EXPECT_LT(glm::length(car.Position()), 15);
    const int fullHealth = Health(Named("Robot"));
    // Catches the moment of climbing out: the door is open, the man does not act yet, and the car
    // has already lost the component that drives it.
    StepSeconds(0.7f);
    EXPECT_GT(Angle(Named("Door").LocalRotation(), Quat{}), 45);
    EXPECT_FALSE(man->IsEnabled());
    EXPECT_FALSE(car.GetComponent<PoliceCar>());

    ASSERT_TRUE(StepUntil([&] { return Health(Named("Robot")) < fullHealth; }, 8));
    // The door has closed again by the time his first shot has landed.
    EXPECT_LT(Angle(Named("Door").LocalRotation(), Quat{}), 1);
    EXPECT_EQ(FindObjectsWithTag("PoliceMan").size(), 1u);

    // The second blow lands too, since the first left exactly no hit points.
    Police().count = 1;
    Kill(man->Object());
    Kill(man->Object());
    const Vec3 fellAt = man->Object().Position();
    // Moves the player away, so a fallen man who still followed his target would leave his place.
    Hold("S", 2.5f);
    EXPECT_TRUE(test::Near(man->Object().Position(), fellAt));
    EXPECT_FALSE(man->shoot);
    StepSeconds(4);
    EXPECT_FALSE(man);
    // The count was set to 1 above, so two kills have taken off exactly one.
    EXPECT_EQ(Police().count, 0);
    EXPECT_TRUE(Police().PoliceManAIs.empty());
}

TEST_F(CombatTest, PoliceCarsQueueUpRatherThanParkInEachOther) {
    for (std::size_t men = 1; men <= 3; ++men) {
        Police().SpawnAI();
        // Waiting for the man means that the earlier cars already stand parked when the next one
        // comes.
        ASSERT_TRUE(StepUntil([&] { return Police().PoliceManAIs.size() == men; }, 15));
    }
    const std::vector<SceneObject*> cars = FindObjectsWithTag("PoliceCar");
    EXPECT_GT(glm::distance(cars[0]->Position(), cars[1]->Position()), 4.8f);
    EXPECT_GT(glm::distance(cars[1]->Position(), cars[2]->Position()), 4.8f);
}

TEST_F(CombatTest, APoliceManGoesRoundACarInHisWay) {
    // The car stands lengthwise, slantwise and crosswise, between the man at z 32 and the robot he
    // is after.
    for (const float heading : {0.0f, 40.0f, 90.0f}) {
        SceneObject& car = Place("enemies/police_car", {0, 0, 25});
        // Without its agent the car does not drive off and stays as turned below.
        Destroy(car.RequireComponent<NavAgent>());
        car.SetRotation(Euler({0, heading, 0}));
        SceneObject& man = Place("enemies/police_man", {0, 0, 32});
        // No spawner made this man, so he has to be told whom to go for.
        man.RequireComponent<PoliceManKickStart>().Target = Named("Robot");
        bool touched = false;
        const auto hasArrived = [&] {
            // Checked at every step and remembered, since a brush with the car would no longer
            // show on arrival.
            touched |= !OverlapSphere(man.Position() + kUp, 0.4f, LayerMask::Of(car.Layer())).empty();
            return man.Position().z < 15;
        };
        EXPECT_TRUE(StepUntil(hasArrived, 8)) << heading;
        EXPECT_FALSE(touched) << heading;
        // Removed at once, so that the next heading starts with a clear way.
        for (SceneObject* object : {&car, &man}) DestroyImmediate(*object);
    }
}

TEST_F(CombatTest, AnArrowHangsOverAnEnemyInViewAndPointsToOneOutOfIt) {
    SceneObject& man = Place("enemies/police_man", {0, 0, 30});
    const SceneObject& arrow = *man.FindInSubtree("Arrow");
    StepSeconds(0.1f);
    EXPECT_NEAR(PlaceWidget(arrow).value().center.x, 600, 40);
    EXPECT_EQ(PlaceWidget(arrow).value().rotation, 0);

    // Now to the right of the view and behind it, so the arrow moves to the right-hand side and
    // turns a quarter.
    man.SetPosition({60, 0, -15});
    StepSeconds(3);
    EXPECT_GT(PlaceWidget(arrow).value().center.x, 1000);
    // Compared as a difference of angles, so that -90 and 270 count as the same.
    EXPECT_NEAR(DeltaAngle(PlaceWidget(arrow).value().rotation, -90), 0, 5);
    Kill(man);
    StepFrames();
    EXPECT_FALSE(arrow.ActiveSelf());
}

TEST_F(CombatTest, APauseIsNoStop) {
    Police().SpawnAI();
    // The car has arrived but may still be rolling. A pause brings it to a standstill too, and
    // that must not be taken for having parked, which would let the man out.
    ASSERT_TRUE(StepUntil([] { return The<PoliceCar>("PoliceCar").ReachedOnce; }));
    Press("Escape", 0.5f);
    EXPECT_FALSE(Shows("PoliceMan"));
}

TEST_F(CombatTest, AChangeOfFormReachesTheLivingAndPassesOverTheDestroyed) {
    const Ref<PoliceManAI> climbingOut = SummonPoliceMan();
    for (int i = 0; i < 2; ++i) Police().SpawnAI();
    const Ref<PoliceCar> survivor = Police().PoliceCarAIs.back();
    // Destroys the last car but one and leaves its entry in the list, ahead of the survivor's.
    DestroyImmediate(Police().PoliceCarAIs.rbegin()[1]->Object());
    SceneObject& gone = Place("enemies/police_man", {9, 0, 0});
    // The man to be destroyed goes to the front, so a pass over the list that stopped at him would
    // not reach the one climbing out.
    Police().PoliceManAIs.insert(Police().PoliceManAIs.begin(), gone.GetComponent<PoliceManAI>());
    DestroyImmediate(gone);

    Press("G", 2);
    EXPECT_EQ(survivor->Target, &Named("Dragon"));
    EXPECT_EQ(climbingOut->Target, &Named("Dragon"));
    EXPECT_TRUE(StepUntil([&] { return climbingOut->shoot; }, 2));

    Police().SetEnabled(true);
    // The target is gone while the spawner runs on. The wait goes past a full SpawnDelay, so the
    // spawner has to cope without a target too.
    DestroyImmediate(Named("Dragon"));
    StepSeconds(Police().SpawnDelay + 1);
    EXPECT_FALSE(climbingOut->shoot);
    EXPECT_FALSE(App().HasFailed());
}

TEST_F(CombatTest, TheCountedSpawnerRestsAtItsLimitAndGoesOnBelowIt) {
    PoliceAISpawner& police = Police();
    police.SetEnabled(true);
    police.SpawnDelay = 0.1f;
    police.SpawnCount = 3;
    // No spawn point lies this near, so three attempts use up the limit without a car appearing.
    police.MaxDist = 40;
    StepSeconds(1);
    EXPECT_EQ(police.count, 3) << "attempts without a spawn point count too";
    EXPECT_FALSE(Shows("PoliceCar"));

    police.MaxDist = 100;
    // Leaves room for one more, and with the greater distance a spawn point is now in reach.
    --police.count;
    StepSeconds(1);
    EXPECT_EQ(FindObjectsWithTag("PoliceCar").size(), 1u);

    // The wreck has to give its place back to the spawner, or no other car would follow.
    Kill(*police.LastSpawnedAI);
    StepSeconds(1);
    EXPECT_EQ(FindObjectsWithTag("PoliceCar").size(), 1u) << "one that is wrecked on its way is replaced";
}

TEST_F(CombatTest, EnemyRobotsComeOneAtATimeAndUnfoldToShoot) {
    auto& spawner = The<TransformableAISpawner>("RobotSpawner");
    spawner.SetEnabled(true);
    spawner.SpawnDelay = 0.5f;
    ASSERT_TRUE(StepUntil([] { return Shows("EnemyRobot"); }, 1));
    Kill(Named("EnemyRobot"));
    StepSeconds(0.3f);
    EXPECT_FALSE(Shows("EnemyRobot")) << "as a car it is wrecked at once";

    const int fullHealth = Health(Named("Robot"));
    ASSERT_TRUE(StepUntil([&] { return Health(Named("Robot")) < fullHealth; }, 12));
    EXPECT_TRUE(Shows("Walker"));
    EXPECT_FALSE(Shows("Unfolding"));
    // At a delay of half a second many more could have come by now, but the next waits until the
    // last is gone.
    EXPECT_EQ(FindObjectsWithTag("RobotAI").size(), 1u);

    const Ref<SceneObject> walker = spawner.LastSpawnedAI;
    Kill(*walker);
    StepSeconds(12);
    // The fallen robot sinks through the ground first. It still has to exist here and be gone
    // about a second later.
    EXPECT_LT(walker->Position().y, -5);
    StepSeconds(1.1f);
    EXPECT_FALSE(walker);
    // The one wrecked as a car and the one shot as a walker.
    EXPECT_EQ(Kills(), 2);
}

}  // namespace
}  // namespace orvane::game
