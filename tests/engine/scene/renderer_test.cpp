/*
 * Runs the tile renderer end to end and checks the scene it leaves behind: mesh areas and volumes,
 * ground heights found by rays, parents, materials and the tables of the tile. Input arrives in
 * two ways. Vector shapes go into the fixture's tile, and pictures into its loopback server,
 * before Generate builds the area; or hand-made features are pushed into the renderer's queues
 * after Generate and built by running its routines. Generate has to come first in either case,
 * because the helpers look up a tile that must already exist.
 */
#include <gmock/gmock.h>

#include "engine/foundation/threaded_job.h"
#include "engine/mapdata/features/orvane_building_feature.h"
#include "engine/mapdata/features/orvane_custom_object.h"
#include "engine/scene/geo_renderer_poly_clipper.h"
#include "engine/scene/shape_objects.h"
#include "engine/transport/graph/orvane_transport_network.h"
#include "platform/assets/texture.h"
#include "platform/physics/queries.h"
#include "tests/engine/scene/mesh_measures.h"
#include "tests/support/generation_test.h"

namespace orvane::engine {
namespace {

using namespace test;
using Tile = OrvaneRenderedTile;

// Tests that loop over these run the same tile data through both services, so the result may not
// depend on which one is set.
constexpr std::array kVectorServices{MapVectorService::MAPBOX_STREETS_V7_ALL, MapVectorService::MAPZEN_VECTOR_ALL};

// Two coordinate systems meet here. Shapes added to the tile, and the arguments of At, count in
// tile units with y growing southwards, while pushed features are in world metres with the origin
// at the centre of the middle tile. That tile is 32 columns of 7.5 m, so 240 m wide, and one tile
// unit is about 6 cm.
class RendererTest : public GenerationTest {
protected:
    // Looks the tile up on each call instead of keeping it, so a second Generate in the same test
    // cannot leave a stale reference here.
    static Tile& Middle() { return *Ref(Tile::TryGetOrvaneTile(kColumn, kRow)); }
    // The cast to a reference throws std::bad_cast if another kind of renderer is installed, so a
    // wrong setup stops the test at once.
    static GeoRenderer_PolyClipper& Renderer() {
        return dynamic_cast<GeoRenderer_PolyClipper&>(*Orvane::Instance().geoRenderer);
    }
    // The index follows the order in which buildings were filed, not the order of their ids, so it
    // matches the order of the polygons or pushes in a test.
    static OrvaneRenderedBuilding& Building(int index) { return *Middle().RealBuildings.nth(index)->second; }

    /// The world point of a spot of the middle tile.
    static Vec3 At(float x, float y) {
        // Tile y grows southwards but world z grows northwards, hence the subtraction: y = 0 lands
        // on the largest z of the tile, and (2048, 2048) on its centre.
        const Rect area = Middle().tileRectArea;
        return FromXZ(area.Min() + area.Size() * Vec2(x, kTileExtent - y) / float{kTileExtent});
    }

    // Drops the height of the point and casts down from 5000 m, so callers may pass a point of
    // unknown height. The mask holds land use, earth and water, which lets the ray pass through
    // roofs to the ground below them.
    static RaycastHit GroundAt(Vec3 point) {
        const auto hit =
            Raycast({FromXZ(XZ(point), 5000), kDown}, kInfinity, Orvane::Instance().LayerMask_OrvaneLanduseEarthWater);
        // Throws instead of recording a failure because callers use the hit straight away within
        // an expression and there would be no hit to return.
        if (!hit) throw std::runtime_error("no ground at " + ToString(point));
        return *hit;
    }

    /// Serves elevation from the pixel's column, where a pixel is 7.5 m and the middle tile has the columns 32 to 63.
    void ServeHills(const std::function<int(int)>& metresAtColumn) {
        // The height goes into one byte of the green channel, so metresAtColumn has to stay within
        // 0 to 255; callers clamp with std::min where a slope would run past that.
        Image image(256, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) image.At(x, y) = {128, static_cast<std::uint8_t>(metresAtColumn(x)), 0};
        // The picture is encoded once and served for whatever column and row is asked, so
        // neighbouring elevation tiles repeat the same hills.
        ServePictures([png = EncodePng(image)](int, int) { return png; });
        dataSource->useTerrainHeightServer = true;
    }

