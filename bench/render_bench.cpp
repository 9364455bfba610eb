/// Mesh renderers by the hundred thousand, and drawing the program's own scenes at 1280 by 720.
#include <benchmark/benchmark.h>

#include "app/components.h"
#include "app/frame_loop.h"
#include "platform/render/display.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world/scenes.h"
#include "tests/support/world_test.h"

namespace orvane {
namespace {

constexpr int kManyRenderers = 100'000;

// Needs a live application, as the cubes go into its scene. They stand in a row along x, one unit
// apart.
void MakeManyRenderers() {
    for (int i = 0; i < kManyRenderers; ++i) CreatePrimitive(PrimitiveType::Cube).SetLocalPosition(Vec3(i, 0, 0));
}

void MakeRenderers(benchmark::State& state) {
    std::optional<Application> application;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        // This also destroys the previous application with its 100,000 cubes. With the timing
        // paused, only the making of new ones counts.
        application.emplace();
        state.ResumeTiming();
        MakeManyRenderers();
    }
}
BENCHMARK(MakeRenderers)->Unit(benchmark::kMillisecond);

void FrameWithIdleRenderers(benchmark::State& state) {
    Application application;
    MakeManyRenderers();
    // Nothing here changes the cubes between steps, so this is the cost of merely having them.
    for ([[maybe_unused]] auto iteration : state) application.Step();
}
BENCHMARK(FrameWithIdleRenderers)->Unit(benchmark::kMicrosecond);

/// The scene runs on for a twentieth of a second between drawings, and that counts too.
void DrawFrames(benchmark::State& state, std::string_view scene) {
    const test::TempFolder folder;
    Application application({.dataFolder = folder.Path(), .seed = 1});
    RedirectLog([](LogLevel, std::string_view) {});
    app::RegisterAllComponents();
    LoadSceneNow(scene);
    app::FrameLoop loop;
    // A frame counts only when the application is not loading after it. Loading may thus take as
    // many frames as it needs, and 120 more follow.
    for (int frame = 0; frame < 120; frame += application.IsLoading() ? 0 : 1) loop.RunFrame();
    RedirectLog({});

    Display& display = Service<Display>();
    const double start = RealSeconds();
    // Timed by itself, since a first drawing may have set-up to do that later ones do not. It
    // stays out of the iterations.
    display.DrawFrame();
    state.counters["first_ms"] = (RealSeconds() - start) * 1000;
    for ([[maybe_unused]] auto iteration : state) {
        application.Step(1.0f / 20);
        display.DrawFrame();
    }
    // Counts one drawing for each iteration and divides by the real time: 60 iterations in 1.5
    // seconds give 40. The step between drawings is included.
    state.counters["fps"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["draw_calls"] = display.Stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(display.Stats().triangles);
}
BENCHMARK_CAPTURE(DrawFrames, orbit, "Viewer")->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawFrames, street, "PrewScene")->Iterations(120)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
