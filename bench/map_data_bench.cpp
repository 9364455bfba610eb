/*
 * Times two jobs on map data: loading tiles that the cache already holds, and finding the ground's
 * height at a point. HundredTiles provides the application, the active project with its data
 * source, and the fence from which both benchmarks take their tiles. Each fills in its own data,
 * cached files or height images, before the timed loop starts.
 */
#include <benchmark/benchmark.h>

#include "engine/core/data_source/data_source.h"
#include "engine/core/orvane.h"
#include "engine/mapdata/download/cache_manager.h"
#include "engine/mapdata/elevation/elevation_raster_tile.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "platform/assets/image.h"
#include "tests/support/world_test.h"

namespace orvane::engine {
namespace {

/// An application whose active project covers 100 tiles.
struct HundredTiles {
    HundredTiles() {
        RedirectLog([](LogLevel, std::string_view) {});
        const auto project = Orvane::Instance().ProjectManager.ActiveProject = std::make_shared<OrvaneProject>();
        project->DataSource = Orvane::Instance().dataSource = std::make_shared<OrvaneDataSource>();
        // This names no web server, so a tile that the cache lacks is not fetched over the
        // network.
        project->DataSource->baseAddresses["MAPBOX_STREETS_V7_ALL"] = "file:nowhere";
    }
    ~HundredTiles() { RedirectLog({}); }

    // The order of these members matters: the application needs the folder's path, and the fence
    // is made last, when the application exists.
    test::TempFolder folder;
    Application application{{.dataFolder = folder.Path()}};
    std::shared_ptr<OrvaneGeoFence> fence =
        OrvaneGeoFence::NewWithPositionAndMeters(37.766372, -122.44812, 2400, 2400, 17);
};

void LoadHundredCachedTiles(benchmark::State& state) {
    const HundredTiles place;
    // Called in each iteration, so the time includes getting the tiles as well as loading them.
    const auto makeTiles = [&] {
        return place.fence->tileRange->GetMapServerTiles<MapServerTile>("MAPBOX_STREETS_V7_ALL");
    };
    // The files go under the relative path that each tile gives for itself.
    for (const auto& tile : makeTiles())
        OrvaneCacheManager::Instance().SaveAsBytes(std::string(10000, 'x'), tile->Cache_GetRelativePathName());
    for ([[maybe_unused]] const auto iteration : state)
        for (const auto& tile : makeTiles()) tile->StartLoading("key");
}
BENCHMARK(LoadHundredCachedTiles)->Unit(benchmark::kMillisecond);

void QueryHeight(benchmark::State& state) {
    const HundredTiles place;
    const auto heights = place.fence->GetMercatorRange(14)->GetTileGeoFence(false, place.fence, kWhite);
    // Each height tile is handed an image directly, which must happen before DecodeElevationTiles
    // is called.
    for (const auto& tile : heights->tileRange->GetTerrainHeightTiles(TerrainHeightService::MAPZEN_TERRARIUM))
        tile->mapServerTile().dataAsImage = std::make_shared<Image>(256, 256);
    heights->DecodeElevationTiles();
    unsigned step = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        ++step;
        // Walks a grid of 480 by 480 points, 5 apart, centred on the origin: 480 × 5 = 2,400, the
        // width of the place. Step 1 gives (-1195, -1200), step 480 gives (-1200, -1195), and
        // after 230,400 steps the walk repeats.
        Vec3 point = FromXZ(Vec2(step % 480, step / 480 % 480) * 5.0f - 1200.0f);
        heights->TryLoadElevationDataAtPoint(point);
        benchmark::DoNotOptimize(point);
    }
}
BENCHMARK(QueryHeight);

}  // namespace
}  // namespace orvane::engine