    // Answers requests for .png files with the picture for their column and row, read from the
    // last two parts of the path: "12/34.png" gives (12, 34). Other paths yield nullopt and are
    // left to the server. There is one intercept, so a later call, also through ServeHills,
    // replaces the earlier one.
    void ServePictures(const std::function<std::string(int, int)>& picture) {
        intercept = [picture](const LoopbackServer::Request& request) -> std::optional<LoopbackServer::Reply> {
            const std::filesystem::path path(request.path);
            if (path.extension() != ".png") return std::nullopt;
            return LoopbackServer::Reply{.body =
                                             picture(std::stoi(path.parent_path().filename()), std::stoi(path.stem()))};
        };
    }

    /// A feature as a parser might make it, in world metres.
    static std::shared_ptr<OrvaneBuildingFeature> NewFeature(std::string_view type, const std::string& id,
                                                             GeoRing outline, int column = kColumn) {
        // XYZ marks the outline as world metres. The column sets just the tile that the feature is
        // filed under, so a test can place the same outline under several tiles.
        auto feature = std::make_shared<OrvaneBuildingFeature>(OrvaneFeature::SrsType::XYZ);
        feature->Initialise({id, type, Tile::GetTileID(column, kRow)});
        feature->geoFeatureCoordinates_Outline = std::move(outline);
        return feature;
    }

    /// 10 m high and wide.
    static std::shared_ptr<OrvaneBuildingFeature> NewHouse(const std::string& id, double x, int column = kColumn) {
        auto house = NewFeature(kBuildingsTerrain, id, {{x, 0}, {x + 10, 0}, {x + 10, 10}, {x, 10}}, column);
        house->TopElevationMeters = 10;
        return house;
    }

