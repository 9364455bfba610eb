/*
 * Times rays, box casts, physics steps and the baking of a navigation mesh over a square of hills.
 * Each benchmark creates an application with a fixed seed, then lays the ground with AddHills, and
 * only then adds bodies or casts. The ground and RandomPlace take their heights from the same
 * function, so a random place lies at a chosen height above the hills.
 */
#include <benchmark/benchmark.h>

#include "platform/navigation/nav_mesh.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigidbody.h"
#include "platform/world/application.h"
#include "platform/world/random.h"
#include "tests/support/terrain.h"

namespace orvane::test {
namespace {

constexpr float kCitySize = 1200;
constexpr int kBuildingLayer = 5;

// Heights stay between 15 and 65. They depend on the position alone, so neighbouring patches agree
// along their shared edge.
float Hills(Vec2 point) {
    return 40 + 25 * std::sin(point.x / 130) * std::cos(point.y / 170);
}

Vec3 RandomPlace(float above) {
    const Vec2 point(RandomRange(0.0f, kCitySize), RandomRange(0.0f, kCitySize));
    return FromXZ(point, Hills(point) + above);
}

void AddHills(int patchesAcross, int cellsAcross) {
    // With 100 patches across, each is 12 wide and its 3 cells are 4 wide; with 6 across, each is
    // 200 wide and its 40 cells are 5 wide.
    const float size = kCitySize / static_cast<float>(patchesAcross);
    for (int z = 0; z < patchesAcross; ++z)
        for (int x = 0; x < patchesAcross; ++x) AddMeshCollider(GridMesh(Vec2(x, z) * size, size, cellsAcross, Hills));
}

/// Patches across, and cells across each: 10,000 small meshes, or 36 large ones.
void DownwardRay(benchmark::State& state) {
    const Application application({.seed = 1});
    AddHills(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // All 65,536 rays are made before the timing, and the index wraps round when they run out.
    std::vector<Ray> rays(1 << 16);
    for (Ray& ray : rays) ray = {RandomPlace(50000), kDown};
    std::size_t next = 0;
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(Raycast(rays[next++ % rays.size()]));
}
BENCHMARK(DownwardRay)->Args({100, 3})->Args({6, 40});

void DownwardBoxCast(benchmark::State& state) {
    const Application application({.seed = 1});
    AddHills(6, 40);
    // Unlike in DownwardRay, the random place is drawn inside the loop, so its cost counts.
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(BoxCast({RandomPlace(50000), Vec3(1)}, kDown));
}
BENCHMARK(DownwardBoxCast);

/// 200 cars moved by script and 10 bodies that never rest, among 10,000 still colliders.
void PhysicsStepWithTraffic(benchmark::State& state) {
    Application application({.seed = 1});
    AddHills(100, 3);
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 210; ++i) {
        bodies.push_back(&AddBox(RandomPlace(1), {2, 1.5f, 4.5f}, 1).Object().AddComponent<Rigidbody>());
        // The first 10 bodies stay dynamic and the other 200 are kinematic.
        bodies.back()->SetKinematic(i >= 10);
    }
    for ([[maybe_unused]] auto _ : state) {
        // Moving the bodies is part of the timed work. The spin is set again before each step,
        // which keeps the dynamic bodies from coming to rest.
        for (Rigidbody* body : bodies) {
            if (body->IsKinematic())
                body->Object().RotateAround(Vec3(kCitySize / 2), kUp, 0.02f);
            else
                body->SetAngularVelocity(kUp);
        }
        application.Step(Clock::kFixedStep);
    }
}
BENCHMARK(PhysicsStepWithTraffic)->Unit(benchmark::kMicrosecond);

void BakeHillyCity(benchmark::State& state) {
    const Application application({.seed = 1});
    AddHills(6, 40);
    for (int i = 0; i < 2000; ++i) AddBox(RandomPlace(5), {14, 20, 18}, kBuildingLayer);
    // The mask must name the layer that the boxes were given, or they would not count as
    // obstacles.
    for ([[maybe_unused]] auto _ : state) BakeNavMesh({.obstacleLayers = LayerMask::Of(kBuildingLayer)});
}
BENCHMARK(BakeHillyCity)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace orvane::test
