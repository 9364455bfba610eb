/*
 * Runs the two sources that come from disk, GML survey files and CSV overlays, through a whole
 * load or generation. Each fixture switches its source on, and the tests write small files into a
 * temporary folder before they start the run. Load leaves the parsed features in a recording
 * renderer, where they can be checked directly; Generate builds real scene objects, which are then
 * searched for by component. Log lines are part of the expected result, because a faulty record is
 * reported and skipped while the rest is still read.
 */
#include "engine/mapdata/geo/geo_fence.h"
#include "engine/scene/tiles/rendered_tile.h"
#include "engine/transport/graph/orvane_transport_network.h"
#include "platform/world/scene_object.h"
#include "tests/engine/mapdata/parsers/parser_fixture.h"

namespace orvane::engine {
namespace {

using namespace test;

class GmlParserTest : public ParserTest {
protected:
    GmlParserTest() {
        source->useMapServer = false;
        source->useLocalFiles = true;
    }

    // The prefixes are not bound to any namespace, so such a file can only be read by taking its
    // tag names literally.
    std::string WriteGml(std::string_view name, std::string_view members) const {
        return folder.Write(
            name, fmt::format("<?xml version='1.0'?><os:Features><os:member>{}</os:member></os:Features>", members));
    }

    static std::string Building(std::string_view attributes, std::string_view positions) {
        return fmt::format(
            "<gml:Building {}><gml:geometryProperty><gml:Polygon><gml:posList>{}</gml:posList>"
            "</gml:Polygon></gml:geometryProperty></gml:Building>",
            attributes, positions);
    }

    // The children go in beside the geometry, so a test can leave out or reorder the elements that
    // describe the road.
    static std::string RoadLink(std::string_view positions, std::string_view children = {}) {
        return fmt::format(
            "<road:RoadLink><net:centrelineGeometry><gml:LineString><gml:posList>{}</gml:posList>"
            "</gml:LineString></net:centrelineGeometry>{}</road:RoadLink>",
            positions, children);
    }

