#include <gmock/gmock.h>

#include "engine/core/data_source/data_source.h"
#include "engine/core/orvane.h"
#include "engine/foundation/geometry/polygon.h"
#include "engine/foundation/notification_manager.h"
#include "engine/mapdata/elevation/elevation_api_tile.h"
#include "engine/mapdata/elevation/elevation_raster_tile.h"
#include "engine/mapdata/elevation/terrain_height_parser.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "engine/mapdata/services/map_services.h"
#include "engine/scene/brushes/pixel_brush.h"
#include "platform/assets/image.h"
#include "platform/world/scene_object.h"
#include "tests/support/loopback_server.h"
#include "tests/support/world_test.h"

namespace orvane::engine {
namespace {

using test::LoopbackServer;
using Reply = LoopbackServer::Reply;

constexpr int kCells = 16;

Color32 Terrarium(int meters) {
    return {static_cast<std::uint8_t>(128 + meters / 256), static_cast<std::uint8_t>(meters % 256), 0};
}

/// The place lies where four elevation tiles meet, in the middle of the Mercator world.
class ElevationTest : public test::WorldTest, public Tracked {
protected:
    ElevationTest() {
        project->DataSource = Orvane::Instance().dataSource = std::make_shared<OrvaneDataSource>();
        project->DataSource->baseAddresses["MAPZEN_TERRARIUM"] = server.Address();
        project->Geofence = OrvaneGeoFence::SnapToTiles(*OrvaneGeoFence::NewWithPositionAndMeters(0, 0, 100, 100, 17));
        Orvane::Instance().ProjectManager.ActiveProject = project;
    }

    /// Rises 1 m a cell to the east and 10 m a cell to the north, across all four tiles.
    static Reply Slope(const std::string& path) {
        const int west = path.find("/14/8192/") == std::string::npos ? 0 : kCells;
        const int south = path.ends_with("/8191.png") ? kCells : 0;
        Image image(kCells, kCells);
        for (int y = 0; y < kCells; ++y)
            for (int x = 0; x < kCells; ++x) image.At(x, kCells - 1 - y) = Terrarium(west + x + 10 * (south + y));
        return {.body = EncodePng(image)};
    }

    void Load() { RunToEnd(loader.LoadMapTiles(*project, TerrainHeightService::MAPZEN_TERRARIUM)); }

    /// At a position in cells from the south-western corner of the four tiles.
    float HeightAt(float east, float north) const {
        const OrvaneGeoFence& fence = *project->GeofenceElevation;
        const Vec3 size = fence.worldSpaceTopRight - fence.worldSpaceBottomLeft;
        Vec3 point = fence.worldSpaceBottomLeft + size * Vec3(east, 0, north) / (2.0f * kCells);
        EXPECT_TRUE(fence.TryLoadElevationDataAtPoint(point));
        return point.y;
    }

