// The scheduler, the GeoJSON parser with the feature model, and the raster loader.
#include "engine/mapdata/geo/geo_fence.h"
#include "engine/mapdata/parsers/image_overlay_parser.h"
#include "engine/mapdata/services/raster_tile.h"
#include "engine/scene/tiles/rendered_tile.h"
#include "platform/assets/image.h"
#include "tests/engine/mapdata/parsers/parser_fixture.h"

namespace orvane::engine {
namespace {

using namespace test;

using TileSchedulerTest = ParserTest;

// Eight tiles at three at a time make batches of 3, 3 and 2. The progress line is expected twice,
// so it is logged neither for each tile nor for each batch.
TEST_F(TileSchedulerTest, DownloadsInWholeBatchesAndSaysHowFarItIs) {
    source->tileDownloadThreads = 3;
    Load(8);
    for (const char* message :
         {"Loading 8 Mapbox Vector map tiles for  Coordinates: (", "3 of 8 Mapbox Vector map tiles downloaded ...",
          "0 of 8 Mapbox Vector", "Completing download of Mapbox Vector tiles..", "Mapbox Vector tiles downloaded.",
          "Mapbox Vector tiles processed.", "Parsing of tiles complete.."})
        EXPECT_EQ(Logged(message), 1) << message;
    EXPECT_EQ(Logged("map tiles downloaded ..."), 2);
    // No tile was given any content, yet each one still pushes one terrain feature.
    EXPECT_EQ(pushed->terrain.size(), 8);
}

// With two downloads at a time, tiles 0 and 1 form the first batch. Each case must end there, so
// tile 2 is the first one that may never be asked for.
TEST_F(TileSchedulerTest, StopsAtTheFirstFailureThatAllTilesWouldShare) {
    source->tileDownloadThreads = 2;
    const struct {
        LoopbackServer::Reply reply;
        const char* message;
    } cases[] = {
        {{.status = 401}, "The map server denied you access."},
        {{.status = 404}, "The mapserver was unable to provide the data for this area."},
        {{.fault = LoopbackServer::Fault::Stall}, "The request to the map server timed out."},
    };
    for (const auto& [reply, message] : cases) {
        // The load stops at the first failure, while the other request of its batch may still be answered.
        server.BetweenRequests([&] { otherReply = reply; });
        // Only the stalled case needs a short limit. It comes last, so the shorter limit cannot
        // turn the other two cases into time-outs.
        if (reply.fault == LoopbackServer::Fault::Stall) WWWRequestor::Shared().timeoutSeconds = 0.2;
        // A fatal failure ends all later requests too, so the abort left by the case before has to
        // be cleared first.
        WWWRequestor::Init();
        Load(6);
        EXPECT_EQ(Logged(message), 1) << message;
    }
    // The three loads share one log, so this covers all of them: none got as far as processing its
    // tiles.
    EXPECT_EQ(Logged("tiles processed."), 0);
    // The slashes make this match a whole path segment, the column of tile 2, and not digits
    // inside some other number.
    const std::string thirdTile = fmt::format("/{}/", kFirstColumn + 2);
    for (const auto& request : server.Requests())
        EXPECT_THAT(request.path, testing::Not(testing::HasSubstr(thirdTile)));
}

// Each option is false in two of the three runs, and false is what puts its step off. That is why
// the parsing and the rendering message are each expected twice, but the closing one three times.
TEST_F(TileSchedulerTest, ParsingAndRenderingCanBePutOffUntilAllTilesAreIn) {
    // Tile 1 cannot be parsed and adds nothing, so each run ends with 2 features from 3 tiles,
    // whichever step is put off.
    replies[1] = {.body = "not a tile"};
    for (const TileLoadOptions options : {TileLoadOptions{false, true}, {true, false}, {false, false}}) {
        Load(3, options);
        EXPECT_EQ(pushed->terrain.size(), 2);
    }
    EXPECT_EQ(Logged("Parsing all tiles after full download completion enforced.."), 2);
    EXPECT_EQ(Logged("Rendering all vector features..."), 2);
    EXPECT_EQ(Logged("Parsing of tiles complete.."), 3);
}

TEST_F(TileSchedulerTest, RasterTilesCoverTheAreaAtTheirOwnZoom) {
    // This has to be set before MakeProject(), which copies it into the theme.
    source->useOverlayImageServer = true;
    source->apiKeyImageOverlay = "key";
    // Overlay tiles are numbered at another zoom, so their columns have no entry in the replies,
    // and this one picture answers them all.
    otherReply = {.body = EncodePng(Image(4, 4))};
    OrvaneProject& project = MakeProject(2);
    RunToEnd(Orvane::Instance().imageOverlayParser->LoadMapData(project, {}));

    // The project is 2 vector tiles wide and 1 high. Finding 8 columns of 4 rows means 4 raster
    // tiles along each side of a vector tile, which is two zoom levels deeper.
    const auto columns = project.GeofenceImageOverlay->GetTileRangeBetweenPoints<MapServerRasterTile>(
        project.Geofence->worldSpaceBottomLeft, project.Geofence->worldSpaceTopRight);
    ASSERT_EQ(columns.size(), 8);
    ASSERT_EQ(columns[7].size(), 4);
    // Columns run west to east and rows south to north, so the last of both is the north-east
    // tile. Its outer corner must meet the corner of the fence, or the raster would not cover the
    // whole area.
    const MapServerRasterTile& northEast = *columns[7][3];
    EXPECT_TRUE(northEast.IsRendered() && northEast.dataAsImage);
    EXPECT_TRUE(Near(FromXZ(northEast.GetBounds().Max()), project.Geofence->worldSpaceTopRight, 0.01f));
    EXPECT_EQ(Logged("Image Overlay tiles processed."), 1);
}

// Runs each test once with binary vector tiles and once with GeoJSON. The service is set in the
// constructor, after the base class has chosen its default and before a test can call Serve().
class BothFormatsTest : public ParserTest, public testing::WithParamInterface<MapVectorService> {
protected:
    BothFormatsTest() { source->mapService = GetParam(); }
};

// The last argument names each run after its service, where the default would be a bare index.
INSTANTIATE_TEST_SUITE_P(, BothFormatsTest,
                         testing::Values(MapVectorService::MAPBOX_STREETS_V7_ALL, MapVectorService::MAPZEN_VECTOR_ALL),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

// Each layer gets the same shape twice, the second time with both rings turned round, so both
// windings reach the parser. Two layers of two polygons make the 4 features, and all must come out
// wound alike.
TEST_P(BothFormatsTest, OutlinesRunClockwiseAndHolesTheOtherWayWhateverTheSourceDoes) {
    const TileLine outline = Box(100, 100, 900, 900);
    const TileLine hole = Box(300, 300, 500, 500);
    TileBuilder tile;
    for (const char* layer : {"buildings", "water"})
        tile.Polygon(layer, {outline, Reversed(hole)}).Polygon(layer, {Reversed(outline), hole});
    Serve(0, tile);
    Load(1);

    std::vector<RecordingRenderer::Feature> features = pushed->Terrain("water");
    features.insert(features.end(), pushed->buildings.begin(), pushed->buildings.end());
    ASSERT_EQ(features.size(), 4);
    for (const auto& feature : features) {
        EXPECT_LT(WorldArea(feature->GetWorldPoints_Outline()), 0);
        ASSERT_EQ(feature->GetWorldPoints_Holes().size(), 1);
        EXPECT_GT(WorldArea(feature->GetWorldPoints_Holes()[0]), 0);
    }
}

// The border is the right edge of tile 0 and the left edge of tile 1, so measuring from it puts
// the same two boxes into both tiles. Four polygons arrive and two buildings must result.
TEST_P(BothFormatsTest, EachPolygonOfABuildingAcrossABorderIsBuiltOnce) {
    for (const int tile : {0, 1}) {
        const int border = tile == 0 ? kTileExtent : 0;
        // Both boxes wind the same way, so the second is a polygon of its own and not a hole. They
        // also share id 77, so dropping repeats by id alone would lose one of them.
        Serve(tile,
              TileBuilder().Polygon(
                  "buildings", {Box(border - 201, 103, border + 207, 309), Box(border - 99, 1001, border + 333, 1203)},
                  {}, 77));
    }
    // The count comes from objects really built, which the recording renderer never makes.
    Generate(2);
    EXPECT_EQ(OrvaneRenderedTile::RefreshStatistics().stats_RealBuildings_count, 2);
}

// The shore has 2002 points and the scribble 2000, so it is the crossings that condemn a shape and
// not its length.
TEST_P(BothFormatsTest, AScribbleIsRefusedButALongWindingShoreIsNot) {
    TileLine scribble;
    TileLine shore = {{4000, 4000}, {0, 4000}};
    for (int i = 0; i < 2000; ++i) {
        // The remainders throw the points about: (0, 0), (1, 1777), (4, 3554), (9, 1342) and so
        // on, and the lines between them cross again and again.
        scribble.push_back({i * i % 4001, i * 1777 % 3989});
        // Here x only grows while y swings between 100 and 1000: (0, 100), (2, 1000), (4, 100).
        // The zigzag is dense, but no edge crosses another.
        shore.push_back({2 * i, 100 + i % 2 * 900});
    }
    Serve(0, TileBuilder()
                 .Polygon("water", {scribble})
                 .Polygon("buildings", {scribble})
                 .Line("roads", scribble)
                 .Polygon("landuse", {shore}));
    Load(1);
    // One refusal each for the water, the building and the road.
    EXPECT_EQ(Logged("too tangled"), 3);
    EXPECT_TRUE(pushed->Terrain("water").empty() && pushed->buildings.empty() && pushed->roads.empty());
    EXPECT_EQ(pushed->Terrain("landuse").size(), 1);
}

TEST_P(BothFormatsTest, ALayerThatIsSwitchedOffIsLeftOutWithAWarning) {
    source->IncludeRemoteWater = source->IncludeRemoteRoads = source->IncludeRemoteEarth = false;
    Serve(0, TileBuilder()
                 .Polygon("water", {Box(0, 0, 99, 99)})
                 .Polygon("landuse", {Box(0, 0, 99, 99)})
                 .Line("roads", {{1, 1}, {99, 9}}));
    Load(1);
    ASSERT_EQ(pushed->terrain.size(), 1);
    EXPECT_EQ(pushed->terrain[0]->TerrainType, "landuse");
    EXPECT_TRUE(pushed->roads.empty());
    // The third warning is for the earth, although no earth was added to this tile.
    EXPECT_EQ(Logged("switched off in the datasource."), 3);
}

class GeoJsonParserTest : public ParserTest {
protected:
    GeoJsonParserTest() { source->mapService = MapVectorService::MAPZEN_VECTOR_ALL; }

    // Serves one building, loads it and hands it back. Each call replaces tile 0 and the recorder,
    // so the first building is always the one just served, and the returned pointer keeps it alive
    // through later calls. If the building was refused, at() throws.
    std::shared_ptr<OrvaneBuildingFeature> LoadBuilding(TileTags tags, std::uint64_t id = 0) {
        Serve(0, TileBuilder().Polygon("buildings", {Box(9, 9, 99, 99)}, std::move(tags), id));
        Load(1);
        return pushed->buildings.at(0);
    }
};

// Water is served before land use, yet the order pushed must be earth, land use, water, so the
// order in the tile does not count.
TEST_F(GeoJsonParserTest, LayersAreStackedFromEarthToWaterAndCornersKeepTheirPrecision) {
    Serve(0, TileBuilder()
                 .Polygon("water", {Box(0, 0, 50, 50)})
                 .Polygon("landuse", {Box(1001, 1003, 2007, 2011)}, {{"kind", "natural_wood"}, {"area", 12.9}}));
    Load(1);
    ASSERT_EQ(pushed->terrain.size(), 3);
    EXPECT_EQ(pushed->terrain[0]->TerrainType, "earth");
    EXPECT_EQ(pushed->terrain[2]->TerrainType, "water");
    const OrvaneFeature& wood = *pushed->terrain[1];
    EXPECT_EQ(wood.TerrainSubtypeName, "wood");
    // The fraction is cut off and not rounded, or 12.9 would give 13.
    EXPECT_EQ(wood.Area, 12);
    // A tolerance of 2 mm needs coordinates read in double precision: near latitude 51 a float
    // moves in steps of 2^-18 degree, about 0.4 m on the ground.
    EXPECT_TRUE(Near(wood.GetWorldPoints_Outline()[0], WorldPoint(0, {1001, 1003}), 0.002f));
    EXPECT_TRUE(Near(wood.GetWorldPoints_Outline()[2], WorldPoint(0, {2007, 2011}), 0.002f));
}

TEST_F(GeoJsonParserTest, ABuildingsHeightComesFromItsHeightElseItsLevels) {
    EXPECT_EQ(LoadBuilding({{"height", 12}, {"building:levels", 5}})->TopElevationMeters, 12);
    // Levels count 2.5 m each, so 5 give 12.5, and a number written as a string is read as well.
    EXPECT_EQ(LoadBuilding({{"building:levels", "5"}})->TopElevationMeters, 12.5f);
    // A height that is no number leaves -1, but the other tags still count. The id is above
    // 2147483647, so it would not survive in a signed 32-bit integer.
    const auto part = LoadBuilding({{"height", "tall"}, {"min_height", 3}, {"root_id", 2000197}}, 4'000'000'123);
    EXPECT_EQ(part->TopElevationMeters, -1);
    EXPECT_EQ(part->BaseElevationMeters, 3);
    EXPECT_TRUE(part->IsChild);
    EXPECT_EQ(part->RootID, "2000197");
    EXPECT_EQ(part->FeatureID, "4000000123");
}

// The height drawn must lie between the style's 20 and 40 and depend on the id: the same id gives
// it again after a reload, and another id gives a different one.
TEST_F(GeoJsonParserTest, AMissingOrIgnoredHeightIsDrawnFromTheStyleByTheId) {
    const auto style = std::make_shared<OrvaneStyle_Buildings>();
    style->minSideHeight = 20;
    style->maxSideHeight = 40;
    const auto subtype = std::make_shared<OrvaneTerrainSubtype_Building>();
    const auto settled = [&](TileTags tags, std::uint64_t id) {
        auto building = LoadBuilding(std::move(tags), id);
        building->TerrainSubtype = subtype;
        return std::pair(building->CalcTopElevationMeters(), building->BaseElevationMeters);
    };
    const TileTags measured = {{"height", 12}, {"min_height", 3}};
    // Without a style the measured 12 is not used either, and the result is a fixed 10.
    EXPECT_EQ(settled(measured, 1).first, 10) << "without a style";

    subtype->style = style;
    const auto drawn = settled({}, 1);
    EXPECT_NEAR(drawn.first, 30, 10);
    EXPECT_NE(settled({}, 2), drawn);
    EXPECT_EQ(settled(measured, 1), std::pair(12.0f, 3.0f));
    style->ignoreRealBuildingHeights = true;
    // The pair must equal that of a building with no tags at all, so the measured base is ignored
    // along with the height.
    EXPECT_EQ(settled(measured, 1), drawn);
}

// A flag counts as the word yes in any case or as a JSON true. The number 1 does not, so is_link
// leaves no trace in the description.
TEST_F(GeoJsonParserTest, RoadFlagsAreWordsAndTheStyleMayIgnoreThem) {
    const TileLine line = {{1, 1}, {99, 9}};
    Serve(0, TileBuilder()
                 .Line("roads", line, {{"kind", "rail"}, {"is_tunnel", "YeS"}, {"is_link", 1}, {"kind_detail", "tram"}})
                 .Line("roads", line, {{"is_bridge", true}}));
    Load(1);
    ASSERT_EQ(pushed->roads.size(), 2);
    OrvaneTransportFeature& tunnel = *pushed->roads[0];
    OrvaneTransportFeature& bridge = *pushed->roads[1];
    EXPECT_EQ(tunnel.PropertyDescription, "-is_tunnel-is_highway_tram");
    EXPECT_EQ(bridge.PropertyDescription, "-is_bridge");
    // This road has no kind, so it falls back to the default subtype.
    EXPECT_EQ(bridge.TerrainSubtypeName, "default_fallback");
    EXPECT_FALSE(tunnel.SatisfyIgnoreProperties());

    const auto style = std::make_shared<OrvaneStyle_TransNetwork>();
    style->IgnoreBridges = style->IgnoreTunnels = true;
    // The style is attached after the load, so the same two roads can be asked again with other
    // settings.
    tunnel.TerrainSubtype->style = bridge.TerrainSubtype->style = style;
    EXPECT_TRUE(tunnel.SatisfyIgnoreProperties());
    // An ignored tunnel drops the whole road, while an ignored bridge stays as a plain road. The
    // call is also what clears IsBridge, so the next check has to follow it.
    EXPECT_FALSE(bridge.SatisfyIgnoreProperties());
    EXPECT_FALSE(bridge.IsBridge);
}

// The second road is 100 tiles long, about 19 km at 190 m a tile. Only that one is dropped, with
// one error.
TEST_F(GeoJsonParserTest, ARoadThatStraysForMilesIsDropped) {
    Serve(0, TileBuilder().Line("roads", {{0, 0}, {5000, 0}}).Line("roads", {{0, 0}, {100 * kTileExtent, 0}}));
    Load(1);
    EXPECT_EQ(pushed->roads.size(), 1);
    EXPECT_EQ(Logged("Feature Error: "), 1);
}

TEST_F(GeoJsonParserTest, ABadFeatureCostsOnlyItself) {
    // Eleven unusable entries stand before the one good pond, which is awkward itself: its first
    // polygon is a number, one corner has a third coordinate, and its properties hold a null id
    // that must not replace "pond". The collection's type comes after its features, so the order
    // of members cannot matter.
    replies[0] = {.body = R"({"pois": 3, "earth": [], "roads": {"type": "FeatureCollection", "features": 7},
      "water": {"features": [null, 4, {}, {"type": "Feature", "geometry": "here", "properties": []},
        {"type": "Feature", "geometry": {"type": "Polygon"}},
        {"type": "Feature", "geometry": {"type": "Polygon", "coordinates": []}},
        {"type": "Feature", "geometry": {"type": "Point", "coordinates": [-2.597, 51.455]}},
        {"type": "Feature", "geometry": {"type": "Polygon", "coordinates": [[[-2.597, 51.455], [-2.596, 51.455]]]}},
        {"type": "Feature", "geometry": {"type": "Polygon", "coordinates": [[[-2.597, 51.455], [-2.596]]]}},
        {"type": "Feature", "geometry": {"type": "Polygon", "coordinates": [[[-2.597, 51.455], [-2.596, "north"]]]}},
        {"type": "Feature", "geometry": {"type": "Polygon", "coordinates": [[[-2.597, 51.455], [1e300, 0], [9, 9]]]}},
        {"type": "Feature", "id": "pond", "bbox": [], "clipped": true, "properties": {"id": null, "kind": null},
         "geometry": {"crs": 0, "type": "MultiPolygon",
                      "coordinates": [5, [[[-2.597, 51.455, 20], [-2.596, 51.455], [-2.596, 51.456]]]]}}
      ], "type": "FeatureCollection"}})"};
    Load(1);
    ASSERT_EQ(pushed->terrain.size(), 1);
    EXPECT_EQ(pushed->terrain[0]->FeatureID, "pond");
    // Only some of the bad entries are reported as errors; the others are passed over quietly.
    EXPECT_EQ(Logged("Feature Error: "), 4);
    EXPECT_EQ(Logged("Geo3DManager():  Feature element 'bbox' not recognised!"), 1);
    EXPECT_EQ(Logged("DrawGEOJSONFeature():  Geometry element 'crs' not recognised!"), 1);
    // Two in all, so "clipped" is accepted without a remark.
    EXPECT_EQ(Logged("not recognised!"), 2);
    EXPECT_FALSE(WWWRequestor::IsDataMissing());
}

}  // namespace
}  // namespace orvane::engine
