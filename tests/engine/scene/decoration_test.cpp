/*
 * Generates a small world around the origin and checks where copies of cube templates end up:
 * edging along areas and roads, fill inside areas and on roofs, cladding on walls. A generating
 * test draws features into the fixture's tile, adds assets to the park, house or street style that
 * the theme shares, and calls Generate. Copies then gathers what was placed, and ExpectAt compares
 * coordinates. Features, assets and settings have to be ready before Generate. Two tests switch a
 * pass off in the theme and step it by hand, so that they can destroy an object between two
 * frames.
 */
#include <gmock/gmock.h>

#include "engine/scene/decoration/fill_spots.h"
#include "engine/scene/decoration/placement.h"
#include "engine/scene/tiles/rendered_tile.h"
#include "platform/assets/primitives.h"
#include "platform/assets/texture.h"
#include "platform/data/fields.h"
#include "platform/render/mesh_renderer.h"
#include "tests/support/generation_test.h"

namespace orvane::engine {
namespace {

using namespace test;
using testing::FloatNear;
using testing::Pointwise;

/// A tile's unit is 6 cm.
constexpr float kTolerance = 0.15f;
constexpr float kUnitsPerMetre = 16.95f;

/// Places are in metres east and north of the middle of the tile, which is the world's origin.
class DecorationTest : public GenerationTest {
protected:
    // The theme holds the same style objects as the members below, so assets that a test adds
    // later still reach the generation.
    DecorationTest() {
        theme->IncludeTerrainEdge = theme->IncludeTerrainFill = theme->IncludeBuildingCladding = true;
        theme->LandUseToRender = {{{"park", park}}};
        theme->BuildingsToRender = {{{"default_fallback", house}}};
        theme->TransportToRender = {{{"default_fallback", street}, 6}};
        park->minSideHeight = park->maxSideHeight = 0;
    }

    // Rows of the tile count southwards, so north is subtracted. Spot(20, 20) lies 339 units right
    // of the middle and 339 above it.
    static TileSpot Spot(float x, float z) {
        return {kTileExtent / 2 + static_cast<int>(std::lround(x * kUnitsPerMetre)),
                kTileExtent / 2 - static_cast<int>(std::lround(z * kUnitsPerMetre))};
    }
    static TileLine Plot(float west, float south, float east, float north) {
        return {Spot(west, north), Spot(east, north), Spot(east, south), Spot(west, south)};
    }
    void AddPark(TileLine outline) { tile.Polygon("landuse", {std::move(outline)}, {{"class", "park"}}); }

    /// Adds an asset whose template is a cube of that size.
    template <class Asset>
    static Asset& AddAsset(std::vector<Asset>& assets, std::string name, Vec3 size = Vec3(1)) {
        // The template has no parent and so stays outside the world's subtree that Copies
        // searches. The returned reference points into the vector: adding another asset to the
        // same list can move it, so finish with one asset before adding the next.
        SceneObject& original = SceneObject::Create(std::move(name));
        original.SetLocalScale(size);
        original.AddComponent<MeshRenderer>().SetMesh(PrimitiveMesh(PrimitiveType::Cube));
        assets.emplace_back().templateObject = original;
        return assets.back();
    }
    static OrvaneTerrainCladdingAsset& AddCladding(std::vector<OrvaneTerrainCladdingAsset>& band, std::string name) {
        OrvaneTerrainCladdingAsset& asset = AddAsset(band, std::move(name));
        // A certain spawn and a fixed rotation make the number and the direction of the copies
        // predictable.
        asset.spawnChance = 100;
        asset.rotationRandom = false;
        return asset;
    }

    // Matches the beginning of the name, since a copy on a road carries its feature's number as a
    // suffix. The renderer is required because the holder above such a copy has the same name and
    // would be counted too.
    static std::vector<const SceneObject*> Copies(std::string_view name, const std::function<bool(Vec3)>& where = {}) {
        std::vector<const SceneObject*> copies;
        for (const SceneObject* object : Orvane::Instance().geoRenderer->parent_OrvaneWorld->Subtree())
            if (object->Name().starts_with(name) && object->GetComponent<MeshRenderer>() &&
                (!where || where(object->Position())))
                copies.push_back(object);
        return copies;
    }