    // A project of two tiles reaches about 190 m east and west, and 95 m north and south, of 358720 173040.
    static constexpr std::string_view kWestHouse = "358650 173100 358660 173100 358660 173110 358650 173100";
    // This house starts 130 metres east of the middle and so belongs to tile 1; the west house
    // starts 70 metres west of it, in tile 0.
    static constexpr std::string_view kEastHouse = "358850 173100 358860 173100 358860 173110 358850 173100";
};

TEST_F(GmlParserTest, BuildingsStandWhereTheGridSaysUnderTheTileOfTheirFirstPoint) {
    // Only the first building survives. Its numbers are separated by tabs, line breaks and a
    // comment, which splits the text into two nodes. The others have five numbers, a first point
    // 100 km away, an empty list and no geometry at all.
    source->primaryLocalFile =
        WriteGml("a.gml", Building("gml:id='b1'",
                                   "\n  358800\t173100.0  358810.5 173100\r\n358810.5 173112 <!-- and -->"
                                   " 358800 173100 ") +
                              Building("gml:id='odd'", "358650 173100 358660 173100 358660") +
                              Building("gml:id='far'", "458650 173100 358660 173100 358660 173110") + Building("", "") +
                              "<gml:Building/>");
    Load(2);

    ASSERT_EQ(pushed->buildings.size(), 1);
    const OrvaneFeature& building = *pushed->buildings[0];
    EXPECT_EQ(building.FeatureID, "b1");
    EXPECT_EQ(building.ParentTileID, TileID(1));
    // The closing point is kept, so a triangle has four points.
    ASSERT_EQ(building.GetWorldPoints_Outline().size(), 4);
    const Vec3 surveyed = Orvane::Instance().Project().Geofence->ConvertLatLngToXYZ(51.455371, -2.594347, 0);
    EXPECT_TRUE(Near(building.GetWorldPoints_Outline()[0], surveyed, 4));
    // The count of one belongs to the list with five numbers; empty or absent geometry is passed
    // over silently.
    EXPECT_EQ(Logged("BNG Coordinates not provided in x,y pairs!"), 1);
}

TEST_F(GmlParserTest, RoadLinksAreReadFileByFile) {
    constexpr std::string_view kLine = "358650 173100 359500 173100";
    source->primaryLocalFile = WriteGml("a.gml", RoadLink(kLine, R"(
        <road:roadClassification>B Road</road:roadClassification><road:structure>Tunnel</road:structure>
        <road:formOfWay>Slip Road</road:formOfWay><net:endNode xlink:href="#n2"/><net:startNode xlink:href="#n1"/>)"));
    // An empty path is skipped. In b.gml the first link starts 780 metres east of the middle,
    // outside the area, and is dropped although it ends inside; the same line in the other
    // direction is kept.
    source->additionalLocalFiles = {"", WriteGml("b.gml", RoadLink("359500 173100 358650 173100") + RoadLink(kLine, R"(
        <road:roadClassification>Towpath</road:roadClassification><road:structure>Bridge</road:structure>)"))};
    Load(2);

    ASSERT_EQ(pushed->roads.size(), 2);
    // endNode comes before startNode in the file, so the IDs must be matched by element name and
    // not by position.
    EXPECT_THAT(
        pushed->roads[0]->ToString(),
        testing::EndsWith(
            "FeatureKind: major_road, FormOfWay: Slip Road,FeatureSortKey: 0, IsTunnel: true, IsBridge: false , "
            "IsFeatureLink: false, FeatureHighway:  ,StartNodeID: #n1, EndNodeID: #n2]"));
    EXPECT_EQ(pushed->roads[0]->ParentTileID, TileID(0));
    // An unknown classification does not cost the road: it gets the fallback subtype and one log
    // line.
    EXPECT_EQ(pushed->roads[1]->TerrainSubtypeName, "default_fallback");
    EXPECT_EQ(pushed->roads[1]->PropertyDescription, "");
    EXPECT_EQ(Logged("Unmapped gml road classification for road type 'Towpath'"), 1);
}

TEST_F(GmlParserTest, ABadFileIsNamedAndFailsTheRunButTheOthersAreRead) {
    const std::string positions = folder.Write("secret.txt", kEastHouse);
    source->primaryLocalFile = folder.Path() / "missing.gml";
    // The entity points to a file holding the east house. If it were resolved, a second building
    // would appear beside "good".
    source->additionalLocalFiles = {
        folder.Write("cut.gml", "<os:Features><gml:Building>"),
        folder.Write("entity.gml", fmt::format("<!DOCTYPE a [<!ENTITY x SYSTEM 'file://{}'>]><a>{}</a>", positions,
                                               Building("", "&x;"))),
        WriteGml("good.gml", Building("gml:id='good'", kWestHouse))};
    Load(2);

    // Errors come in reading order and just for the missing and the truncated file. They mark the
    // run as failed, but the files after them are still read.
    EXPECT_THAT(LogLines(LogLevel::Error),
                testing::ElementsAre(testing::HasSubstr("missing.gml"), testing::HasSubstr("cut.gml")));
    EXPECT_TRUE(App().HasFailed());
    ASSERT_EQ(pushed->buildings.size(), 1);
    EXPECT_EQ(pushed->buildings[0]->FeatureID, "good");
}

TEST_F(GmlParserTest, WithTilesAsWellEverythingIsBuiltOnceByItsOwnSwitches) {
    source->useMapServer = true;
    // Local earth and roads are switched off while local buildings stay on, and none of this may
    // affect what the map server delivers.
    source->IncludeLocalEarth = source->IncludeLocalRoads = false;
    Serve(0, TileBuilder()
                 .Polygon("buildings", {Box(100, 100, 300, 300)})
                 .Line("roads", {{100, 900}, {900, 900}}, {{"class", "street"}}));
    source->primaryLocalFile =
        WriteGml("a.gml", Building("", kWestHouse) + Building("", kEastHouse) + RoadLink(kEastHouse));
    Generate(2);

    // One building comes from the tile and two from the file. The single arc in tile 0 is the
    // served street; the local road would lie in tile 1, which has none.
    EXPECT_EQ(FindComponents<OrvaneRenderedBuilding>().size(), 3);
    EXPECT_EQ(FindComponents<OrvaneRenderedTerrainPolygon>().size(), 3 + 2);
    EXPECT_EQ(OrvaneRenderedTile::TryGetOrvaneTile(TileID(0))->transportNetwork->Arcs().size(), 1);
    EXPECT_EQ(OrvaneRenderedTile::TryGetOrvaneTile(TileID(1))->transportNetwork->Arcs().size(), 0);
    // Roads of both sources are rendered in one pass, so the message must not appear once per
    // source.
    EXPECT_EQ(Logged("Rendering transport systems..."), 1);
}

class DataOverlayTest : public ParserTest {
protected:
    DataOverlayTest() { source->useCustomDataOverlay = true; }

    OrvaneCustomFile& AddFile(std::string_view name, std::string_view text) {
        OrvaneCustomFile& file = source->customDataOverlays.emplace_back();
        file.DataOverlayPathName = folder.Write(name, text);
        return file;
    }
};

TEST_F(DataOverlayTest, EachGoodRowInTheAreaGetsAMarkerScaledByItsValue) {
    // Rows are counted from the header as 0. Row 1 has too few fields, and rows 3 to 7 hold a
    // value that is not finite, does not fit its type or has a letter behind it. Row 2 is good
    // despite its spaces and extra field, and row 8 is sound but far away, hence "1 of 2" in the
    // last check.
    AddFile(
        "counts.csv",
        "name,lat,lng,unit,count\r\n"
        "short,51.455,-2.597,x\n"
        "a, 51.455 ,-2.597,x,3,extra\n"
        "b,NaN,-2.597,x,1\nc,51.455,inf,x,1\nd,51.455,-2.597,x,1e999\ne,51.455,-2.597,x,1e300\nf,51.455,-2.597,x,3m\n"
        "london,51.5,-0.12,x,3\n");
    Generate(1);

    const auto markers = FindComponents<OrvaneRenderedObject>();
    ASSERT_EQ(markers.size(), 1);
    const SceneObject& marker = markers[0]->Object();
    // A value of 3 gives 40 and, in a later test, 0 gives 10: with the default settings that is
    // (value + 1) * 10.
    EXPECT_TRUE(Near(marker.Scale(), Vec3(40)));
    EXPECT_TRUE(
        Near(marker.Position(), Orvane::Instance().Project().Geofence->ConvertLatLngToXYZ(51.455, -2.597, 0), 1e-3f));
    EXPECT_EQ(marker.Parent()->Name(), "CustomDataOverlays-counts-DataMarker");
    // Fields are shown under their header names as they stand in the file, spaces included. A
    // field beyond the header is labelled by its number, counted from 1.
    EXPECT_EQ(markers[0]->rawData, "name: a\nlat:  51.455 \nlng: -2.597\nunit: x\ncount: 3\nfield 6: extra\n");
    for (const int row : {1, 3, 4, 5, 6, 7})
        EXPECT_EQ(Logged(fmt::format("An error ocurred processing row {} + of data overlay file 'counts'", row)), 1)
            << row;
    EXPECT_EQ(Logged("The generation area does not contain 1 of 2 data points defined in the file 'counts'."), 1);
}

TEST_F(DataOverlayTest, AnEndlessHeaderIsNotCopiedIntoEveryMarker) {
    // Header names are repeated in the text of each marker, so without a bound one long name would
    // be multiplied by the number of rows.
    AddFile("wide.csv", std::string(100'000, 'x') + "\na,51.455,-2.597,x,3");
    Generate(1);
    EXPECT_LT(FindComponents<OrvaneRenderedObject>().at(0)->rawData.size(), 1000);
}

TEST_F(DataOverlayTest, FilesAreTakenInTurnAndShareOneLabel) {
    AddFile("first.csv", "header\na,51.455,-2.597,x,0");
    AddFile("empty.csv", "");
    AddFile("shapes.kml", "<kml/>").dataFileType = CustomFileType::KML;
    // The file itself exists; the changed path is what cannot be found.
    AddFile("gone.csv", "").DataOverlayPathName += ".missing";
    OrvaneCustomFile& last = AddFile("last.csv", "header\nb,51.455,-2.596,x,2");
    last.scaleMultiplyer = 0.5;
    last.scaleAdjustment = 4;
    Generate(1);
    // The second run must replace the markers of the first and reuse the label. Just the log
    // counts double.
    Generate(1);

    std::vector<float> scales;
    for (const auto* marker : FindComponents<OrvaneRenderedObject>()) scales.push_back(marker->Object().Scale().y);
    // The last file gives (2 + 4) * 0.5 = 3: the adjustment is added before the multiplier is
    // applied.
    EXPECT_THAT(scales, testing::ElementsAre(10, 3));
    EXPECT_EQ(Logged("KML File parser is currently under development, so skipping this file."), 2);
    EXPECT_EQ(Logged("Failed to find specified data overlay file"), 2);
    EXPECT_EQ(std::ranges::count(RootObjects(), "InWorldReferenceUI", &SceneObject::Name), 1);
}

}  // namespace
}  // namespace orvane::engine
