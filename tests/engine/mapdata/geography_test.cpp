/*
 * Checks how places become world coordinates and come back: distances and parsed text first, then
 * fences, tile ranges, the British grid and models dropped on the ground. The fence tests build a
 * fence from a centre and a size in metres, widen it to whole tiles where tiles matter, and then
 * compare world points, tile IDs or lengths. In that world x runs east, z north and y up, and the
 * centre of a root fence is the origin. Expected edges are therefore half the size asked for, as
 * long as the fence has not been snapped.
 */
#include <gmock/gmock.h>

#include "engine/mapdata/geo/cartography.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "engine/mapdata/geo/national_grid.h"
#include "engine/mapdata/geo/overlay_manager.h"
#include "engine/mapdata/services/raster_tile.h"
#include "platform/world/scene_object.h"
#include "platform/world/scenes.h"
#include "tests/support/world_test.h"

namespace orvane::engine {
namespace {

using test::Near;
using GeoFenceTest = test::WorldTest;

TEST(Cartography, DistanceBetweenEqualPointsIsZero) {
    // NaN fails both EXPECT_EQ and EXPECT_LT, so the sweep also catches a latitude at which
    // rounding makes the result undefined.
    for (double lat = -80; lat < 80; lat += 0.37) {
        EXPECT_EQ(Cartography::CalcDistanceBetweenCoordinates(lat, 7, lat, 7, 'M'), 0);
        EXPECT_LT(Cartography::CalcDistanceBetweenCoordinates(lat, 7, lat, 7 + 1e-13, 'M'), 1);
    }
    // One degree along a meridian is 111.19 km on a sphere of radius 6371 km, and 60 nautical
    // miles.
    EXPECT_NEAR(Cartography::CalcDistanceBetweenCoordinates(10, 7, 11, 7, 'K'), 111.19, 0.005);
    EXPECT_NEAR(Cartography::CalcDistanceBetweenCoordinates(10, 7, 11, 7, 'N'), 60, 0.01);
}

TEST(GeoLocation, PositionsAreReadAsPeopleTypeThem) {
    for (const char* text : {"51.5, -0.12", "(51.5;-0.12)", "(51.5)(-0.12)", " +51.5   -0.12 "}) {
        const std::optional<Position2D> position = Position2D::NewFromLatLng(text);
        // A refused text falls back to a default position, so the test fails on the comparison and
        // never reads an empty optional.
        EXPECT_EQ(position.value_or(Position2D()).StringValue(), "51.5, -0.12") << text;
    }
    // A position needs exactly two finite numbers with nothing stuck to them; trailing letters, a
    // third number, nan and inf are each enough to refuse it.
    for (const char* text : {"", "51.5", "1, 2, 3", "51.5, west", "51.5x, 1", "nan, 1", "1, inf"})
        EXPECT_FALSE(Position2D::NewFromLatLng(text)) << text;
}

TEST(GeoLocation, WorldCoordinatesAreRoundedThenCut) {
    const GenericGeoLocation location{1.234567, -1e-9};
    // Rounding straight to four places would give 1.2346, so the last digit shows that the surplus
    // is cut off. The tiny negative value must not leave a minus sign in front of its zeros.
    EXPECT_EQ(location.ToStringAsSRSType(GenericGeoLocation::SrsType::MVT), "(1.2345, 0.0000)");
    EXPECT_EQ(GenericGeoLocation().GetHashCode(), 31487);
}

TEST_F(GeoFenceTest, RootFenceIsCentredOnTheOrigin) {
    // The north-south length comes before the east-west one: 600 gives z from 300 to -300, and
    // 1000 gives x from -500 to 500.
    const auto fence = OrvaneGeoFence::NewWithPositionAndMeters(-33.86, 151.2, 600, 1000, 17);
    EXPECT_TRUE(Near(fence->worldSpaceTopLeft, {-500, 0, 300}, 0.01f));
    EXPECT_TRUE(Near(fence->worldSpaceBottomRight, {500, 0, -300}, 0.01f));
    const Vec3 point(123, 9, -250);
    EXPECT_TRUE(Near(fence->ConvertLatLngToXYZ(fence->ConvertXYZToLatLng(point), 9), point, 0.01f));
    // Only x and z are pulled back to the edges; the height of 9 passes through unchanged.
    EXPECT_TRUE(Near(fence->ClampPointInBounds({900, 9, -900}), {500, 9, -300}, 0.01f));
}

TEST_F(GeoFenceTest, SnappingKeepsTheTilesAndChildrenShareTheWorld) {
    // The places cover both signs of latitude and longitude and a high latitude, where Mercator
    // stretches strongly. At 0, 0 the centre lies exactly on a corner shared by four tiles.
    for (const GeoLocationLatLng place :
         {GeoLocationLatLng{37.766372, -122.44812}, {-33.86, 151.2}, {78.2, 15.6}, {0, 0}}) {
        const auto asked = OrvaneGeoFence::NewWithPositionAndMeters(place.latitude, place.longitude, 900, 700, 17);
        const auto root = OrvaneGeoFence::SnapToTiles(*asked);
        const auto edges = [](const MercatorTileRange& r) { return std::array{r.left, r.top, r.right, r.bottom}; };
        // Snapping moves the fence's edges onto tile borders, where a rounding error could pull in
        // another row or column. The range must stay the one that was asked for.
        EXPECT_EQ(edges(*root->tileRange), edges(*asked->tileRange));
        // Each zoom level halves the tiles, so going from 17 to 19 multiplies the count by 2 * 2 =
        // 4.
        EXPECT_EQ(root->GetMercatorRange(19)->tilesAcrossZ, 4 * root->tileRange->tilesAcrossZ);
        EXPECT_EQ(root->tileRange->zoomLevel, 17);

        const auto child = root->GetMercatorRange(14)->GetTileGeoFence(false, root, kWhite);
        // The comparison is exact, without a tolerance: a child fence has to use its root's origin
        // and scale, or features placed through the two would not line up.
        EXPECT_EQ(child->ConvertLatLngToXYZ(place, 0), root->ConvertLatLngToXYZ(place, 0));
        EXPECT_LE(child->worldSpaceBottomLeft.x, root->worldSpaceBottomLeft.x);
    }
}

TEST_F(GeoFenceTest, PointsFindTheirTiles) {
    const auto fence =
        OrvaneGeoFence::SnapToTiles(*OrvaneGeoFence::NewWithPositionAndMeters(37.766372, -122.44812, 400, 900, 17));
    MercatorTileRange& range = *fence->tileRange;
    const auto tiles = range.GetMapServerTiles<MapServerRasterTile>("OSM_RASTER_GENERAL");
    ASSERT_EQ(tiles.size(), 8U);
    EXPECT_EQ(tiles.front()->GetTileID(), "20952,50665");
    for (const auto& tile : tiles) {
        const TileCoordinates at = fence->GetTileCoordinatesFromXYZ(FromXZ(tile->worldSpaceRect.Center()));
        EXPECT_EQ(MakeTileID(at.x, at.y), tile->GetTileID());
        EXPECT_NEAR(at.zTileOffset, 0.5, 1e-4);
    }

    // The top right corner lies on the outer border of the last column. With limitToFence it
    // counts as part of tile 3,0 and not of a neighbour outside.
    const TileCoordinates corner = fence->GetTileCoordinatesFromXYZ(
        fence->worldSpaceTopRight, {.limitToFence = true, .relativeCoordinates = true});
    EXPECT_EQ(MakeTileID(corner.x, corner.y), "3,0");
    // x = -300 ends in the first of four columns and z = 1 just reaches the northern row. The
    // tiles are listed row by row from the north, so that column, read from south to north, is
    // tiles[4] and then tiles[0].
    const auto columns = fence->GetTileRangeBetweenPoints<MapServerTile>({-1e4, 0, -1e4}, {-300, 0, 1});
    EXPECT_THAT(columns, testing::ElementsAre(testing::ElementsAre(tiles[4].get(), tiles[0].get())));
    EXPECT_EQ(range.TryGetMapServerTile(4, 0), nullptr);
    EXPECT_EQ(range.GetMapServerTiles<MapServerTile>("OSM_RASTER_GENERAL", true).size(), 2U);
}

TEST_F(GeoFenceTest, AFenceThinnerThanItsInsetsStillHasATile) {
    // A fence of one metre around 0, 0 touches four tiles, yet the result is one tile wide and one
    // deep. At zoom 17 the equator is split into 131072 tiles of about 305 metres.
    const auto fence = OrvaneGeoFence::SnapToTiles(*OrvaneGeoFence::NewWithPositionAndMeters(0, 0, 1, 1, 17));
    EXPECT_NEAR(fence->worldSpaceLengthX, 305.4, 0.1);
    EXPECT_NEAR(fence->worldSpaceLengthZ, 305.4, 0.1);
}

TEST_F(GeoFenceTest, NationalGridAgreesWithTheOrdnanceSurvey) {
    // Caister water tower, the worked example of the Survey's guide to coordinate systems.
    const auto fence = OrvaneGeoFence::NewWithPositionAndMeters(52.658007833, 1.716073973, 600, 400, 17);
    const GenericGeoLocation tower{651409.8, 313177.45};
    EXPECT_TRUE(Near(fence->ConvertBNGToXYZ({&tower, 1}, 0).front(), {0, 0, 0}, 5));
    // The fence reaches 200 metres east and west and 300 north and south of the tower. If the two
    // sizes were swapped, the point 210 metres east would be inside.
    EXPECT_TRUE(fence->ContainsCoordinatesBNG(tower.x + 190, tower.y - 290));
    EXPECT_FALSE(fence->ContainsCoordinatesBNG(tower.x + 210, tower.y));
    EXPECT_FALSE(fence->ContainsCoordinatesBNG(tower.x, tower.y + 310));
}

TEST_F(GeoFenceTest, NationalGridFeaturesLieWhereTheirPlacesDo) {
    // Far east of the grid's central meridian it is turned by three degrees; in the west, by half of one.
    struct Area {
        double lat, lng, meters;
        float tolerance;
    };
    // Corners reveal a missing rotation that the centre would hide: three degrees over 2000 metres
    // shift a point by about 105 metres, and half a degree over 380 metres by about 3, both far
    // beyond the tolerance of their area.
    for (const Area area : {Area{52.658, 1.716, 4000, 1.5f}, Area{51.45535, -2.595, 760, 0.05f}}) {
        const auto fence = OrvaneGeoFence::SnapToTiles(
            *OrvaneGeoFence::NewWithPositionAndMeters(area.lat, area.lng, area.meters, area.meters, 17));
        const std::vector<GeoLocationLatLng> places = {{fence->latNorth, fence->lngWest},
                                                       {fence->latNorth, fence->lngEast},
                                                       {fence->latSouth, fence->lngEast},
                                                       {fence->latSouth, fence->lngWest},
                                                       {fence->latCenter, fence->lngCenter}};
        const std::vector<GenericGeoLocation> onGrid = ToNationalGrid(places);
        for (std::size_t i = 0; i < places.size(); ++i) {
            const Vec3 fromGrid = fence->ConvertBNGToXYZ({&onGrid[i], 1}, 0).front();
            const Vec3 fromPlace = fence->ConvertLatLngToXYZ(places[i].latitude, places[i].longitude, 0);
            EXPECT_TRUE(Near(fromGrid, fromPlace, area.tolerance)) << area.lng << " corner " << i;
        }
    }
}

TEST_F(GeoFenceTest, ModelsReplaceWhatIsOnTheirLayerAndStandOnTheRest) {
    BuildObject(
        R"({"name": "Ground", "layer": "OrvaneLanduse", "position": [0, 7, 0], "components": {"BoxCollider": {}}})");
    const Ref<SceneObject> house =
        BuildObject(R"({"layer": "OrvaneBuilding", "position": [0, 9, 0], "components": {"BoxCollider": {}}})");
    const SceneObject& landmark = BuildObject(R"({"layer": "OrvaneBuilding", "position": [50, 0, 0]})");
    // The copy falls from y = 99. The house shares its layer and is removed, so it does not stop
    // the fall at 9.5; the ground is on another layer and does, at 7 plus half of its unit box,
    // 7.5.
    const SceneObject& placed = OrvaneOverlayManager::DropInstanceDown(landmark, {0.2f, 99, 0}, {}, 50000);
    // Frames have to pass before the results are read, since the house must be gone by then and
    // its Ref must test false.
    StepFrames();
    EXPECT_TRUE(Near(placed.Position(), {0.2f, 7.5f, 0}, 0.01f));
    EXPECT_FALSE(house);
}

TEST_F(GeoFenceTest, OverlayManagerPlacesTheModelsThatExist) {
    EXPECT_EQ(OrvaneOverlayManager::Instance(), nullptr);
    BuildObject(R"({"components": {"OrvaneOverlayManager": {}}})");
    OrvaneOverlayManager& manager = *OrvaneOverlayManager::Instance();
    const auto fence = OrvaneGeoFence::NewWithPositionAndMeters(50, 4, 600, 400, 17);
    manager.positionedModels.push_back({.resourcePath = "no/such/model"});
    manager.PlaceModels(*fence);
    EXPECT_EQ(Logged("templates were not found"), 1);

    // The missing model stays in the list ahead of the bus, so this also shows that a template
    // that is not found does not stop the ones after it.
    manager.positionedModels.push_back({.resourcePath = "vehicles/bus", .coordinates = {fence->latNorth, 4}});
    manager.PlaceModels(*fence);
    EXPECT_TRUE(Near(FindObject(LoadTemplate("vehicles/bus").Name())->Position(), {0, 0, 300}, 0.01f));
}

}  // namespace
}  // namespace orvane::engine