    /// The copies have these coordinates along the axis, and no others.
    static void ExpectAt(const std::vector<const SceneObject*>& copies, int axis, const std::vector<float>& expected) {
        // Values closer than the tolerance to the last one kept are merged: 3, 3.1 and 7 become 3
        // and 7. Two copies in one place therefore go unnoticed here, which is why several tests
        // also check the number of copies.
        std::vector<float> values;
        values.reserve(copies.size());
        for (const SceneObject* copy : copies) values.push_back(copy->Position()[axis]);
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end(), [](float a, float b) { return b - a < kTolerance; }),
                     values.end());
        EXPECT_THAT(values, Pointwise(FloatNear(kTolerance), expected));
    }

    /// The ground rises to the east from 100 m, by about two metres in fifteen.
    void ServeSlope() {
        Image image(256, 256);
        // Green grows by one for each column and stays at 255 from column 155 on.
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) image.At(x, y) = {128, static_cast<std::uint8_t>(std::min(100 + x, 255)), 0};
        // The picture is encoded once and kept in the closure, so each tile image requested gets
        // the same slope; other paths get no reply from here.
        intercept = [png = EncodePng(image)](const LoopbackServer::Request& request) {
            return request.path.ends_with(".png") ? std::optional(LoopbackServer::Reply{.body = png}) : std::nullopt;
        };
        dataSource->useTerrainHeightServer = true;
    }

    std::shared_ptr<OrvaneStyleInterface> park = std::make_shared<OrvaneStyleInterface>();
    std::shared_ptr<OrvaneStyle_BuildingsInterface> house = std::make_shared<OrvaneStyle_BuildingsInterface>();
    std::shared_ptr<OrvaneStyle_TransNetworkInterface> street = std::make_shared<OrvaneStyle_TransNetworkInterface>();
};

// Two parks share the side at x = 10, and water touches the first one at x = 0. Neither side may
// carry posts, or there would be more than eleven.
TEST_F(DecorationTest, EdgingStandsInCentredRowsInsideAnAreaButNotWhereItMeetsMoreOfItsKind) {
    AddPark(Plot(0, 0, 10, 13));
    AddPark(Plot(10, 0, 20, 13));
    tile.Polygon("water", {Plot(-20, -20, 0, 20)});
    AddAsset(park->TerrainEdging, "Post");
    AddAsset(park->TerrainEdging, "Bench", {5, 1, 1}).rotationType = RotationType::AwayFromCenter;
    AddAsset(park->TerrainEdging, "Excluded").Include = false;
    AddAsset(park->TerrainEdging, "Unlucky").chanceOfSpawn = 0;
    ASSERT_EQ(Generate(), RunState::Whole);

    const auto south = [](Vec3 point) { return point.z < 1.5f; };
    // Rows are centred on their side: two posts 4 m apart on 10 m stand at 5 - 2 = 3 and 5 + 2 =
    // 7, and the second park repeats this 10 m further east.
    ExpectAt(Copies("Post", south), 0, {3, 7, 13, 17});
    ExpectAt(Copies("Post", south), 2, {1});
    // Two rows of four and the eastern one of three: the water is no ground of theirs.
    EXPECT_EQ(Copies("Post").size(), 11u);

    const auto benches = Copies("Bench", [](Vec3 point) { return point.x > 18.5f; });
    // The benches are 5 m wide and stand 5 m apart, so on the side of 13 m they are at 6.5 - 2.5 =
    // 4 and 6.5 + 2.5 = 9.
    ExpectAt(benches, 2, {4, 9});
    // The forward axis of a bench on the eastern side points west, into the park.
    EXPECT_TRUE(Near(benches.at(0)->Forward(), {-1, 0, 0}, 0.01f));
    EXPECT_EQ(benches.at(0)->Parent()->Parent()->Name(), "PositionedEdgeAssets");
    EXPECT_TRUE(Copies("Excluded").empty() && Copies("Unlucky").empty());
    EXPECT_EQ(theme->LanduseTerrain->placedEdgeAssetCount, Copies("Post").size() + Copies("Bench").size());
}