    // Only queues the building. Nothing shows up in the tile until RenderPushed or a routine of
    // the renderer has run.
    static void Push(const std::shared_ptr<OrvaneBuildingFeature>& building) {
        Renderer().PushBuilding(building, *Orvane::Instance().TerrainTheme);
    }
    void RenderPushed() { RunToEnd(Renderer().PopAllFeatures_Async()); }
};

TEST_F(RendererTest, TerrainCoversItsTileOnceAndAnIslandOnTheEdgeStaysDry) {
    tile.Polygon("landuse", {Box(1000, 1000, 3000, 3000)}, {{"class", "park"}, {"kind", "park"}});
    // The hole touches the western edge of the tile, so the island is bounded partly by the tile
    // itself. The lake also covers part of the park, which gives three layers to sort out.
    tile.Polygon("water", {Box(0, 0, 2000, 4096), Reversed(Box(0, 200, 500, 700))});
    ASSERT_EQ(Generate(), RunState::Whole);

    // Earth, land use and water are cut against each other, so their upward areas must add up to
    // the tile's area: an overlap would raise the sum and a gap would lower it.
    float covered = 0;
    for (const auto* table : {&Middle().RealEarth, &Middle().RealLandUse, &Middle().RealWater})
        for (const auto& [id, polygon] : *table) covered += AreaFacing(MeshOf(polygon->Object()));
    EXPECT_NEAR(covered, Middle().tileRectArea.width * Middle().tileRectArea.height, 1);
    EXPECT_EQ(GroundAt(At(200, 400)).Object().Layer(), GetLayerForTerrainType("EARTH"));
    // This spot lies in both the park and the lake, and water has to win. The next one is in the
    // park alone.
    EXPECT_EQ(GroundAt(At(1500, 2000)).Object().Layer(), GetLayerForTerrainType("WATER"));
    EXPECT_EQ(GroundAt(At(2500, 2000)).Object().Parent()->Name(), "landuse-park");
}

TEST_F(RendererTest, ARaisedBuildingWithACourtyardIsOneSolidWhicheverWayItsRingsWind) {
    tile.Polygon("buildings", {Box(1000, 1000, 2000, 2000), Reversed(Box(1250, 1250, 1750, 1750))},
                 {{"height", 12}, {"min_height", 2}});
    for (const MapVectorService service : kVectorServices) {
        SCOPED_TRACE(EnumName(service));
        dataSource->mapService = service;
        ASSERT_EQ(Generate(), RunState::Whole);
        ASSERT_EQ(Middle().RealBuildings.size(), 1u);
        const SceneObject& object = Building(0).Object();
        const float roof = AreaFacing(MeshOf(object));
        // The courtyard is 500 units wide in a block of 1000, so it takes a quarter of the square
        // and leaves 0.75 of it as roof.
        EXPECT_NEAR(roof, 0.75f * SqrLength(At(1000, 1000) - At(2000, 1000)), 0.03f * roof);
        // A raised building shows its underside, so the faces that look down must cover as much as
        // the roof.
        EXPECT_NEAR(AreaFacing(MeshOf(object), kDown), roof, 0.01f);
        // The body reaches from min_height 2 to height 12, hence 10 m, while the object itself
        // sits at roof level, at 12.
        EXPECT_NEAR(MeshOf(object).GetBounds().Size().y, 10, 1e-3);
        EXPECT_NEAR(object.Position().y, 12, 1e-3);

        // Walls hang in child objects. Those of the courtyard have to face the other way for the
        // sum to come out as roof area times height; otherwise the courtyard would count as
        // filled.
        float enclosed = 0;
        for (const SceneObject* sides : object.Children()) enclosed += VolumeWithinWalls(MeshOf(*sides));
        EXPECT_NEAR(enclosed, 10 * roof, 1);
    }
}

TEST_F(RendererTest, HillsFollowTheElevationEvenAfterAFlatRun) {
    ASSERT_EQ(Generate(), RunState::Whole);
    // Flat ground needs no grid of inner points, so the first run leaves a small mesh. The second
    // run must not reuse it.
    EXPECT_LT(MeshOf(GroundAt(At(9, 9)).Object()).VertexCount(), 10);

    ServeHills([](int column) { return 100 - std::min(3 * std::abs(column - 48), 100); });
    ASSERT_EQ(Generate(), RunState::Whole);
    // A column is 128 units wide, so 1088 is the centre of column 32 + 8 = 40, which is 8 away
    // from the ridge at 48: 100 - 3 * 8 = 76. The next line is its mirror image, column 56.
    EXPECT_NEAR(GroundAt(At(1088, 1000)).point.y, 76, 1);
    EXPECT_NEAR(GroundAt(At(3136, 3000)).point.y, 76, 1);
    EXPECT_FALSE(GroundAt(At(9, 9)).Object().RequireComponent<MeshRenderer>().CastsShadows());
}

TEST_F(RendererTest, BuildingsStandOnTheSlopeEvenWhereNoGroundIsBuilt) {
    ServeHills([](int column) { return std::min(2 * column, 255); });
    tile.Polygon("buildings", {Box(1000, 1000, 2000, 2000)}, {{"height", 12}});
    // Reaches past the tile's edge at 4096 with its centre at 4200. That is column 64, where the
    // slope gives 2 * 64 = 128 m though no ground is built there, so the height has to come from
    // the elevation data and not from a ray.
    tile.Polygon("buildings", {Box(4000, 1000, 4400, 1400)}, {{"height", 12}});
    ASSERT_EQ(Generate(), RunState::Whole);

    EXPECT_NEAR(Building(0).GroundHeight(), GroundAt(At(1500, 1500)).point.y, 0.1f);
    const Bounds walls = Building(0).Object().FindChild("sides")->RequireComponent<MeshCollider>().GetBounds();
    // The slope falls towards the west, so the western wall is the one that would hang in the air
    // if the walls ended at the building's own ground height.
    EXPECT_LT(walls.min.y, GroundAt(At(1000, 1500)).point.y) << "no gap on the downhill side";
    EXPECT_NEAR(Building(1).GroundHeight(), 128, 3) << "its centre lies outside the area";
}

TEST_F(RendererTest, TerrainAndBuildingsFollowTheSmoothingAlongRoadsButNotTunnels) {
    // A ridge of 70 m between tile x 1536 and 2560, with 50 m on both sides. The roads cross it at
    // right angles, and x = 2048 is its middle.
    ServeHills([](int column) { return column >= 44 && column < 52 ? 70 : 50; });
    dataSource->smoothTerrainUnderRoads = true;
    tile.Line("roads", {{0, 1000}, {4096, 1000}}, {{"class", "street"}});
    tile.Line("roads", {{0, 3000}, {4096, 3000}}, {{"class", "street"}, {"structure", "tunnel"}});
    tile.Polygon("buildings", {Box(2000, 1080, 2100, 1140)}, {{"height", 12}});
    ASSERT_EQ(Generate(), RunState::Whole);

    // The street is levelled from 70 towards the 50 on either side, whereas the tunnel on the next
    // line leaves the ridge as it was.
    EXPECT_NEAR(GroundAt(At(2048, 1000)).point.y, 58, 1);
    EXPECT_NEAR(GroundAt(At(2048, 3000)).point.y, 70, 0.1f);
    EXPECT_NEAR(Building(0).GroundHeight(), GroundAt(At(2050, 1110)).point.y, 1);
    // Without smoothing the house beside the street would stand at 70, so staying under 65 shows
    // that it uses the levelled ground too.
    EXPECT_LT(Building(0).GroundHeight(), 65);
}

TEST_F(RendererTest, ABuildingIsFiledOnceUnlessItsAreaIsFilteredOut) {
    ASSERT_EQ(Generate(), RunState::Whole);
    // One id under three neighbouring tiles, as when a building is delivered with more than one of
    // them. It must be filed once.
    for (int tiles = 0; tiles < 3; ++tiles) Push(NewHouse("terminal", 0, kColumn + tiles));
    theme->BuildingTerrain->filterBuildingsByArea = true;
    theme->BuildingTerrain->minAreaSqrMeters = 50;
    theme->BuildingTerrain->maxAreaSqrMeters = 100;
    // The limits of 50 and 100 are inclusive, so 49 and 101 go. An area of 0 passes although it is
    // below the minimum.
    for (const int area : {0, 49, 50, 100, 101}) {
        const auto house = NewHouse(std::to_string(area), area);
        house->Area = area;
        Push(house);
    }
    RenderPushed();

    using testing::Key;
    EXPECT_THAT(Middle().RealBuildings, testing::ElementsAre(Key("terminal"), Key("0"), Key("50"), Key("100")));
    // The count would exceed four if a copy of the terminal had been filed under a neighbouring
    // tile.
    EXPECT_EQ(Tile::RefreshStatistics().stats_RealBuildings_count, 4);
    // Four buildings and the one earth from Generate make five; a second earth would make six.
    EXPECT_EQ(Middle().Object().GetComponentsInChildren<OrvaneRenderedTerrain>().size(), 5u)
        << "the earth is not redone";
}

TEST_F(RendererTest, ABadFeatureCostsOnlyItself) {
    ServeHills([](int) { return 10; });
    ASSERT_EQ(Generate(), RunState::Whole);
    Push(NewFeature(kBuildingsTerrain, "not a number", {{0, 0}, {NAN, 5}, {5, 5}}));
    Push(NewFeature(kBuildingsTerrain, "stray", {{0, 0}, {0, 5}, {1e9, 5}}));
    Push(NewFeature(kBuildingsTerrain, "sliver", {{0, 0}, {0, 5}, {1e-4, 5}}));
    Push(NewHouse("sound", 20));
    // Unlike the stray building, oversized water is kept and cut down to the tile, which the width
    // check at the end confirms.
    Renderer().PushWater(NewFeature(kWaterTerrain, "ocean", {{0, 0}, {0, 1e7}, {1e7, 0}}),
                         *Orvane::Instance().TerrainTheme);
    RenderPushed();

    EXPECT_THAT(Middle().RealBuildings, testing::ElementsAre(testing::Key("sound")));
    // The outline with NAN and the one reaching to 1e9 are logged. The sliver lies close to the
    // tile and is dropped without this message.
    EXPECT_EQ(Logged("nowhere near its tile"), 2);
    EXPECT_LT(MeshOf(Middle().RealWater.front().second->Object()).GetBounds().Size().x, 400);
}

TEST_F(RendererTest, AnUnreadableElevationTileLeavesAFlatCityAndAFailedRun) {
    dataSource->useTerrainHeightServer = true;
    ServePictures([](int, int) { return "not a picture"; });
    tile.Polygon("buildings", {Box(1000, 1000, 2000, 2000)}, {{"height", 12}});
    // The run reports failure but still finishes: the ground falls back to height 0 and the
    // building stands on it with its roof at 12.
    EXPECT_EQ(Generate(), RunState::Failed);
    EXPECT_NEAR(GroundAt(At(9, 9)).point.y, 0, 1e-3);
    EXPECT_NEAR(Building(0).Object().Position().y, 12, 1e-3);
}

TEST_F(RendererTest, JobsOnWorkersBuildTheSameTile) {
    tile.Polygon("water", {Box(0, 0, 900, 900)}).Polygon("buildings", {Box(1000, 1000, 2000, 2000)});
    std::vector<std::vector<Vec3>> runs;
    for (const bool onWorkers : {false, true}) {
        // The first pass works without threads and serves as the reference for the second.
        JobScheduler::Instance().DISABLE_THREADING = !onWorkers;
        ASSERT_EQ(Generate(), RunState::Whole);
        std::vector<Vec3>& vertices = runs.emplace_back();
        for (const MeshRenderer* shown : Middle().Object().GetComponentsInChildren<MeshRenderer>())
            for (const Vec3& vertex : shown->GetMesh()->Vertices()) vertices.push_back(vertex);
    }
    // Guards the comparison below, which two empty lists would also pass. The comparison includes
    // the order of the vertices, so jobs may finish in any order but not be put together in
    // another.
    EXPECT_GT(runs[0].size(), 20u);
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(RendererTest, ATileBuildsTenObjectsAFrameWaitsWhilePausedAndStopsWhenItGoes) {
    ASSERT_EQ(Generate(), RunState::Whole);
    // With 35 houses the queue is not used up within the steps below, so the counts show the limit
    // per frame and not the end of the work.
    for (int i = 0; i < 35; ++i) Push(NewHouse(std::to_string(i), i));
    Routine routine = Renderer().PopAllFeaturesForTile_Async(Middle().GetTileID(), false);
    std::vector<std::size_t> built;
    for (const bool paused : {false, false, true, false}) {
        Middle().pauseRendering = paused;
        routine.Step();
        built.push_back(Middle().RealBuildings.size());
    }
    // The first step builds nothing, the second ten, the paused one none, and the fourth carries
    // on where the second stopped.
    EXPECT_THAT(built, testing::ElementsAre(0, 10, 10, 20));

    // Refresh removes the tile under a routine that is still waiting. Its next step has to notice
    // that and end without building the remaining houses.
    Renderer().Refresh(Orvane::Instance().Project());
    EXPECT_FALSE(routine.Step());
    EXPECT_EQ(FindObject(GeoRenderer::kRootName)->ChildCount(), 0);
}

TEST_F(RendererTest, APartJoinsTheBuildingThatItsCornerTouches) {
    ASSERT_EQ(Generate(), RunState::Whole);
    // The houses are 10 m wide, so the part at 5 has corners on the outline of the house at 0,
    // while the part at 40 touches nothing and stays beside it.
    for (const double x : {0, 5, 40}) {
        const auto house = NewHouse(std::to_string(x), x);
        house->IsChild = x > 0;
        Push(house);
    }
    RenderPushed();
    Renderer().GroupBuildingsUnderParent(Middle());

    EXPECT_EQ(Building(1).Object().Parent(), &Building(0).Object());
    // The pivot is the centre of the roof: x = 5 + 5, y = 10, z = 5. Applying the parent's scale
    // of 1.005 to the part would shift it by 2.5 cm, which the tolerance of 1 mm would reveal.
    EXPECT_TRUE(Near(Building(1).Object().Position(), {10, 10, 5}, 1e-3f));
    EXPECT_EQ(Building(0).Object().LocalScale(), Vec3(1.005f));
    EXPECT_EQ(Building(1).Object().FindChild("sides")->RequireComponent<MeshRenderer>().Materials(),
              Building(0).Object().FindChild("sides")->RequireComponent<MeshRenderer>().Materials());
    EXPECT_EQ(Building(2).Object().Parent(), Building(0).Object().Parent());
}

TEST_F(RendererTest, MaterialsAreDrawnEvenlyAndAPartTakesThoseThatItsBuildingShows) {
    ASSERT_EQ(Generate(), RunState::Whole);
    // Held by reference, so the edits below change the theme itself. They have to come before
    // RenderPushed, when the houses take their materials.
    MaterialSets& sets = Orvane::Instance().TerrainTheme->BuildingTerrain->GetTerrainSubType("")->style->SideMaterial;
    sets.resize(4);
    for (OrvaneMaterial& set : sets) set.mainMaterial = std::make_shared<Material>();
    for (int i = 0; i < 200; ++i) Push(NewHouse(std::to_string(i), i));
    RenderPushed();

    const auto wallsOf = [](int building) {
        return Building(building).Object().FindChild("sides")->RequireComponent<MeshRenderer>().GetMaterial();
    };
    std::map<std::shared_ptr<Material>, int> picks;
    for (int i = 0; i < 200; ++i) ++picks[wallsOf(i)];
    // An even draw gives 50 houses to each of the four materials; more than 35 leaves room for
    // chance.
    EXPECT_THAT(picks, testing::AllOf(testing::SizeIs(4), testing::Each(testing::Pair(testing::_, testing::Gt(35)))));
    for (int i = 1; i < 10; ++i) {
        // Building 0 takes on another look each time, so the copy must follow the materials shown
        // by the source rather than draw again.
        Building(0).CloneBuildingMaterials(Building(i), false, false);
        EXPECT_EQ(wallsOf(0), wallsOf(i));
    }
}

TEST_F(RendererTest, RootIdsThatLoopMakeNoCycle) {
    dataSource->mapService = MapVectorService::MAPZEN_VECTOR_ALL;
    // Building 1 names itself as root, 2 and 3 name each other, and 4 names an id that does not
    // exist.
    for (const auto& [id, root] : {std::pair(1, 1), {2, 3}, {3, 2}, {4, 99}})
        tile.Polygon("buildings", {Box(500 * id, 100, 500 * id + 300, 400)}, {{"root_id", root}}, id);
    ASSERT_EQ(Generate(), RunState::Whole);

    const SceneObject* container = Building(0).Object().Parent();
    EXPECT_EQ(container->Parent(), &Middle().Object());
    // Building 2 goes under 3 first. The link from 3 back to 2 would then close a circle, so 3
    // stays in the container.
    EXPECT_EQ(Building(1).Object().Parent(), &Building(2).Object());
    EXPECT_EQ(Building(2).Object().Parent(), container);
    EXPECT_EQ(Building(3).Object().Parent(), container);
}

TEST_F(RendererTest, OverlaysLieWhereTheyBelongAndOnlyEqualImagesShareAMaterial) {
    dataSource->useOverlayImageServer = true;
    dataSource->overlayImageZoomLevel = 18;
    // Red in the east, green in the south, and blue in the upper half of each picture.
    ServePictures([](int column, int row) {
        Image image(8, 8, {static_cast<std::uint8_t>(column % 2 * 255), static_cast<std::uint8_t>(row % 2 * 255), 0});
        for (int i = 0; i < 32; ++i) image.Data()[i].b = 255;
        return EncodePng(image);
    });
    // With one set of top materials the draw cannot make two roofs differ, so a difference comes
    // from the image.
    theme->BuildingsToRender[0].style->TopMaterial.resize(1);
    for (const TileSpot spot : {TileSpot{2500, 300}, {3000, 300}, {300, 3500}})
        tile.Polygon("buildings", {Box(spot.x, spot.y, spot.x + 200, spot.y + 200)});
    ASSERT_EQ(Generate(), RunState::Whole);

    const auto materialOf = [](const SceneObject& object) {
        return object.RequireComponent<MeshRenderer>().GetMaterial();
    };
    const auto expectDraped = [&](const SceneObject& object) {
        for (int i = 0; i < MeshOf(object).VertexCount(); ++i) {
            const Vec3 world = object.TransformPoint(MeshOf(object).Vertices()[i]);
            // Vertices within a metre of the seams between pictures are skipped, because either
            // neighbour's colour could be right there.
            if (std::abs(world.x) < 1 || std::abs(world.z) < 1) continue;
            const bool upperHalf = world.z > At(0, 1024).z || (world.z < 0 && world.z > At(0, 3072).z);
            const Color wanted{float(world.x > 0), float(world.z < 0), float(upperHalf), 1};
            EXPECT_EQ(ToColor32(materialOf(object)->mainTexture->GetPixelBilinear(MeshOf(object).Uvs()[i])),
                      ToColor32(wanted))
                << ToString(world);
        }
    };
    expectDraped(GroundAt(At(9, 9)).Object());
    for (int i = 0; i < 3; ++i) expectDraped(Building(i).Object());
    // The first two buildings lie in the north-eastern picture and share its material, and the
    // third lies in the south-western one.
    EXPECT_EQ(materialOf(Building(0).Object()), materialOf(Building(1).Object()));
    EXPECT_NE(materialOf(Building(0).Object()), materialOf(Building(2).Object()));
}

TEST_F(RendererTest, TheRegistryKnowsNeighboursAndUnloadsWhatItDestroys) {
    // Large enough for three by three tiles, so the middle one has 8 neighbours and a corner one
    // has 3.
    metres = 400;
    ASSERT_EQ(Generate(), RunState::Whole);
    EXPECT_EQ(Middle().GetExistingNeighbours().size(), 8u);
    EXPECT_EQ(Tile::TryGetOrvaneTile(kColumn - 1, kRow - 1)->GetExistingNeighbours().size(), 3u);
    const auto beyond = [](Vec3 point) {
        return Middle().PointOnEdge(point, 0.15f).value_or(Tile::EdgeContact()).neighbourTile;
    };
    EXPECT_EQ(beyond(At(2000, 0)), Tile::TryGetOrvaneTile(kColumn, kRow - 1));
    EXPECT_EQ(beyond(At(4096, 2000)), Tile::TryGetOrvaneTile(kColumn + 1, kRow));
    // 20 units are about 1.2 m, well outside the tolerance of 0.15 m.
    EXPECT_FALSE(Middle().PointOnEdge(At(2000, 20), 0.15f));
    // Missing parts, letters, fractions and a number too large for a 32-bit int must be refused
    // without creating a tile.
    for (const char* id : {"", "12", "12,", "a,b", "1.5,2", "99999999999,1"})
        EXPECT_FALSE(Tile::GetOrCreateOrvaneTile(id)) << id;

    // The copy of the pointer keeps the network alive after its tile is gone, so that it can still
    // be asked whether it was unloaded.
    const std::shared_ptr<OrvaneTransportNetwork> network = Middle().transportNetwork;
    Tile::DestroyOrvaneTileSceneObject(Middle().GetTileID());
    EXPECT_TRUE(network->NetworkUnloaded());
    // The destroyed tile still counts in the first list but no longer in the second.
    EXPECT_EQ(Tile::LoadedOrvaneTiles().size(), 9u);
    EXPECT_EQ(Tile::LoadedTiles().size(), 8u);
}

TEST_F(RendererTest, AReplacedRoadHandsOverItsDecoration) {
    ASSERT_EQ(Generate(), RunState::Whole);
    // A Ref turns false once its object is destroyed, which is what the checks below rely on.
    const Ref<SceneObject> old = SceneObject::Create("old");
    const Ref<SceneObject> lamp = SceneObject::Create("lamp", old.Get());
    const Ref<SceneObject> fresh = SceneObject::Create("new");
    // Both roads use the same key, so the second call replaces the first: the lamp moves to the
    // new road before the old one is destroyed with its children.
    for (const auto& road : {old, fresh})
        Middle().AddOrReplaceRoad("road", road->AddComponent<OrvaneRenderTerrainRoad>());
    EXPECT_FALSE(old);
    EXPECT_EQ(lamp->Parent(), fresh.Get());
    Middle().ClearRealRoads();
    EXPECT_FALSE(lamp);
}

TEST_F(RendererTest, MarkersArePlacedOnceAndOnlyWhenOverlaysAreOn) {
    ASSERT_EQ(Generate(), RunState::Whole);
    SceneObject& pin = SceneObject::Create("pin");
    pin.SetLocalScale(Vec3(2));
    Renderer().PushCustomObject({.ParentTileID = Middle().GetTileID(),
                                 .worldPosition = {1, 2, 3},
                                 .scale = 3,
                                 .templateObject = pin,
                                 .rawData = "row"});
    RunToEnd(Renderer().PopAllCustomObjects_Async());
    // With overlays off the marker is not placed, yet it stays queued, since the later runs place
    // it without another push.
    EXPECT_TRUE(Middle().RenderedCustomObjects.empty());

    Orvane::Instance().Project().DataSource->useCustomDataOverlay = true;
    // Runs twice to show that a second pass does not place the same marker again.
    for (int file = 0; file < 2; ++file) RunToEnd(Renderer().PopAllCustomObjects_Async());
    ASSERT_EQ(Middle().RenderedCustomObjects.size(), 1u);
    const SceneObject& marker = Middle().RenderedCustomObjects[0]->Object();
    EXPECT_TRUE(Near(marker.Position(), {1, 2, 3}));
    // The template's own scale of 2 is multiplied by the pushed scale of 3.
    EXPECT_TRUE(Near(marker.Scale(), Vec3(6)));
    EXPECT_EQ(marker.Parent()->Name(), "CustomDataOverlays-DataOverlay");
}

}  // namespace
}  // namespace orvane::engine
