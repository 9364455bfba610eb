/// Road graphs, road meshes and traffic on a made-up town. Where a benchmark takes a size, its time should grow in
/// step with it.
#include <benchmark/benchmark.h>

#include "engine/core/data_source/data_source.h"
#include "engine/transport/mesh/road_mesh_generator.h"
#include "engine/transport/traffic/trans_sim_manager.h"
#include "platform/world/scenes.h"
#include "tests/support/road_test.h"

namespace orvane::engine {
namespace {

constexpr float kBlockMetres = 60;

// Makes the test fixture usable outside a test. The using lines open its helpers to the
// benchmarks, the constructor calls SetUp as a test runner would, and the empty TestBody is there
// because GoogleTest leaves it pure virtual.
class Town final : public RoadTest {
public:
    using RoadTest::AddTerrain;
    using RoadTest::EmptyGraph;
    using RoadTest::Graph;
    using RoadTest::Road;
    using RoadTest::RunTransportPass;
    using RoadTest::Tile;

    Town() { SetUp(); }

    /// Crooked streets that cross major roads, all in one tile's graph.
    static void LayStreets(int blocks) {
        // Centres the grid on the origin and shifts each corner by up to 6 in x and 9 in z, which
        // makes the streets crooked. With 16 blocks, corner (1, 2) is (-420, -360) + (6, 3) =
        // (-414, -357).
        const auto corner = [&](int x, int z) {
            return (Vec2(x, z) - static_cast<float>(blocks) / 2) * kBlockMetres + Vec2(z % 3, x % 4) * 3.0f;
        };
        // There is one street more than blocks each way: 16 blocks give 17 northward and 17
        // eastward. Both kinds take their points from the same function, so they cross at exactly
        // equal points.
        for (int i = 0; i <= blocks; ++i) {
            std::vector<Vec2> northward;
            std::vector<Vec2> eastward;
            for (int j = 0; j <= blocks; ++j) {
                northward.push_back(corner(i, j));
                eastward.push_back(corner(j, i));
            }
            Road(northward, i % 2 == 0 ? "major_road" : "minor_road");
            Road(eastward);
        }
    }

private:
    void TestBody() override {}
};

// Fits the time against the arcs in the graph and not against the benchmark's argument, since the
// streets of a town grow with the square of its width. The graph must be complete when this is
// called.
void CountArcs(benchmark::State& state) {
    state.SetComplexityN(std::ssize(Town::Graph().Arcs()));
    state.counters["arcs"] = static_cast<double>(Town::Graph().Arcs().size());
}

void BuildRoadGraph(benchmark::State& state) {
    const Town town;
    for ([[maybe_unused]] auto iteration : state) {
        // Without this, each iteration would add its streets to those of the one before. The
        // emptying is timed too.
        Town::EmptyGraph();
        Town::LayStreets(static_cast<int>(state.range(0)));
    }
    CountArcs(state);
}
BENCHMARK(BuildRoadGraph)->RangeMultiplier(2)->Range(16, 128)->Complexity()->Unit(benchmark::kMillisecond);

void WalkViaduct(benchmark::State& state) {
    const Town town;
    // A short road leads up to the origin, where the first of the bridges begins. Each bridge
    // starts where the last one ended, 1,000 further along x.
    Town::Road({{-10, 0}, {0, 0}});
    for (int km = 0; km < state.range(0); ++km)
        Town::Road({{km * 1000, 0}, {km * 1000 + 1000, 0}}, "minor_road", Structure::Bridge);
    const GroundSurface ground;
    for ([[maybe_unused]] auto iteration : state) Town::Graph().SetYHeights(ground);
    CountArcs(state);
}
BENCHMARK(WalkViaduct)->RangeMultiplier(4)->Range(1, 64)->Complexity()->Unit(benchmark::kMillisecond);

/// On hills this includes copying the ground and pressing it.
void MeshRoads(benchmark::State& state, bool onHills) {
    const Town town;
    const int blocks = static_cast<int>(state.range(0));
    Town::LayStreets(blocks);
    // The ground's height varies between 8 and 10. It is laid once, before the timing.
    if (onHills)
        Town::AddTerrain({0, 0}, blocks * 13, [](Vec2 at) { return 9 + std::sin(at.x / 5) * std::cos(at.y / 7); });
    for ([[maybe_unused]] auto iteration : state) {
        // Each iteration starts with a new surface, which the generator works on; WriteBack has to
        // follow it, and is timed as well.
        GroundSurface ground;
        benchmark::DoNotOptimize(
            RoadMeshGenerator::GenerateMeshFromDirectedGraph(Town::Graph(), ground, {.adjustTerrainHeights = onHills}));
        ground.WriteBack();
    }
    CountArcs(state);
}

/// Once only, since the ground stays pressed.
void ByBlocks(benchmark::internal::Benchmark* run) {
    run->RangeMultiplier(2)->Range(8, 64)->Iterations(1)->Complexity()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(MeshRoads, flat, false)->Apply(ByBlocks);
BENCHMARK_CAPTURE(MeshRoads, hills, true)->Apply(ByBlocks);

/// A whole frame without drawing. The budget is 1 ms.
void FrameWith200Vehicles(benchmark::State& state, bool onHills) {
    Town town;
    Town::LayStreets(12);
    town.RunTransportPass();
    // Set after the transport pass, so only the steps from here on run with the changed setting.
    Orvane::Instance().dataSource->useTerrainHeightServer = onHills;
    auto& manager = Instantiate(LoadTemplate("traffic/traffic")).RequireComponent<TransSimManager>();
    // Reports the number that the call returns, so the figure need not match the one in the
    // benchmark's name.
    state.counters["vehicles"] = manager.PopulateGroundTransport(Town::Tile(), 1, 0);
    for ([[maybe_unused]] auto iteration : state) App().Step();
}
BENCHMARK_CAPTURE(FrameWith200Vehicles, flat, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameWith200Vehicles, hills, true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvane::engine
