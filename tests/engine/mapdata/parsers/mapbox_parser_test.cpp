/*
 * Feeds vector tiles to the parser and checks the features it pushes to the renderer. Tiles are
 * either served over the loopback server and loaded as a project, which covers download, cache and
 * error handling, or given as bytes to a tile of the project loaded last. The second way needs a
 * Load first and adds to what has been pushed already. Coordinates within a tile run from 0 to
 * 4096, and content may reach beyond them: terrain and roads are cut at the tile's edge, whereas a
 * building is kept whole.
 */
#include "engine/mapdata/parsers/mvt/mapbox_parser.h"

#include <functional>
#include <random>

#include "engine/mapdata/parsers/mvt/streets_tile.h"
#include "engine/mapdata/parsers/mvt/tile_geometry.h"
#include "engine/mapdata/parsers/vector_tile.pb.h"
#include "platform/storage/files.h"
#include "tests/engine/mapdata/parsers/parser_fixture.h"

namespace orvane::engine {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

class MapboxParserTest : public ParserTest {
protected:
    // Makes tiles that the builder cannot express: its bytes are decoded, the first layer is
    // changed and the result is encoded again.
    static std::string Edited(const TileBuilder& content, const std::function<void(mvt::Layer&)>& edit) {
        mvt::Tile tile;
        tile.ParseFromString(content.VectorTile());
        edit(*tile.mutable_layers(0));
        return tile.SerializeAsString();
    }

    /// Parses bytes as the only tile of the project that was loaded last. False when they are refused.
    static bool Parse(std::string_view bytes, bool verbose = false) {
        MapBoxStreets7VectorTile tile;
        tile.xAbsolute = kFirstColumn;
        tile.yAbsolute = kRow;
        try {
            // Only CorruptTile counts as a refusal. ParseTile runs outside the try block, so an
            // exception from it, like any other type thrown here, fails the test.
            tile.dataAsObject = DecodeStreetsTile(bytes);
        } catch (const CorruptTile&) {
            return false;
        }
        dynamic_cast<GeoDataParser_MapBoxVectorTiles&>(*Orvane::Instance().geoDataParser).ParseTile(tile, verbose);
        return true;
    }

