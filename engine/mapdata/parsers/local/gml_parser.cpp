/*
 * Reads buildings and road links from local GML files and has them rendered tile by tile, though
 * no tile is downloaded. Each file is parsed in turn, and each feature is assigned to the tile
 * that holds its first coordinate pair. ClaimTile records these tiles in claimedTiles_ as features
 * are read, and RenderClaimedTiles empties that record after the last file. A tile touched by
 * several files is thus rendered once, with the features of all of them.
 */
#include "engine/mapdata/parsers/local/gml_parser.h"

#include <pugixml.hpp>

#include "engine/core/data_source/data_source.h"
#include "engine/core/orvane.h"
#include "engine/foundation/stats/benchmarker.h"
#include "engine/foundation/tools/parsing.h"
#include "engine/mapdata/features/coordinate_lists.h"
#include "engine/mapdata/features/feature_properties.h"
#include "engine/mapdata/features/orvane_building_feature.h"
#include "engine/mapdata/features/orvane_transport_feature.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "engine/mapdata/io/xml_utility.h"
#include "engine/mapdata/services/vector_tile.h"
#include "engine/scene/geo_renderer.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

using Road = OrvaneTransportFeature;

// Features without a gml:id all share this text, which is why buildings need the extra step in
// ParseBuildingNode.
constexpr const char* kMissingID = "unknown";

/// All the text of an element, which comments may have cut into pieces.
std::string InnerText(const pugi::xml_node& element) {
    // Child elements have an empty value, so text nested deeper is left out. An empty node gives
    // an empty string, which ClaimTile later turns down.
    std::string text;
    for (const pugi::xml_node& child : element.children()) text += child.value();
    return text;
}

/// False, with the failure reported, when the file cannot be read.
bool LoadLocalFile(const std::string& pathName, pugi::xml_document& document) {
    const std::string heading = "Loading local file : " + pathName + "...";
    Log(LogLevel::Info, heading);
    const TimedPass pass(heading, {.hide = true});
    // LoadDocument reports its failures as runtime errors. They end here, so one unreadable file
    // does not keep the next from loading.
    try {
        XmlUtility::LoadDocument(pathName, document);
    } catch (const std::runtime_error& error) {
        ReportMissingMapData(error.what());
        return false;
    }
    LogInfo("Loading complete. Time to load : {:.3f} seconds.", pass.Stat().TimeTaken());
    return true;
}

pugi::xml_node FindCentreline(const pugi::xml_node& roadLink) {
    // When several line strings begin with a gml:posList, the last one wins. A missing element
    // needs no check, since pugixml answers calls on an empty node with further empty nodes.
    pugi::xml_node positions;
    for (const pugi::xml_node& line : roadLink.child("net:centrelineGeometry").children("gml:LineString"))
        if (std::string_view(line.first_child().name()) == "gml:posList") positions = line.first_child();
    return positions;
}

void ReadRoadProperties(const pugi::xml_node& roadLink, FeatureProperties& properties) {
    // The form of way is added even when the element is missing, then as empty text, while the
    // tunnel property appears only for a tunnel.
    properties.Add(Road::PROPERTY_NAME_FORM_OF_WAY, std::string_view(roadLink.child_value("road:formOfWay")));
    if (std::string_view(roadLink.child_value("road:structure")) == "Tunnel")
        properties.Add(Road::PROPERTY_NAME_IS_TUNNEL, Road::PROPERTY_IS_YES);
    const auto link = [&](const char* end) -> std::string_view {
        return roadLink.child(end).attribute("xlink:href").value();
    };
    properties.Add(Road::PROPERTY_NAME_NODE_START, link("net:startNode"));
    properties.Add(Road::PROPERTY_NAME_NODE_END, link("net:endNode"));
}

}  // namespace

GeoDataParser_GML::GeoDataParser_GML() : GeoDataParser_GenericVector("GML Vector Tiles") {
    // During construction a virtual call reaches this class's own version, so the road kinds are
    // in place before any file is read.
    Refresh();
}

// The keys must match the text of the file exactly, including case and spaces. ReadClassification
// logs any text that is not listed.
void GeoDataParser_GML::Refresh() {
    roadKinds_ = {{"A Road", "highway"},
                  {"B Road", "major_road"},
                  {"Unclassified", "minor_road"},
                  {"Not Classified", "minor_road"}};
}

Routine GeoDataParser_GML::LoadMapData(OrvaneProject& project, TileLoadOptions /*options*/) {
    const OrvaneDataSource& source = *project.DataSource;
    if (!source.useLocalFiles) co_return;
    currTileRange = project.Geofence->tileRange;

    // A copy, so that putting the primary file in front does not change the data source's own
    // list.
    std::vector<std::string> files = source.additionalLocalFiles;
    files.insert(files.begin(), source.primaryLocalFile);
    for (const std::string& file : files)
        if (!file.empty()) co_await RunPass(ParseLocalFile(file));
    co_await RenderClaimedTiles();
}

// The path is taken by value, so the routine holds its own string across the frames it waits.
Routine GeoDataParser_GML::ParseLocalFile(std::string pathName) {
    // Nodes are mere handles into this document, which must therefore live until the walk is over.
    pugi::xml_document document;
    if (!LoadLocalFile(pathName, document)) co_return;

    const std::string heading = "Iterating through now loaded local file..";
    Log(LogLevel::Info, heading);
    const TimedPass pass(heading, {.hide = true});
    int nodeCount = 0;
    for (const pugi::xml_node& node : document.children()) {
        // The wait falls between top-level nodes, so everything below one root element is parsed
        // within a single frame. The count covers these nodes and not the features.
        co_await NextFrame();
        ++nodeCount;
        ParseGmlNode(node);
    }
    LogInfo("nodeCount = {}", nodeCount);
}

