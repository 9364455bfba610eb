/*
 * Times the load of the level, and then the frames of a fight in it, with and without drawing.
 * Level builds an application with a fixed seed and steps it until the city is ready or has
 * failed; StartFight takes it on to a crowd of enemies. PlayFight does both before its timed loop,
 * while LevelLoad times the constructor itself.
 */
#include <benchmark/benchmark.h>

#include "app/components.h"
#include "app/level/city_level.h"
#include "game/combat/damage_manager.h"
#include "game/enemies/spawners.h"
#include "game/level/game_manager.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/display.h"
#include "platform/world/scenes.h"
#include "tests/support/world_test.h"

namespace orvane::test {
namespace {

constexpr std::size_t kEnemies = 20;
constexpr int kFramesPerSecond = 60;

/// The level, from the start of its load until it is ready.
class Level {
public:
    Level() {
        RedirectLog([](LogLevel, std::string_view) {});
        app::RegisterAllComponents();
        LoadSceneNow("PrewScene");
        const app::CityLevel& city = *FindComponents<app::CityLevel>().at(0);
        while (!city.IsReady() && !application_.HasFailed()) application_.Step();
    }
    ~Level() { RedirectLog({}); }

    /// Plays until the police, on foot and shooting or still on their way, are all round a player who cannot die.
    void StartFight() {
        // This second of frames and the 25 × 60 = 1,500 frames below run before the timed loop of
        // PlayFight.
        for (int frame = 0; frame < kFramesPerSecond; ++frame) application_.Step();
        FindComponents<game::GameManager>().at(0)->StartGame();
        FindObject("Robot")->RequireComponent<game::DamageManager>().hp = std::numeric_limits<int>::max();
        auto& police = *FindComponents<game::PoliceAISpawner>().at(0);
        police.SpawnDelay = 1;
        police.SpawnCount = kEnemies;
        for (int frame = 0; frame < 25 * kFramesPerSecond; ++frame) application_.Step();
    }

private:
    // Declared before the application, which is built with this folder's path. Members are
    // destroyed in reverse, so the folder also outlives the application.
    TempFolder folder_;
    Application application_{{.dataFolder = folder_.Path(), .seed = 1}};
};

void LevelLoad(benchmark::State& state) {
    // The optional keeps the level past the loop, so its destruction is not timed. With the single
    // iteration registered below, emplace has no earlier level to destroy either.
    std::optional<Level> level;
    for ([[maybe_unused]] auto _ : state) level.emplace();
}
BENCHMARK(LevelLoad)->Iterations(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void PlayFight(benchmark::State& state, bool draw) {
    Level level;
    level.StartFight();
    // Keeps whatever only the first drawing has to do out of the timed frames.
    if (draw) Service<Display>().Capture(Quality::Fast);
    for ([[maybe_unused]] auto _ : state) {
        App().Step();
        if (draw) benchmark::DoNotOptimize(Service<Display>().Capture(Quality::Fast));
    }
    // Counted after the last frame, so this is the number of agents present then and not the
    // number asked of the spawner.
    state.counters["enemies"] = static_cast<double>(FindComponents<NavAgent>().size());
    state.counters["traffic"] = static_cast<double>(FindObjectsWithTag("TrafficCar").size());
}
BENCHMARK_CAPTURE(PlayFight, Frame, false)->Iterations(1200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayFight, DrawnFrame, true)
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace orvane::test
