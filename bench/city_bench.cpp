/// The whole program, from its start to its end, generating a city: the sample scene, and places in the plain theme.
///
/// ORVANE_BENCH_PLACE may name a folder that holds tiles at the services' own paths and a place.json with "latitude",
/// "longitude" and "metres". Without it, the place is the sample city.
#include <cstdlib>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "platform/data/content_folders.h"
#include "platform/storage/files.h"
#include "tests/support/program.h"

namespace orvane {
namespace {

struct BenchPlace {
    std::string centre = "37.766372, -122.448120";
    int metres = 2400;
    nlohmann::json source = {{"extends", "sample/DataSource"}};
};

BenchPlace ChosenPlace() {
    const char* folder = std::getenv("ORVANE_BENCH_PLACE");
    if (!folder) return {};
    const std::filesystem::path path = std::filesystem::absolute(folder);
    const auto place = nlohmann::json::parse(ReadFile(path / "place.json").value_or(""));
    const std::string address = "file://" + path.string();
    return {.centre = place.at("latitude").dump() + ", " + place.at("longitude").dump(),
            .metres = place.at("metres"),
            .source = {{"mapService", "MAPBOX_STREETS_V7_ALL"},
                       {"baseAddresses", {{"MAPBOX_STREETS_V7_ALL", address}, {"MAPZEN_TERRARIUM", address}}}}};
}

/// The argument is the share of the place's width, in per cent. "tiles" should not fall as it grows.
void GenerateCity(benchmark::State& state, bool onHills) {
    BenchPlace place = ChosenPlace();
    place.source["useTerrainHeightServer"] = onHills;
    const test::TempFolder folder;
    const std::vector<std::string> arguments{
        "view",          "--headless",
        "--place",       place.centre,
        "--metres",      std::to_string(place.metres * state.range(0) / 100),
        "--data-source", folder.Write("source.json", place.source.dump()),
        "--theme",       FindContentFile("SystemDefaultTheme/DefaultTheme", ".json").value_or(""),
        "--data-dir",    folder.Path() / "data"};
    folder.Write("count.txt", "dump scene.json\n");

    // The first run fills the cache, and counts the tiles.
    std::vector<std::string> counting = arguments;
    counting.insert(counting.end(), {"--script", "count.txt"});
    if (const test::ProgramRun run = test::RunOrvane(counting, folder.Path()); run.status != 0)
        return state.SkipWithError(run.log.c_str());
    const auto tiles = static_cast<double>(test::Dump(folder.Path() / "scene.json").With("OrvaneRenderedTile").size());

    for ([[maybe_unused]] auto iteration : state) {
        const test::ProgramRun run = test::RunOrvane(arguments, folder.Path());
        if (run.status != 0) return state.SkipWithError(run.log.c_str());
        state.SetIterationTime(run.seconds);
        state.counters["peak_MiB"] = run.peakMebibytes;
    }
    state.counters["tiles"] = benchmark::Counter(tiles, benchmark::Counter::kIsIterationInvariantRate);
}

/// Hills, decoration and traffic, up to and including the first picture.
void ShowSampleScene(benchmark::State& state) {
    const test::TempFolder folder;
    for ([[maybe_unused]] auto iteration : state) {
        const test::ProgramRun run = test::RunOrvane(
            {"view", "--headless", "--screenshot", "city.png", "--data-dir", folder.Path() / "data"}, folder.Path());
        if (run.status != 0) return state.SkipWithError(run.log.c_str());
        state.SetIterationTime(run.seconds);
        state.counters["peak_MiB"] = run.peakMebibytes;
    }
}
BENCHMARK(ShowSampleScene)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void ByShareOfPlace(benchmark::internal::Benchmark* run) {
    run->ArgName("percent")->Arg(25)->Arg(50)->Arg(100)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(GenerateCity, flat, false)->Apply(ByShareOfPlace);
BENCHMARK_CAPTURE(GenerateCity, hills, true)->Apply(ByShareOfPlace);

}  // namespace
}  // namespace orvane