TEST_F(DecorationTest, RoadEdgingRunsOnFromSideToSideAndKeepsOffTunnelsAndRoofs) {
    // The middle point splits the street into two segments of 10.5 m, so that the spacing has to
    // be carried over between segments as well as between sides.
    tile.Line("roads", {Spot(0, 0), Spot(10.5f, 0), Spot(21, 0)}, {{"class", "street"}}, 7);
    tile.Line("roads", {Spot(0, 50), Spot(30, 50)}, {{"class", "street"}, {"structure", "tunnel"}});
    // The roof covers z = 4 from x = 14 on, where northern lamps would otherwise stand.
    tile.Polygon("buildings", {Plot(14, 3.5f, 30, 10)}, {{"height", 5}});
    AddAsset(street->TransportEdging, "Lamp");
    ASSERT_EQ(Generate(), RunState::Whole);

    ExpectAt(Copies("Lamp"), 2, {-4, 4});
    // The spacing of 4 m runs on from south to north and then to the next segment. South ends at 8
    // with 2.5 m left, so north begins at 1.5 and ends at 9.5 with 1 m left. The second segment
    // begins 3 m in, at 13.5, and after 17.5 its northern side begins 0.5 m in, at 11. The lamps
    // due at 15 and 19 fall under the roof.
    ExpectAt(Copies("Lamp", [](Vec3 point) { return point.z < 0; }), 0, {0, 4, 8, 13.5f, 17.5f});
    ExpectAt(Copies("Lamp", [](Vec3 point) { return point.z > 0; }), 0, {1.5f, 5.5f, 9.5f, 11});
    const SceneObject& lamp = *Copies("Lamp").at(0);
    // Named for its street, even though the street's ends gave the junction fans their first feature.
    EXPECT_EQ(lamp.Name(), "Lamp_forFeature 7");
    EXPECT_EQ(lamp.Parent()->Name(), lamp.Name());
    EXPECT_EQ(lamp.Parent()->Parent()->Name(), "Furniture");

    // The lamp hangs below the object destroyed here, so the reference must not be used after this
    // line. The next pass has to log the loss once and still put up five lamps in the south and
    // four in the north.
    DestroyImmediate(*lamp.Parent()->Parent());
    RunToEnd(Orvane::Instance().geoRenderer->PlaceAllTerrainEdgeAssets(Orvane::Instance().Project()));
    EXPECT_EQ(Logged("Parent 'minor_road' has been deleted."), 1);
    EXPECT_EQ(Copies("Lamp").size(), 9u);
}

TEST_F(DecorationTest, AnAreaThatGoesWhileItsTileIsEdgedIsSkippedWithAWarning) {
    AddPark(Plot(0, 10, 20, 30));
    tile.Line("roads", {Spot(0, 0), Spot(20, 0)}, {{"class", "street"}});
    AddAsset(park->TerrainEdging, "Post");
    AddAsset(street->TransportEdging, "Lamp");
    // Keeps the run itself from edging, so that the pass begun by hand below is the one that
    // places the copies.
    theme->IncludeTerrainEdge = false;
    ASSERT_EQ(Generate(), RunState::Whole);

    // The roads are edged in the first frame, and the areas in the next.
    const Ref<OrvaneRenderedTile> tile = OrvaneRenderedTile::LoadedTiles().at(0);
    Routine pass = Orvane::Instance().geoRenderer->PlaceTerrainEdgeAssetsForTile(tile, Orvane::Instance().Project());
    // A true result means that the routine has more to do: the roads are done and the park is
    // still waiting.
    ASSERT_TRUE(pass.Step());
    DestroyImmediate(tile->RealLandUse.begin()->second->Object());
    RunToEnd(std::move(pass));
    EXPECT_EQ(Logged("Warning: A terrain polygon in OrvaneLanduse we are attempting to edge has no shape or mesh "
                     "data.'park' is null, so skipping."),
              1);
    EXPECT_TRUE(Copies("Post").empty());
    // What was placed before the area went stays.
    EXPECT_FALSE(Copies("Lamp").empty());
}