    static double SquareMetersPerUnit() {
        // The triangle covers half the tile, so its area is doubled before it is divided by 4096 *
        // 4096 square units. The absolute value makes its winding irrelevant.
        return std::abs(WorldArea({WorldPoint(0, {0, 0}), WorldPoint(0, {4096, 0}), WorldPoint(0, {0, 4096})})) * 2 /
               (4096.0 * 4096);
    }
};

// A command holds its id in the low three bits and its count above them, and parameters are zigzag
// steps from the cursor: 18 is two LineTo, and 3, 20 means -2, +10. Closing appends the first
// point but leaves the cursor at 10, 20, so the next ring starts at 11, 21. The close command
// repeats 536870911 times; just the first may add a point, and the others are counted as
// degenerate.
TEST(TileGeometry, RunsCommandsFromTheCornerAndCountsThem) {
    constexpr std::uint32_t kCloseVeryOften = 0xFFFFFFFF;
    const std::uint32_t geometry[] = {0, 9, 20, 20, 18, 4, 0, 3, 20, kCloseVeryOften, 9, 2, 2, 10, 2, 0};
    GeometrySummary summary;
    EXPECT_THAT(DecodeGeometry(geometry, summary),
                ElementsAre(GeoRing{{10, 10}, {12, 10}, {10, 20}, {10, 10}}, GeoRing{{11, 21}, {12, 21}}));
    EXPECT_EQ(summary.emptyGeoms, 1);
    EXPECT_EQ(summary.degeneratePolygons, summary.close - 1);
}

TEST_F(MapboxParserTest, EveryTileGetsEarthThatMeetsItsNeighbourExactly) {
    Load(7);
    // Features need not arrive from west to east, and the loop below compares each tile with the
    // one before it.
    std::ranges::sort(pushed->terrain, {}, [](const auto& earth) { return earth->ParentTileID; });
    ASSERT_EQ(pushed->Terrain("earth").size(), 7);
    for (int tile = 1; tile < 7; ++tile) {
        const auto& west = pushed->terrain[tile - 1]->GetWorldPoints_Outline();
        const auto& east = pushed->terrain[tile]->GetWorldPoints_Outline();
        // The edges must be equal to the last bit, since any difference would show as a gap or an
        // overlap between tiles.
        EXPECT_EQ(std::ranges::max(west, {}, &Vec3::x).x, std::ranges::min(east, {}, &Vec3::x).x);
    }
    EXPECT_FALSE(App().HasFailed());
}

TEST_F(MapboxParserTest, AHoleStaysWithThePieceOfItsOutlineThatTheTileKeeps) {
    // A U whose bend lies beyond the tile, with a hole in each arm and a third hole across the tile's edge.
    const TileLine outline = {{100, 100},  {1000, 100}, {1000, 5000}, {2000, 5000},
                              {2000, 100}, {3000, 100}, {3000, 6000}, {100, 6000}};
    Serve(0,
          TileBuilder().Polygon("water", {outline, Reversed(Box(200, 200, 300, 300)),
                                          Reversed(Box(2200, 200, 2400, 400)), Reversed(Box(200, 3996, 300, 4500))}));
    Load(1);

    std::vector<std::pair<double, double>> armsAndHoles;
    for (const auto& water : pushed->Terrain("water")) {
        // The hole across the edge becomes a notch in the outline, so each arm is left with one
        // true hole.
        ASSERT_EQ(water->GetWorldPoints_Holes().size(), 1);
        armsAndHoles.emplace_back(
            std::round(water->Area / SquareMetersPerUnit() / 100),
            std::round(WorldArea(water->GetWorldPoints_Holes()[0]) / SquareMetersPerUnit() / 100));
    }
    // In hundreds of square units the first arm is 9 * 3996, less 100 for its hole and 100 for the
    // part of the notch inside the tile. The second arm is 10 * 3996 less 400. A hole given to the
    // wrong arm would change both pairs.
    EXPECT_THAT(armsAndHoles,
                testing::UnorderedElementsAre(std::pair(9 * 3996 - 200, 100), std::pair(39960 - 400, 400)));
}

TEST_F(MapboxParserTest, RoadsAreCutAtTheEdgeAndTakeTheKindOfTheirClass) {
    // The first road leaves the tile and returns, so it becomes two pieces, and with the two other
    // roads that makes four. The line in the water layer is not a road.
    Serve(0,
          TileBuilder()
              .Line("roads", {{4000, 100}, {4500, 600}, {4000, 1100}}, {{"Class", "motorway"}, {"structure", "bridge"}})
              .Line("roads", {{10, 10}, {90, 10}}, {{"class", "trunk"}, {"structure", "tunnel"}, {"oneway", true}})
              .Line("roads", {{10, 20}, {90, 20}}, {{"class", "hyperloop"}})
              .Line("water", {{10, 30}, {90, 30}}));
    Load(1);

    ASSERT_EQ(pushed->roads.size(), 4);
    // The second piece is checked because each piece needs the attributes of the whole road. The
    // key "Class" also shows that case does not matter.
    EXPECT_EQ(pushed->roads[1]->FeatureKind, "highway");
    EXPECT_TRUE(pushed->roads[1]->IsBridge);
    EXPECT_NEAR(std::ranges::max(pushed->roads[1]->GetWorldPoints_Outline(), {}, &Vec3::x).x, WorldPoint(1, {0, 0}).x,
                1e-3);
    EXPECT_EQ(pushed->roads[2]->FeatureKind, "minor_road");
    EXPECT_TRUE(pushed->roads[2]->IsTunnel && pushed->roads[2]->IsOneWay);
    // An unknown class falls back to a minor road and is logged.
    EXPECT_EQ(pushed->roads[3]->FeatureKind, "minor_road");
    EXPECT_EQ(Logged("Unrecognised MapBox transport class 'hyperloop'"), 1);
}

TEST_F(MapboxParserTest, NeighbouringTilesAgreeOnTheIdOfEveryBuildingBetweenThem) {
    constexpr int kTiles = 8;
    constexpr int kPerBorder = 100;
    std::vector<TileBuilder> tiles(kTiles);
    // Each building straddles a border and is put into both tiles, shifted by 4096 units. Widths
    // grow from 2 units upwards, so the share on either side varies.
    for (int east = 1; east < kTiles; ++east) {
        for (int i = 0; i < kPerBorder; ++i) {
            tiles[east].Polygon("buildings", {Box(-7 * i - 1, 40 * i + 1, 13 * i + 1, 40 * i + 30)});
            tiles[east - 1].Polygon("buildings", {Box(4096 - 7 * i - 1, 40 * i + 1, 4096 + 13 * i + 1, 40 * i + 30)});
        }
    }
    for (int tile = 0; tile < kTiles; ++tile) Serve(tile, tiles[tile]);
    Load(kTiles);

    std::map<std::string, int> copies;
    for (const auto& building : pushed->buildings) ++copies[building->GetUniqueFeatureID("B")];
    // Seven borders with 100 buildings each give 700 IDs. Tiles that disagreed would raise this
    // number, and different buildings sharing an ID would lower it.
    EXPECT_EQ(copies.size(), (kTiles - 1) * kPerBorder);
    EXPECT_THAT(copies, testing::Each(testing::Pair(testing::_, 2)));
}

TEST_F(MapboxParserTest, ABuildingKeepsACourtyardBeyondTheTileButNotAWingThatIsAllOutside) {
    // The three points lie on one line and enclose nothing, so this ring must not be taken for the
    // outline that the later rings belong to.
    const TileLine flat = {{0, 0}, {10, 10}, {20, 20}};
    Serve(0, TileBuilder().Polygon("buildings", {flat, Box(4000, 100, 5000, 900), Reversed(Box(4400, 300, 4800, 700)),
                                                 Box(5200, 100, 5400, 300)}));
    Load(1);
    ASSERT_EQ(pushed->buildings.size(), 1);
    // The corner at 5000 lies beyond the edge at 4096, which shows that the outline was not cut.
    EXPECT_TRUE(Near(pushed->buildings[0]->GetWorldPoints_Outline()[2], WorldPoint(0, {5000, 900}), 1e-3f));
    EXPECT_EQ(pushed->buildings[0]->GetWorldPoints_Holes().size(), 1);
}

TEST_F(MapboxParserTest, HeightsAreReadFromAnyNumericField) {
    const std::function<void(mvt::Value&)> writers[] = {
        [](mvt::Value& value) { value.set_int_value(12); },    [](mvt::Value& value) { value.set_uint_value(12); },
        [](mvt::Value& value) { value.set_sint_value(12); },   [](mvt::Value& value) { value.set_float_value(12); },
        [](mvt::Value& value) { value.set_double_value(12); },
    };
    Load(1);
    for (const auto& write : writers) {
        ASSERT_TRUE(Parse(
            Edited(TileBuilder().Polygon("buildings", {Box(9, 9, 99, 99)}, {{"height", 0}}), [&](mvt::Layer& layer) {
                // Height is the only tag, so its value is entry 0 of the layer's table. Clearing
                // it first leaves just the numeric field under test.
                layer.mutable_values(0)->Clear();
                write(*layer.mutable_values(0));
            })));
        // Results pile up across the calls to Parse, so the newest building is the last one.
        EXPECT_EQ(pushed->buildings.back()->TopElevationMeters, 12);
    }
}

TEST_F(MapboxParserTest, ABuildingHasTheHeightsThatItsAttributesVouchFor) {
    // A top of -1 means that no height is known. With extrude set to "false" a height is believed
    // only if min_height comes with it, and min_height without a height is ignored. Values that
    // are not finite or absurdly large are treated as absent.
    const struct {
        TileTags tags;
        float base, top;
    } cases[] = {
        {{}, 0, -1},
        {{{"height", 9.5}, {"extrude", "true"}}, 0, 9.5f},
        {{{"height", 9}, {"extrude", "false"}}, 0, -1},
        {{{"height", 9}, {"min_height", 3}, {"extrude", "false"}}, 3, 9},
        {{{"min_height", 3}}, 0, -1},
        {{{"height", std::nan("")}}, 0, -1},
        {{{"height", 1e30}}, 0, -1},
    };
    TileBuilder tile;
    for (const auto& one : cases) tile.Polygon("buildings", {Box(9, 9, 99, 99)}, one.tags);
    Serve(0, tile);
    Load(1);
    ASSERT_EQ(pushed->buildings.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(pushed->buildings[i]->BaseElevationMeters, cases[i].base) << i;
        EXPECT_EQ(pushed->buildings[i]->TopElevationMeters, cases[i].top) << i;
    }
}

TEST_F(MapboxParserTest, ABadTileFailsAloneAndIsNotCached) {
    // In order: no extent, a key index and a value index past their tables, an odd number of tags,
    // a LineTo that claims 536870911 points, and a command with the unknown id 5.
    const std::function<void(mvt::Layer&)> faults[] = {
        [](mvt::Layer& layer) { layer.set_extent(0); },
        [](mvt::Layer& layer) { layer.mutable_features(0)->set_tags(0, 1); },
        [](mvt::Layer& layer) { layer.mutable_features(0)->set_tags(1, 0xFFFFFFFF); },
        [](mvt::Layer& layer) { layer.mutable_features(0)->add_tags(0); },
        [](mvt::Layer& layer) { layer.mutable_features(0)->set_geometry(3, 0xFFFFFFFA); },
        [](mvt::Layer& layer) { layer.mutable_features(0)->add_geometry(8 + 5); },
    };
    const TileBuilder sound = TileBuilder().Polygon("buildings", {Box(9, 9, 99, 99)}, {{"height", 5}});
    int tile = 0;
    for (const auto& fault : faults) replies[tile++] = {.body = Edited(sound, fault)};
    replies[tile++] = {.body = "<html>Please sign in</html>"};
    const int badTiles = tile;
    Serve(tile++, sound);
    source->cacheIsEnabled = true;
    Load(tile);

    // The six edited tiles and the HTML page each give one message, and the sound tile behind them
    // is still parsed.
    EXPECT_EQ(Logged("A cached or online vector tile may be corrupt."), badTiles);
    EXPECT_EQ(Logged("Unknown command type: 5"), 1);
    EXPECT_EQ(Logged("Parsing of tiles complete.."), 1);
    EXPECT_TRUE(WWWRequestor::IsDataMissing());
    ASSERT_EQ(pushed->buildings.size(), 1);
    EXPECT_EQ(pushed->buildings[0]->ParentTileID, TileID(badTiles));

    Load(tile);
    // The first load asks for 8 tiles. The second finds the sound one in the cache and asks again
    // for the 7 bad ones, which makes 15 requests.
    EXPECT_EQ(server.Requests().size(), tile + badTiles);
}

TEST_F(MapboxParserTest, AnExceptionWhileATileIsReadCostsThatTileAndCountsAsEscaped) {
    struct FailingRenderer : RecordingRenderer {
        void PushBuilding(std::shared_ptr<OrvaneBuildingFeature> /*feature*/, const OrvaneTheme& /*theme*/) override {
            throw std::runtime_error("out of bricks");
        }
    };
    Serve(0, TileBuilder().Polygon("buildings", {Box(9, 9, 99, 99)}, {{"height", 5}}));
    Serve(1, TileBuilder().Polygon("water", {Box(9, 9, 99, 99)}));
    OrvaneProject& project = MakeProject(2);
    Orvane& engine = Orvane::Instance();
    // The project is set up by hand here because the failing renderer must be in place before
    // parsing starts. The engine and the fixture share it, so the checks below see what was
    // pushed.
    engine.geoRenderer = pushed = std::make_shared<FailingRenderer>();
    pushed->Refresh(project);
    RunToEnd(engine.geoDataParser->LoadMapData(project, {}));

    EXPECT_EQ(Logged(fmt::format("Exception in tile {}: out of bricks", TileID(0))), 1);
    EXPECT_EQ(pushed->Terrain("water").size(), 1);
    // The run goes on after the exception, but its outcome must still record that something
    // escaped.
    EXPECT_EQ(engine.WorstFailure(), RunFailure::EscapedException);
}

TEST_F(MapboxParserTest, AHugeTextThatManyTagsShareIsNotCopiedOverAndOver) {
    const TileBuilder tile =
        TileBuilder().Polygon("buildings", {Box(9, 9, 99, 99)}, {{"type", std::string(100'000, 'x')}});
    Load(1);
    // The tags become 2000 pairs of the same key and the same text of 100,000 characters, so
    // copying each would take 200 million characters.
    ASSERT_TRUE(
        Parse(Edited(tile, [](mvt::Layer& layer) { layer.mutable_features(0)->mutable_tags()->Resize(4000, 0); })));
    EXPECT_LT(pushed->buildings.at(0)->RawProperties.size() + pushed->buildings[0]->TerrainSubtypeName.size(), 4096);
}

TEST_F(MapboxParserTest, TheVerboseReportCountsWhatALayerHolds) {
    Load(1);
    Parse(TileBuilder().Polygon("water", {Box(9, 9, 99, 99)}).Line("poi", {{1, 1}}).VectorTile(), true);
    // The box takes 11 integers: a MoveTo with 2 parameters, a LineTo with 6 and a close, or 3
    // commands and 8 parameters.
    EXPECT_THAT(LogLines(LogLevel::Info).back(),
                testing::AllOf(HasSubstr("layers: 2\nwater:\n  version: 2\n  extent: 4096\n"),
                               HasSubstr("total: 11\n    commands: 3\n    move_to: 1\n    line_to: 3\n    close: 1\n"),
                               HasSubstr("layer water occurred 1 times.\n")));
}

TEST_F(MapboxParserTest, NoConformanceTileHarmsTheParserAndTheValidOnesLoad) {
    Load(1);
    int tiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ORVANE_MVT_FIXTURES "/fixtures")) {
        const std::optional<std::string> bytes = ReadFile(entry.path() / "tile.mvt");
        if (!bytes) continue;
        ++tiles;
        const std::string number = entry.path().filename();
        const std::optional<JsonValue> info = JSON::JsonDecode(ReadFile(entry.path() / "info.json").value());
        // This one is listed as valid, but counts more points than it holds.
        const bool isValid = *info.value().Find("validity")->Find("v2")->AsBool() && number != "057";

        // Valid tiles must be accepted. Invalid ones may be accepted or refused, as long as
        // nothing else is thrown.
        EXPECT_TRUE(Parse(*bytes) || !isValid) << number;
        mvt::Tile renamed;
        if (!renamed.ParseFromString(*bytes)) continue;
        for (const char* name : {"water", "building", "road"}) {
            // The parser chooses its handling by layer name, so renaming sends the same geometry
            // through the code for water, buildings and roads.
            for (mvt::Layer& layer : *renamed.mutable_layers()) layer.set_name(name);
            EXPECT_TRUE(Parse(renamed.SerializeAsString()) || !isValid) << number << " as " << name;
        }
    }
    // The count catches a fixture folder that is incomplete, with which the loop would pass
    // without testing much.
    EXPECT_EQ(tiles, 74);
    EXPECT_FALSE(pushed->Terrain("water").empty() || pushed->buildings.empty() || pushed->roads.empty());
}

TEST_F(MapboxParserTest, DamagedTilesAreRefusedOrStayWithinReach) {
    const std::string sound =
        TileBuilder()
            .Polygon("water", {Box(-90, 9, 999, 999), Reversed(Box(20, 20, 50, 50))}, {{"class", "lake"}})
            .Polygon("buildings", {Box(9, 9, 300, 200)}, {{"height", 7.5}})
            .Line("roads", {{-50, 0}, {900, 800}, {5000, 800}}, {{"class", "path"}})
            .VectorTile();
    Load(1);
    // The fixed seed makes each run damage the same bytes, so a failure can be repeated.
    std::mt19937 random(1);
    int accepted = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string bytes = sound;
        for (int hits = 1 + round % 4; hits > 0; --hits) bytes[random() % bytes.size()] = static_cast<char>(random());
        accepted += Parse(bytes) ? 1 : 0;
    }
    // If nearly all tiles were refused, the limits below would have little to check.
    EXPECT_GT(accepted, 100);
    // Terrain is cut to a tile of about 190 metres centred on the origin, whose corners are some
    // 134 metres away. Buildings are not cut, so their limit is much wider.
    for (const auto& area : pushed->terrain)
        for (const Vec3 point : area->GetWorldPoints_Outline()) ASSERT_LT(glm::length(point), 140);
    for (const auto& building : pushed->buildings)
        for (const Vec3 point : building->GetWorldPoints_Outline()) ASSERT_LT(glm::length(point), 5000);
}

}  // namespace
}  // namespace orvane::engine
