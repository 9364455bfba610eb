/*
 * Checks the sample city in two ways: its seams on small made-up tiles, and its hills through the
 * engine's own loader. The seam tests put two source tiles side by side and place shapes around
 * their common border, as the source does when it cuts one shape into two overlapping pieces. The
 * hill test loads the finished height tiles and compares the ground at known places with their
 * real heights.
 */
#include <gmock/gmock.h>

#include "engine/core/orvane.h"
#include "engine/core/settings/data_source_interface.h"
#include "engine/mapdata/elevation/terrain_height_parser.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "platform/data/resources.h"
#include "tests/support/world_test.h"
#include "tools/sample_city/seams.h"

namespace orvane::sample_city {
namespace {

constexpr std::int64_t kBorder = kSourceSide;

Feature Building(std::int64_t west, std::int64_t north, std::int64_t east, std::int64_t south) {
    return {.type = mvt::POLYGON, .paths = {{{west, north}, {east, north}, {east, south}, {west, south}}}};
}

std::vector<SourceTile> Neighbours(const std::string& layer, std::vector<Feature> western,
                                   std::vector<Feature> eastern) {
    return {{Box::OfTile(0, 0, kSourceSide), {{layer, std::move(western)}}},
            {Box::OfTile(1, 0, kSourceSide), {{layer, std::move(eastern)}}}};
}

TEST(SampleCitySeams, BuildingsCutByABorderBecomeWholeAndTerracesStayApart) {
    // Crosses the border but ends within the 128 units that both tiles keep beyond it, so both
    // hold it whole and one copy must remain. The next one lies wholly in the eastern tile, and
    // the western copy has to be dropped.
    const Feature small = Building(kBorder - 50, 900, kBorder + 50, 1000);
    const Feature besideTheBorder = Building(kBorder + 20, 2000, kBorder + 100, 2100);
    const std::vector<Feature> buildings =
        WholeBuildings(Neighbours("building",
                                  {Building(kBorder - 300, 100, kBorder + 128, 200),
                                   Building(kBorder - 300, 200, kBorder + 128, 300), small, besideTheBorder},
                                  {Building(kBorder - 128, 100, kBorder + 500, 200),
                                   Building(kBorder - 128, 200, kBorder + 400, 300), small, besideTheBorder}));

    std::vector<double> areas;
    for (const Feature& building : buildings) {
        EXPECT_THAT(building.paths, testing::ElementsAre(testing::SizeIs(4)));
        areas.push_back(engine::SignedArea(building.paths.front()));
    }
    // The first building runs from 300 west of the border to 500 east of it and is 100 deep, which
    // makes 80000; the second makes 700 times 100. A merged terrace would show up as 150000.
    EXPECT_THAT(areas, testing::UnorderedElementsAre(80000, 70000, 10000, 8000));
}

TEST(SampleCitySeams, BothHalvesOfARoadCrossTheBorderAtOnePoint) {
    // The eastern half starts 4 units off, so it meets the border at a Y of about 503. That is
    // near enough to the western crossing at 500 to take over that point.
    std::vector<SourceTile> tiles =
        Neighbours("road", {{.type = mvt::LINESTRING, .paths = {{{kBorder - 900, 500}, {kBorder + 256, 500}}}}},
                   {{.type = mvt::LINESTRING, .paths = {{{kBorder - 256, 504}, {kBorder + 900, 500}}}}});
    JoinRoads(tiles);
    for (SourceTile& tile : tiles) EXPECT_EQ(tile.layers["road"][0].paths[0].at(1), (ClipPoint{kBorder, 500}));
}

using SampleCityTest = test::WorldTest;

TEST_F(SampleCityTest, ItsHillsAreWhereTheRealOnesAre) {
    using namespace engine;
    const auto project = Orvane::Instance().ProjectManager.ActiveProject = std::make_shared<OrvaneProject>();
    project->DataSource = LoadResource<OrvaneDataSourceInterface>("sample/DataSource")->Instantiate();
    project->Geofence = OrvaneGeoFence::NewWithPositionAndMeters(37.766372, -122.448120, 2000, 2000, 17);
    Orvane::Instance().dataSource = project->DataSource;
    TerrainHeightParser loader;
    // The heights have to be loaded before the fence is asked for them below. RunToEnd rethrows
    // what the loader throws.
    RunToEnd(loader.LoadMapTiles(*project, project->DataSource->terrainHeightService));

    const struct {
        const char* name;
        GeoLocationLatLng place;
        float meters;
    } landmarks[] = {{"Buena Vista", {37.7675, -122.4415}, 175},
                     {"Mount Sutro", {37.7583, -122.4572}, 277},
                     {"Haight and Ashbury", {37.7700, -122.4469}, 83}};
    for (const auto& [name, place, meters] : landmarks) {
        Vec3 point = project->Geofence->ConvertLatLngToXYZ(place, 0);
        project->GeofenceElevation->TryLoadElevationDataAtPoint(point);
        EXPECT_NEAR(point.y, meters, 12) << name;
    }
}

}  // namespace
}  // namespace orvane::sample_city