TEST_F(DecorationTest, FillFollowsItsDensityAndRepeatsWithTheSameSeed) {
    AddPark(Plot(0, 0, 19.5f, 19.5f));
    AddAsset(park->TerrainFill, "Tree").placementNoiseMeters = 0.5f;
    OrvaneTerrainFillAsset& vine = AddAsset(park->TerrainFill, "Vine");
    vine.numberPerSquare100Meters = 1600;
    vine.placementNoiseMeters = 0;
    // Without noise and in rows, the vines stand at exact places that can be compared.
    vine.placedInRows = vine.allowOverhang = true;
    ASSERT_EQ(Generate(), RunState::Whole);

    // 81 points count as 0.0162 hectares.
    ASSERT_EQ(Copies("Tree").size(), 9u);
    // Three columns and three rows, 6 m apart, make nine vines. With the nine trees that gives the
    // 18 below, which also rules out doubled vines.
    ExpectAt(Copies("Vine"), 0, {2, 8, 14});
    ExpectAt(Copies("Vine"), 2, {2, 8, 14});
    EXPECT_EQ(theme->LanduseTerrain->placedFillAssetCount, 18);

    // Kept by value, because the second run builds the trees anew. The trees are placed with
    // noise, so an equal position means that the same random numbers were drawn.
    const Vec3 last = Copies("Tree").back()->Position();
    ASSERT_EQ(Generate(), RunState::Whole);
    EXPECT_TRUE(Near(Copies("Tree").back()->Position(), last));
}

TEST_F(DecorationTest, FillKeepsOffRoadsBuildingsEarlierCopiesAndSmallAreas) {
    AddPark(Plot(0, 0, 60, 40));
    // At 100 square metres this park is below the limit of 150 and must stay empty. The test at.x
    // > 0.9 below covers it, as its x is negative.
    AddPark(Plot(-30, 0, -20, 10));
    tile.Line("roads", {Spot(-10, 20), Spot(70, 20)}, {{"class", "street"}});
    tile.Polygon("buildings", {Plot(40, 0, 60, 15)}, {{"height", 9}});
    park->bypassSmallAreas = true;
    park->minAreaToFillSqrMeters = 150;
    OrvaneTerrainFillAsset& rock = AddAsset(park->TerrainFill, "Rock", Vec3(2));
    // Asks for far more rocks than there is room for, so the space and not the density decides how
    // many are placed.
    rock.numberPerSquare100Meters = 1e30f;
    // Unturned rocks reach exactly 1 m to each side, which the limits below rely on.
    rock.rotationRandom = false;
    // With a collider, each rock placed is an obstacle for the later ones. The template has it
    // too, so it is moved out of the park, where it would block a corner.
    rock.templateObject->AddComponent<BoxCollider>();
    rock.templateObject->SetPosition({0, 0, -100});
    AddAsset(house->TerrainFill, "Chimney");
    ASSERT_EQ(Generate(), RunState::Whole);

    const auto rocks = Copies("Rock");
    EXPECT_GT(rocks.size(), 100u);
    for (const SceneObject* copy : rocks) {
        const Vec3 at = copy->Position();
        // The limits are the outlines moved by half a rock, less 0.1 m of tolerance. The house
        // begins at x = 40 and ends at z = 15, so no rock may have its middle beyond 39.1 and
        // below 15.9 at once.
        EXPECT_TRUE(at.x > 0.9f && at.x < 59.1f && std::abs(at.z - 20) > 3.9f && !(at.x > 39.1f && at.z < 15.9f))
            << ToString(at);
        // The one hit is the rock itself; a second would be a neighbour that overlaps it.
        EXPECT_EQ(OverlapBox({at + kUp * 0.5f, Vec3(0.95f, 0.1f, 0.95f)}, LayerMask::Of(copy->Layer())).size(), 1u);
    }
    // Fill of a building stands on its roof, here 9 m up.
    ExpectAt(Copies("Chimney"), 1, {9});
}

TEST_F(DecorationTest, OnASlopeFillTiltsWithTheGroundAndWhatWouldOverhangIsLeftOut) {
    ServeSlope();
    AddPark(Plot(0, 0, 40, 40));
    // Across 12 m the ground rises by 12 * 2 / 15 = 1.6 m, so such a slab cannot rest on it all
    // round.
    AddAsset(park->TerrainFill, "Slab", Vec3(12));
    OrvaneTerrainFillAsset& stone = AddAsset(park->TerrainFill, "Stone");
    stone.isGeotropic = true;
    stone.placementNoiseMeters = 0;
    ASSERT_EQ(Generate(), RunState::Whole);

    EXPECT_TRUE(Copies("Slab").empty());
    ASSERT_FALSE(Copies("Stone").empty());
    for (const SceneObject* copy : Copies("Stone")) {
        // The stones have no collider, so the query from above finds the ground and not the stone.
        EXPECT_NEAR(copy->Position().y, TopmostAt(copy->Position()).value().point.y, 0.01f);
        // The ground runs along (15, 2, 0), and (-2, 15, 0) is at right angles to it: -30 + 30 =
        // 0. The stones lean west.
        EXPECT_TRUE(Near(copy->Up(), Normalized(Vec3(-2, 15, 0)), 0.05f));
    }
}

