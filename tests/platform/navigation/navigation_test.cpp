/*
 * Searches paths and walks agents over a navigation mesh baked from hilly ground with one long
 * block on it. The fixture adds both colliders before it bakes, since the mesh is made from them.
 * Expected heights come from the function that shaped the ground. The last test passes an object
 * from agent to physics and back.
 */
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/rigidbody.h"
#include "tests/support/terrain.h"
#include "tests/support/world_test.h"

namespace orvane::test {
namespace {

constexpr int kBuildings = 5;

float Hill(Vec2 point) {
    return 6 * std::sin(point.x / 30) + point.y / 10;
}

Vec3 OnHill(float x, float z) {
    return {x, Hill({x, z}), z};
}

/// Hills of several tiles, with a block from x = 60 to 90 and z = 20 to 130.
class Navigation : public WorldTest {
protected:
    Navigation() {
        AddMeshCollider(GridMesh({0, 0}, 150, 30, Hill));
        AddBox({75, 10, 75}, {30, 40, 110}, kBuildings);
        BakeNavMesh({.obstacleLayers = LayerMask::Of(kBuildings)});
    }

    static NavAgent& AddAgent(Vec3 position) {
        SceneObject& object = SceneObject::Create("Agent");
        object.SetPosition(position);
        auto& agent = object.AddComponent<NavAgent>();
        agent.speed = 14;
        agent.radius = 1.2f;
        return agent;
    }
};

TEST_F(Navigation, PathsGoRoundObstaclesAndNeverOntoThem) {
    const NavPath round = FindNavPath(OnHill(30, 75), OnHill(120, 75));
    EXPECT_TRUE(round.reachesGoal);
    // The straight way is 90 long. Round the corners at z = 20 it is 2 * sqrt(30² + 55²) + 30 =
    // 155.3 on the flat, and slopes and clearance add to that.
    EXPECT_GT(round.Length(), 155);
    EXPECT_LT(round.Length(), 185);
    EXPECT_FALSE(FindNavPath(OnHill(30, 75), OnHill(75, 75)).reachesGoal);
    EXPECT_FALSE(SampleNavMesh({75, 30, 75}, 3));
    EXPECT_TRUE(Near(SampleNavMesh(OnHill(30, 40), 2).value(), OnHill(30, 40), 1));

    ClearNavMesh();
    EXPECT_TRUE(FindNavPath(OnHill(30, 75), OnHill(120, 75)).corners.empty());
}

TEST_F(Navigation, AgentsFollowTheGroundAndStopDeadApartFromEachOther) {
    const Vec3 goal = OnHill(125, 75);
    const std::vector<NavAgent*> agents{&AddAgent(OnHill(30, 75)), &AddAgent(OnHill(26, 75))};
    for (NavAgent* agent : agents) agent->stoppingDistance = 10;
    for (int frame = 0; frame < 25 * 60; ++frame) {
        for (NavAgent* agent : agents) agent->SetDestination(goal);
        StepFrames();
        const Vec3 at = agents[0]->Object().Position();
        ASSERT_NEAR(at.y, Hill(XZ(at)), 0.05f);
        ASSERT_FALSE(at.x > 60 && at.x < 90 && at.z > 20 && at.z < 130);
    }
    for (const NavAgent* agent : agents) {
        const Vec3 at = agent->Object().Position();
        EXPECT_NEAR(glm::distance(XZ(at), XZ(goal)), 10, 0.2f);
        StepFrames();
        // Exact equality, because a standing agent must not creep or jitter.
        EXPECT_EQ(agent->Object().Position(), at);
    }
    // Both stop 10 from the same goal, yet not in one spot.
    EXPECT_GT(glm::distance(agents[0]->Object().Position(), agents[1]->Object().Position()), 2);
}

TEST_F(Navigation, AgentStopsAsNearAsItGetsToAGoalOnARoof) {
    NavAgent& agent = AddAgent(OnHill(20, 75));
    // The goal is on the block's top at y = 30. Its wall is at x = 60, so with a radius of 1.2 the
    // agent gets to about x = 58.8.
    agent.SetDestination({68, 30, 75});
    StepSeconds(15);
    EXPECT_TRUE(Near(agent.Object().Position(), OnHill(58, 75), 3));
    EXPECT_EQ(agent.Velocity(), Vec3(0));
}

TEST_F(Navigation, AgentLetsGoOfAThrownBodyAndCarriesOnFromWhereItLands) {
    NavAgent& agent = AddAgent(OnHill(10, 10));
    SceneObject& object = agent.Object();
    agent.SetDestination(OnHill(40, 10));
    StepSeconds(1);
    auto& body = object.AddComponent<Rigidbody>();
    object.SetPosition(OnHill(10, 50) + kUp * 4.0f);
    // A free fall of 0.8 s covers about 3.1 of the 4 units, so the body is still in the air.
    StepSeconds(0.8f);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_EQ(XZ(object.Position()), Vec2(10, 50));

    // Once kinematic, the object is the agent's to move again, and the destination set before the
    // throw still holds.
    body.SetKinematic(true);
    StepSeconds(10);
    EXPECT_TRUE(Near(object.Position(), OnHill(40, 10), 0.3f));
}

}  // namespace
}  // namespace orvane::test