    std::shared_ptr<OrvaneProject> project = std::make_shared<OrvaneProject>();
    TerrainHeightParser loader;
    LoopbackServer::Handler serve = [](const LoopbackServer::Request& request) { return Slope(request.path); };
    LoopbackServer server{[this](const LoopbackServer::Request& request) { return serve(request); }};
};

TEST_F(ElevationTest, BothEncodingsDecode) {
    const auto heightOf = [](OrvaneElevationRasterTile&& tile, Color32 pixel) {
        tile.dataAsImage = std::make_shared<Image>(4, 4, pixel);
        return tile.GetHeightDataAtOffset(0.5, 0.5, 0, 0).height;
    };
    EXPECT_EQ(heightOf(MapZenElevationRasterTile(), {128, 100, 128}), 100.5f);
    EXPECT_EQ(heightOf(MapZenElevationRasterTile(), {127, 255, 0}), -1);
    EXPECT_EQ(heightOf(MapBoxElevationRasterTile_G256(), {1, 134, 160}), 0);
    EXPECT_FLOAT_EQ(heightOf(MapBoxElevationRasterTile_G512(), {1, 135, 161}), 25.7f);
}

TEST_F(ElevationTest, SpikesInWholeBlocksGoWhenSmoothingIsOn) {
    MapZenElevationRasterTile tile;
    tile.dataAsImage = std::make_shared<Image>(4, 4, Terrarium(5));
    tile.dataAsImage->At(1, 1) = tile.dataAsImage->At(3, 3) = Terrarium(900);
    EXPECT_EQ((*tile.RefreshElevationMap())(1, 2), 5);
    EXPECT_EQ(tile.elevationMap(3, 0), 900);
    project->DataSource->applySmoothing = false;
    EXPECT_EQ((*tile.RefreshElevationMap())(1, 2), 900);
}

TEST_F(ElevationTest, ASlopeHasNoSeamAndGoesOnLevelBeyondTheFence) {
    Load();
    for (float east = 0.5f; east < 31.5f; east += 0.7f)
        for (float north = 0.5f; north < 31.5f; north += 0.7f)
            ASSERT_NEAR(HeightAt(east, north), east - 0.5f + 10 * (north - 0.5f), 0.01f) << east << ", " << north;
    EXPECT_FLOAT_EQ(HeightAt(-5, 40), 310);
    EXPECT_FLOAT_EQ(HeightAt(40, -5), 31);
    EXPECT_NEAR(HeightAt(40, 4), 31 + 35, 0.01f);
    EXPECT_NEAR(HeightAt(16, 40), 15.5f + 310, 0.01f);

    Vec3 point(0, 7, 0);
    EXPECT_FALSE(project->Geofence->TryLoadElevationDataAtPoint(point));
    EXPECT_EQ(point.y, 7);
}

TEST_F(ElevationTest, PaintedRoadsTakeTheBlurredHeightsAndAreAnnounced) {
    Load();
    int announced = 0;
    NotificationManager::Instance().HeightDataUpdatedE.Subscribe(*this, [&](const BoundedPolygon&) { ++announced; });
    const OrvaneGeoFence& fence = *project->GeofenceElevation;
    const std::vector<Vec2> road{{300, 500}, {600, 500}, {600, 900}};
    const float before = HeightAt(18.5f, 19.5f);
    const float farAway = HeightAt(28, 28);

    fence.DrawLinesInData(road, DataLayer::BLUR_MASK, PixelBrush(), 15, false);
    EXPECT_EQ(announced, 2);
    EXPECT_NEAR(HeightAt(18.5f, 19.5f), fence.tileRange->TryGetElevationRasterTile(1, 0)->blurredElevationMap(2, 3),
                0.01f);
    EXPECT_GT(HeightAt(18.5f, 19.5f), before + 10);
    EXPECT_EQ(HeightAt(28, 28), farAway);

    fence.DrawLinesInData(road, DataLayer::BLUR_MASK, PixelBrush(), 15, true);
    project->DataSource->applySmoothing = false;
    fence.DrawLinesInData(road, DataLayer::BLUR_MASK, PixelBrush(), 15, true);
    EXPECT_EQ(announced, 5);
}

TEST_F(ElevationTest, ATileGetsThreePassesEvenWhileTimeIsFrozen) {
    serve = [](const LoopbackServer::Request& request) {
        return request.path.ends_with("8191/8192.png") && request.earlier < 2 ? Reply{.body = "<html>"}
                                                                              : Slope(request.path);
    };
    Time().timeScale = 0;
    Load();
    EXPECT_EQ(Logged("Reapptempting to download elevation tiles as 1 out of"), 2);
    EXPECT_NEAR(HeightAt(2.5f, 1.5f), 12, 0.01f);
    EXPECT_FALSE(WWWRequestor::IsDataMissing());
    for (const auto& tile : loader.currTileRange->ElevationTiles()) EXPECT_TRUE(tile->IsRendered());
}

TEST_F(ElevationTest, ATileThatNeverLoadsIsFlatAndCostsOnlyItself) {
    serve = [](const LoopbackServer::Request& request) {
        if (!request.path.ends_with("8191/8192.png")) return Slope(request.path);
        // No picture, and then one that is too large for a tile.
        return Reply{.body = request.earlier == 0 ? "<html>" : EncodePng(Image(Image::kMaxSide, 1))};
    };
    Load();
    EXPECT_EQ(Logged("Failed to load elevation tile"), 3);
    EXPECT_EQ(HeightAt(5, 5), 0);
    EXPECT_NEAR(HeightAt(20.5f, 20.5f), 220, 0.01f);
    EXPECT_TRUE(WWWRequestor::IsDataMissing());
}

TEST_F(ElevationTest, AFatalAnswerEndsTheLoadWithoutFurtherPasses) {
    // The other tiles are still waiting when the 404 stops every request.
    serve = [](const LoopbackServer::Request& request) {
        return request.path.ends_with("8191/8192.png") ? Reply{.status = 404}
                                                       : Reply{.fault = LoopbackServer::Fault::Stall};
    };
    Load();
    EXPECT_EQ(Logged("Reapptempting to download elevation tiles"), 0);
    EXPECT_EQ(Logged("Failed to load elevation tile"), 4);
    // A tile whose request was stopped before it went out never reaches the server, so only the 404 is certain
    // to; none is asked for twice.
    const auto requests = server.Requests();
    EXPECT_GE(requests.size(), 1u);
    EXPECT_LE(requests.size(), 4u);
    for (const auto& request : requests) EXPECT_EQ(request.earlier, 0) << request.path;
    EXPECT_TRUE(WWWRequestor::IsDataMissing());
}

TEST_F(ElevationTest, HeightCubesStandOnTheSlope) {
    Load();
    const SceneObject& cubes = loader.currTileRange->TryGetElevationRasterTile(1, 0)->RenderAsElevationCubes(
        *project->GeofenceElevation, 1000);
    EXPECT_EQ(cubes.Name(), "ElevationCubes_8192_8191");
    EXPECT_EQ(cubes.ChildCount(), 9);
    EXPECT_TRUE(test::Near(cubes.FirstChild()->Position(), {0, 170.5f, 0}, 0.01f));
}

TEST_F(ElevationTest, TheQueryTileAsksForItsGridAndShowsTheAnswer) {
    serve = [](const LoopbackServer::Request&) {
        return Reply{.body =
                         R"({"shape": [{"lat": 0, "lon": 0}, {"lat": 0, "lon": 1}, 3], "height": [12.5, null, 1]})"};
    };
    OrvaneMapServices::RegisterMapServiceURL("QUERY",
                                             {.urlTemplate = server.Address() + "/height?json={0}&id={1}&key={2}"});
    MapZenElevationAPITile tile;
    tile.SetMapServiceName("QUERY");
    tile.yAbsolute = 3;
    tile.widthInDeg = 0.1;
    tile.samplesAcrossTile = 1;
    tile.StartLoading("unused");
    const LoadingScope loading;
    ASSERT_TRUE(StepUntil([&] { return tile.isLoaded; }));
    tile.StartLoading("unused");
    ASSERT_EQ(server.Requests().size(), 1U);
    EXPECT_EQ(server.Requests().front().target,
              "/height?json=%7B%22range%22%3Afalse%2C%22shape%22%3A%5B%7B%22lat%22%3A3%2C%22lon%22%3A0%7D%5D%7D"
              "&id=tile_0.000_3.000&key=");
    EXPECT_EQ(tile.ConstructLatLngPairs(10).size(), 100U);

    Ref<SceneObject> parent;
    tile.Render(*project->Geofence, parent);
    ASSERT_EQ(parent->ChildCount(), 1);
    EXPECT_TRUE(test::Near(parent->FirstChild()->Position(), {0, 12.5f, 0}, 0.01f));
}

}  // namespace
}  // namespace orvane::engine