TEST_F(DecorationTest, ADestroyedAreaStopsTheFill) {
    AddPark(Plot(0, 0, 20, 20));
    AddPark(Plot(30, 0, 50, 20));
    AddAsset(park->TerrainFill, "Tree");
    theme->IncludeTerrainFill = false;
    ASSERT_EQ(Generate(), RunState::Whole);

    GeoRenderer& renderer = *Orvane::Instance().geoRenderer;
    const auto subtype = theme->LanduseTerrain->GetTerrainSubType("park");
    // An empty polygon reference has to be logged instead of followed, and it affects the pass
    // below.
    RunToEnd(renderer.PositionTerrainFillOnPolygon({}, *subtype, kAllLayers));
    EXPECT_EQ(Logged("is null, so stopping render."), 1);

    // The flag ends the pass after the area in hand, and the next is not begun.
    RunToEnd(renderer.PlaceAllTerrainFillAssets(Orvane::Instance().Project()));
    // One park takes nine trees; both would make 18.
    EXPECT_EQ(Copies("Tree").size(), 9u);

    // The area in hand goes between two frames: its fill ends there, quietly, and the next is filled.
    ASSERT_EQ(Generate(), RunState::Whole);
    Routine pass = Orvane::Instance().geoRenderer->PlaceAllTerrainFillAssets(Orvane::Instance().Project());
    ASSERT_TRUE(pass.Step());
    // After one step the holder of the copies hangs below the area being filled, so its parent is
    // the area in hand, whichever of the two parks comes first.
    SceneObject& destroyed = *Ref(FindObject("PositionedObjects"))->Parent();
    // Has to be read before the object is destroyed.
    const float destroyedX = destroyed.Position().x;
    DestroyImmediate(destroyed);
    RunToEnd(std::move(pass));
    // The middles of the parks are 30 m apart, so 15 m to either side tells their trees apart. The
    // nine trees counted next must then all stand in the other park.
    EXPECT_TRUE(Copies("Tree", [&](Vec3 at) { return std::abs(at.x - destroyedX) < 15; }).empty());
    EXPECT_EQ(Copies("Tree").size(), 9u);
    EXPECT_EQ(Orvane::Instance().WorstFailure(), std::nullopt);
    EXPECT_FALSE(App().HasFailed());
    EXPECT_TRUE(LogLines(LogLevel::Error).empty());
}

TEST_F(DecorationTest, AbsurdGapsAndMarginsGiveRowsOfBoundedLength) {
    // Ten slots 3 m apart span 27 m, so even a huge negative margin lengthens the row by a limited
    // amount.
    EXPECT_EQ(SlotsAlong(10, 3, -2e9f).size(), 10u);
    // A gap of almost nothing is treated as about 0.1 m: 10 m hold 100 slots. The street of 5 m
    // below has two sides, so it comes to about 100 lamps as well.
    EXPECT_NEAR(SlotsAlong(10, 1e-30f, 0).size(), 100, 1);

    tile.Line("roads", {Spot(0, 0), Spot(5, 0)}, {{"class", "street"}});
    AddAsset(street->TransportEdging, "Lamp").metersGap = 1e-30f;
    ASSERT_EQ(Generate(), RunState::Whole);
    EXPECT_NEAR(Copies("Lamp").size(), 100, 4);
}

TEST_F(DecorationTest, AbsurdBuildingsAreLeftBare) {
    tile.Polygon("buildings", {Plot(0, 0, 2500, 2500)}, {{"height", 4000}});
    AddCladding(house->MidSectionCladding, "Window");
    // Close to the largest float, so sums with this margin are at risk of overflowing.
    AddCladding(house->GroundLevelCladding, "Door").metersTopMargin = -3e38f;
    AddAsset(house->TerrainFill, "Tank");
    // Giving up on such a building is no failure of the run: it ends Whole, with one log line for
    // each of the two limits.
    ASSERT_EQ(Generate(), RunState::Whole);
    EXPECT_TRUE(Copies("Window").empty() && Copies("Door").empty() && Copies("Tank").empty());
    EXPECT_EQ(Logged("is cut short"), 1);
    EXPECT_EQ(Logged("too large to be filled"), 1);
}

