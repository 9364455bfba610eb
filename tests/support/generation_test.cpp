/*
 * Runs the engine against a data source whose base addresses all lead to the fixture's own
 * loopback server. AddEngine hands the shared settings to a new component, FinishRun steps frames
 * until its run has ended, and Generate does both. The engine's requests come back to Serve on the
 * server's thread, where `intercept` answers first and `tile` supplies the rest. A test therefore
 * fills both before the run, or changes them inside the server's BetweenRequests.
 */
#include "tests/support/generation_test.h"

#include "engine/mapdata/geo/cartography.h"
#include "platform/data/fields.h"

namespace orvane::test {

using namespace engine;

// The server is declared after `tile` and `intercept`, so it starts once they exist and has joined
// its threads before they are destroyed.
GenerationTest::GenerationTest()
    : dataSource(std::make_shared<OrvaneDataSourceInterface>()),
      theme(Orvane::GetSystemDefaultThemeObject()),
      server([this](const LoopbackServer::Request& request) { return Serve(request); }) {
    dataSource->mapService = MapVectorService::MAPBOX_STREETS_V7_ALL;
    dataSource->cacheIsEnabled = false;
    const auto serveAll = [this](const auto& services) {
        for (const auto& service : services) dataSource->baseAddresses.emplace(service.name, server.Address());
    };
    serveAll(kEnumMembers<MapVectorService>);
    serveAll(kEnumMembers<MapServiceRaster>);
    serveAll(kEnumMembers<TerrainHeightService>);
}

OrvaneInterface& GenerationTest::AddEngine() {
    auto& component = SceneObject::Create("Orvane").AddComponent<OrvaneInterface>();
    // The added half moves from the tile's edge to its middle, here column 20953.5 and row
    // 50667.5.
    component.LatLng = Position2D{Cartography::GetTileXLeftSideToLng(kColumn + 0.5, Orvane::kZoomLevel),
                                  Cartography::GetTileYBottomSideToLat(kRow + 0.5, Orvane::kZoomLevel)}
                           .StringValue();
    component.metersNorthToSouth = component.metersEastToWest = metres;
    component.dataSource = dataSource;
    component.TerrainTheme = theme;
    return component;
}

RunState GenerationTest::FinishRun() {
    // The new run starts in the next frame, so one step comes before HasEnded is asked.
    StepFrames();
    EXPECT_TRUE(StepUntil([] { return Orvane::Instance().HasEnded(); }, 120));
    return Orvane::Instance().State();
}

RunState GenerationTest::Generate() {
    AddEngine();
    return FinishRun();
}

LoopbackServer::Reply GenerationTest::Serve(const LoopbackServer::Request& request) const {
    if (intercept)
        if (std::optional<LoopbackServer::Reply> reply = intercept(request)) return *reply;

    // "/20953/50667.json" gives 20953 as the parent's name and 50667 as the stem. GeoJSON needs
    // both because it holds degrees, while a vector tile counts from its own corner.
    const std::filesystem::path path(request.path);
    LoopbackServer::Reply reply;
    if (path.extension() == ".mvt")
        reply.body = tile.VectorTile();
    else if (path.extension() == ".json")
        reply.body = tile.GeoJson(std::stoi(path.parent_path().filename()), std::stoi(path.stem()));
    else
        reply.status = 404;
    return reply;
}

}  // namespace orvane::test
