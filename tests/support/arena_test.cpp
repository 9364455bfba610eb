/*
 * Builds the level on a flat plain, brings it to its play button, and gives tests short ways to
 * find, place, hurt and steer things. Load prepares ground, navigation and level in that order and
 * activates the level last, and Play goes on from there by pressing a key. The key helpers only
 * post events, which take effect as frames are stepped.
 */
#include "tests/support/arena_test.h"

#include "game/combat/damage_manager.h"
#include "game/enemies/spawners.h"
#include "game/level/global_scripts.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/world/scenes.h"
#include "tests/support/terrain.h"

namespace orvane::test {
namespace {

constexpr float kPlainMetres = 600;
constexpr float kNavigableMetres = 150;
constexpr float kSpawnRingMetres = 55;

}  // namespace

void ArenaTest::Load(std::optional<int> level) {
    game::GlobalScripts& state = game::GlobalScripts::Instance();
    // Without a level, the mode selection is off and the index falls back to 0. Both are set
    // before the level is built, so its scripts find them in place.
    state.modeSelection = level.has_value();
    state.CurrLevelIndex = level.value_or(0);

    AddMeshCollider(GridMesh(Vec2(-kPlainMetres / 2), kPlainMetres, 8));
    BakeNavMesh({.area = Bounds::Around(Vec3(0), Vec3(kNavigableMetres)), .cellSize = 1.5f});
    // The level is built inactive so that its points can be moved and its spawners disabled before
    // activation starts any hooks.
    SceneObject& game = BuildObject(R"({"template": "level/game", "active": false})");
    float heading = 0;
    // The points stand on a ring 30 degrees apart, the first due north and the second at about
    // (27.5, 0, 47.6). The radius of 55 m keeps them within the navigable area.
    for (SceneObject* point : Named("SpawnPoints").Children())
        point->SetPosition(Euler({0, std::exchange(heading, heading + 30), 0}) * kForward * kSpawnRingMetres);
    float east = 0;
    // The start points form a row one metre apart, with the first at the origin.
    for (SceneObject* point : Named("StartPoints").Children())
        point->SetPosition({std::exchange(east, east + 1), 0, 0});
    for (auto* spawner : game.GetComponentsInChildren<game::EnemySpawner>(Inactive::Include))
        spawner->SetEnabled(false);
    game.SetActive(true);
    ASSERT_TRUE(StepUntil([] { return Shows("PlayButton"); }, 2));
}

void ArenaTest::Play(std::optional<int> level) {
    Load(level);
    Press("Return");
    ASSERT_TRUE(Shows("PauseBtn"));
}

SceneObject& ArenaTest::Named(std::string_view name) {
    // Searches root by root and returns the first match, so a name used twice gives the object in
    // the earlier root.
    for (SceneObject* root : RootObjects())
        if (SceneObject* found = root->FindInSubtree(name)) return *found;
    throw std::runtime_error("no object is named " + std::string(name));
}

SceneObject& ArenaTest::Place(std::string_view path, Vec3 position) {
    return Instantiate(LoadTemplate(path), position, Quat{});
}

SceneObject& ArenaTest::AddDummy(Vec3 position, std::string_view tag) {
    SceneObject& dummy = AddBox(position, Vec3(1), LayerFromName("Enemy")).Object();
    dummy.SetTag(std::string(tag));
    dummy.AddComponent<game::DamageManager>();
    return dummy;
}

int ArenaTest::Health(const SceneObject& object) {
    return object.RequireComponent<game::DamageManager>().hp;
}

void ArenaTest::Kill(const SceneObject& object) {
    // Deals exactly the health that is left, so the death goes through the usual damage path.
    object.RequireComponent<game::DamageManager>().ApplyDamage(Health(object));
}

void ArenaTest::SetKey(std::string name, bool down) {
    Input().Post(KeyEvent{std::move(name), down});
}

void ArenaTest::Press(const std::string& key, float seconds) {
    // The key is held for a single frame. Its release is posted at the end of Hold and is
    // delivered by the steps that follow here.
    Hold(key, Application::kHeadlessFrame);
    StepSeconds(seconds);
}

void ArenaTest::Hold(const std::string& key, float seconds) {
    SetKey(key, true);
    StepSeconds(seconds);
    // Only posted: the key counts as down until the caller steps another frame.
    SetKey(key, false);
}

}  // namespace orvane::test