TEST_F(DecorationTest, CladdingFillsThreeBandsOutsideTheWallsFromTheBuildingsOwnGround) {
    tile.Polygon("buildings", {Plot(0, 0, 10.5f, 2)}, {{"height", 12}});
    AddCladding(house->GroundLevelCladding, "Door");
    AddCladding(house->MidSectionCladding, "Window");
    AddCladding(house->MidSectionCladding, "Balcony").limitRows = true;
    AddCladding(house->TopLevelCladding, "Cornice").metersGapBetweenFloors = 2;
    // The flat round has to come first, as the slope stays served once it is set.
    for (const bool onHills : {false, true}) {
        SCOPED_TRACE(onHills);
        if (onHills) ServeSlope();
        ASSERT_EQ(Generate(), RunState::Whole);
        // The topmost hit is the roof, 12 m above the building's own ground. Heights are measured
        // from there, so the same numbers hold on the slope.
        const float ground = TopmostAt({5, 0, 1}).value().point.y - 12;
        EXPECT_EQ(ground > 100, onHills);
        // Four doors 2.5 m apart are centred on 10.5 m: 5.25 - 3.75 = 1.5 is the first. The walls
        // of 2 m get none, since theirs would stand at other values of x.
        ExpectAt(Copies("Door"), 0, {1.5f, 4, 6.5f, 9});
        // The walls are at z = 0 and z = 2, and half a cube of 1 m puts the middles 0.5 m outside.
        ExpectAt(Copies("Door"), 2, {-0.5f, 2.5f});
        ExpectAt(Copies("Door"), 1, {ground + 1.25f});
        ExpectAt(Copies("Window"), 1, {ground + 4.75f, ground + 7.25f});
        // With limited rows the balconies keep to the lower of the two floors that the windows
        // fill.
        ExpectAt(Copies("Balcony"), 1, {ground + 4.75f});
        ExpectAt(Copies("Cornice"), 1, {ground + 11});
        for (const SceneObject* door : Copies("Door"))
            EXPECT_TRUE(Near(door->Forward(), {0, 0, door->Position().z > 0 ? 1 : -1}, 0.01f));
        // Eight copies to a floor: 8 doors, 16 windows on two floors, 8 balconies and 8 cornices.
        EXPECT_EQ(theme->BuildingTerrain->placedCladdingAssetCount, 40);
    }
}

TEST_F(DecorationTest, LowAndRaisedBuildingsGetOnlyTheBandsThatTheyHave) {
    tile.Polygon("buildings", {Plot(0, 0, 10, 10)}, {{"height", 3}});
    tile.Polygon("buildings", {Plot(30, 0, 40, 10)}, {{"height", 20}, {"min_height", 5}});
    AddCladding(house->GroundLevelCladding, "Door");
    AddCladding(house->MidSectionCladding, "Window");
    ASSERT_EQ(Generate(), RunState::Whole);
    EXPECT_FALSE(Copies("Door").empty());
    // East of x = 20 stands the building raised by 5 m, which has no ground level to put doors on.
    EXPECT_TRUE(Copies("Door", [](Vec3 point) { return point.x > 20; }).empty());
    EXPECT_TRUE(Copies("Window").empty());
}

TEST_F(DecorationTest, EmptySlotsAreReportedAndStaticTemplatesCombined) {
    AddPark(Plot(0, 0, 20, 20));
    park->name = "Lawn";
    // A slot without a template must be reported and skipped while its neighbours are still
    // placed.
    park->TerrainEdging.emplace_back();
    park->TerrainFill.emplace_back();
    AddAsset(park->TerrainEdging, "Post").templateObject->SetStatic(true);
    AddAsset(park->TerrainFill, "Tree");
    // The engine is added by hand to set this before the run starts, so FinishRun stands in for
    // Generate.
    AddEngine().meshCombineStaticTemplates = true;
    ASSERT_EQ(FinishRun(), RunState::Whole);

    // The empty edging slot is reported for each of the park's four sides, the empty fill slot
    // once.
    EXPECT_EQ(Logged("The style 'Lawn', referenced by terrain subtype 'park' has an empty prefab slot."), 4 + 1);
    EXPECT_EQ(Copies("Post_MeshCombine").size(), 1u);
    EXPECT_TRUE(Copies("Tree_MeshCombine").empty());
}