// A building or road link ends the descent, whether or not its switch is on, so nothing nested
// inside one is found as a feature of its own. Other elements are searched through all their
// children, because |= does not stop at the first success. The recursion is bounded by the depth
// check in LoadDocument.
bool GeoDataParser_GML::ParseGmlNode(const pugi::xml_node& node) {
    const std::string_view name = node.name();
    if (name == "gml:Building") return includeBuildings && ParseBuildingNode(node);
    if (name == "road:RoadLink") return includeRoads && ParseRoadLinkNode(node);
    bool madeFeature = false;
    for (const pugi::xml_node& child : node.children()) madeFeature |= ParseGmlNode(child);
    return madeFeature;
}

bool GeoDataParser_GML::ParseBuildingNode(const pugi::xml_node& node) {
    // Only the first gml:posList below the geometry is used. The numbers are views into this text,
    // so it has to outlive them.
    const std::string text =
        InnerText(XmlUtility::GetDecendantXMLNode("gml:posList", node.child("gml:geometryProperty")));
    const std::vector<std::string_view> numbers = MiscTools::SplitWords(text);
    const std::optional<std::string> tileID = ClaimTile(numbers);
    if (!tileID) return false;

    FeatureProperties properties;
    ReadClassification(node, "kind_detail", properties);
    // Of three buildings without an id, the first stays "unknown" and the other two get unique
    // ids. The flag is touched only when the id is missing, and it carries over from one file to
    // the next.
    const pugi::xml_attribute id = node.attribute("gml:id");
    const auto building = std::make_shared<OrvaneBuildingFeature>(GenericGeoLocation::SrsType::BNG);
    if (!building->InitialiseWithBNG({id.as_string(kMissingID), kBuildingsTerrain, *tileID, &properties}, numbers))
        return false;
    // The renderer builds one building for each id.
    if (!id && std::exchange(hasBuildingWithoutID_, true)) building->MakeFeatureIDUnique();
    building->PushToRenderer();
    return true;
}

// Follows the same steps as a building: the coordinates choose the tile, and a link whose tile
// cannot be claimed is dropped before its properties are read.
bool GeoDataParser_GML::ParseRoadLinkNode(const pugi::xml_node& node) {
    const std::string text = InnerText(FindCentreline(node));
    const std::vector<std::string_view> numbers = MiscTools::SplitWords(text);
    const std::optional<std::string> tileID = ClaimTile(numbers);
    if (!tileID) return false;

    FeatureProperties properties;
    ReadClassification(node, Road::PROPERTY_NAME_KIND, properties);
    ReadRoadProperties(node, properties);
    const std::string_view id = node.attribute("gml:id").as_string(kMissingID);
    const auto road = std::make_shared<Road>(GenericGeoLocation::SrsType::BNG);
    if (!road->InitialiseWithBNG({id, kRoadsTerrain, *tileID, &properties}, numbers)) return false;
    road->Instantiate();
    return true;
}

// Roads and buildings store the result under different keys. Without a classification nothing is
// added, and with an unmapped one the error is logged; in both cases the feature is still made.
void GeoDataParser_GML::ReadClassification(const pugi::xml_node& feature, std::string_view key,
                                           FeatureProperties& properties) const {
    const pugi::xml_node classification = feature.child("road:roadClassification");
    if (!classification) return;
    const std::string text = InnerText(classification);
    if (const auto kind = roadKinds_.find(text); kind != roadKinds_.end())
        properties.Add(key, kind->second);
    else
        LogError("Unmapped gml road classification for road type '{}'", text);
}

std::optional<std::string> GeoDataParser_GML::ClaimTile(std::span<const std::string_view> numbers) {
    // From "530000 180000 530100 180050" only the first pair is read. The minimum matters because
    // taking two elements of a shorter span is undefined.
    const std::optional<GeoRing> first = ReadGridPairs(numbers.first(std::min<std::size_t>(numbers.size(), 2)));
    const OrvaneGeoFence& fence = *Orvane::Instance().Project().Geofence;
    // The first point decides for the whole feature, so a road that starts outside the area is
    // dropped even if it later enters it.
    if (!first || first->empty() || !fence.ContainsCoordinatesBNG(first->front().x, first->front().y))
        return std::nullopt;
    // The grid is turned a little against the area, so a corner of its box may lie just outside.
    const TileCoordinates tile =
        fence.GetTileCoordinatesFromXYZ(fence.ConvertBNGToXYZ(*first, 0).front(), {.limitToFence = true});
    // The row goes first here, and RenderClaimedTiles unpacks the pair in that order, while
    // MakeTileID takes the column first.
    claimedTiles_.emplace(tile.y, tile.x);
    return MakeTileID(tile.x, tile.y);
}

Routine GeoDataParser_GML::RenderClaimedTiles() {
    // The renderer takes its orders as map tiles; these stand for places, and download nothing.
    currTiles.clear();
    // The exchange leaves the record empty, so tiles claimed now are not rendered again by a later
    // call.
    for (const auto& [row, column] : std::exchange(claimedTiles_, {})) {
        const auto tile = std::make_shared<MapServerVectorTile>();
        tile->xAbsolute = column;
        tile->yAbsolute = row;
        currTiles.push_back(tile);
        // As in the generic parser, false leaves the roads to the transport pass.
        Orvane::Instance().geoRenderer->PopAllFeaturesForTile(*tile, false);
    }
    // All orders are placed before the first wait. The routine then checks once a frame and ends
    // when each tile reports that it is rendered.
    for (const std::shared_ptr<MapServerTile>& tile : currTiles)
        while (!tile->IsRendered()) co_await NextFrame();
}

}  // namespace orvane::engine