TEST_F(DecorationTest, AGapThatWouldNeverEndARowIsASettingsErrorThatNamesTheStyle) {
    for (const std::string assets :
         {R"("TerrainEdge": [{"metersGap": 0}])", R"("kind": "TransNetwork", "TransportEdging": [{"metersGap": -4}])",
          R"("kind": "Buildings", "GroundLevelCladding": [{"metersGapAcross": 0}])",
          R"("kind": "Buildings", "TopLevelCladding": [{"metersGapBetweenFloors": 0}])"}) {
        const DataNode style = DataNode::FromText(R"({"name": "Terrace", )" + assets + "}", "style.json");
        // The call is wrapped in a lambda so that the matcher can catch the exception and look for
        // the style's name in its message.
        EXPECT_THAT([&] { OrvaneStyleInterface::ReadAsset(style); },
                    testing::ThrowsMessage<SettingsError>(testing::HasSubstr("'Terrace'")))
            << assets;
    }
}

TEST_F(DecorationTest, EachKindOfScalingSharesItsDrawsBetweenTheRightAxes) {
    OrvaneTerrainAsset asset;
    // Equal limits leave the draw no choice, so the result shows which axis each number went to.
    // With UniformXZ, for example, z takes the 2 drawn for x.
    asset.minScale = asset.maxScale = {2, 3, 4};
    SceneObject& copy = SceneObject::Create("Copy");
    SimpleRNG rng;
    using enum OrvaneScaling;
    for (const auto& [kind, scale] : std::vector<std::pair<OrvaneScaling, Vec3>>{{Uniform, Vec3(2)},
                                                                                 {NotUniform, {2, 3, 4}},
                                                                                 {UniformXZ, {2, 3, 2}},
                                                                                 {UniformXY, {2, 2, 4}},
                                                                                 {UniformYZ, {2, 3, 3}},
                                                                                 {None, Vec3(1)}}) {
        // None comes last and has to bring the scale back to 1 from the {2, 3, 3} left by the kind
        // before it.
        asset.proceduralScaling = kind;
        UpdateScaling(asset, copy, rng);
        EXPECT_TRUE(Near(copy.LocalScale(), scale)) << EnumName(kind);
    }
}

TEST_F(DecorationTest, TheSampleThemeDecoratesParksStreetsAndHousesWithoutAddingGround) {
    // Replaces the fixture's theme, so the styles set up in the constructor play no part here.
    theme = ReadAs<std::shared_ptr<OrvaneThemeInterface>>(DataNode::FromText(R"("sample/Theme")"));
    AddPark(Plot(0, 20, 80, 80));
    tile.Line("roads", {Spot(-100, 0), Spot(100, 0)}, {{"class", "street"}});
    tile.Polygon("buildings", {Plot(-90, 10, -10, 60)}, {{"height", 15}});
    ASSERT_EQ(Generate(), RunState::Whole);

    for (const char* name : {"Oak", "Hedge", "StreetLamp", "PlaneTree", "Garden", "Chimney", "Vent", "BayWindow"}) {
        const auto copies = Copies(name);
        ASSERT_FALSE(copies.empty()) << name;
        EXPECT_EQ(copies[0]->Layer(), 0) << name;
    }
    // Oaks and pines may not share a place. If no pine was placed, this checks nothing.
    for (const SceneObject* pine : Copies("Pine"))
        EXPECT_TRUE(Copies("Oak", [pine](Vec3 point) { return glm::distance(point, pine->Position()) < 1; }).empty());
}

TEST(FillFootprint, TurnsWithTheAngleOfTheRotation) {
    // The corners drop the height: y is 0 although the middle is at 5. The size counts from the
    // middle, so x is 10 ± 1 and z is 10 ± 2.
    EXPECT_THAT(GetWorldBoxCorners({10, 5, 10}, {1, 9, 2}, Quat{}),
                testing::ElementsAre(Vec3(11, 0, 12), Vec3(11, 0, 8), Vec3(9, 0, 8), Vec3(9, 0, 12)));
    // A quarter turn takes (x, z) to (-z, x), so the first corner (1, 2) becomes (-2, 1). A turn
    // the other way would give (2, -1).
    EXPECT_TRUE(Near(GetWorldBoxCorners(Vec3(0), {1, 9, 2}, AngleAxis(90, kUp))[0], {-2, 0, 1}));
}

}  // namespace
}  // namespace orvane::engine
