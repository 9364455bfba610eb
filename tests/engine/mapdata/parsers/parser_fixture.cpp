/*
 * Stands up a small world whose map tiles come from a loopback server, so that parsers can run on
 * hand-made tiles. Serve() stores a tile's body, the server's handler finds it again by the column
 * in the request, and Load() or Generate() makes the project and runs it to the end. The data
 * source's settings must be in place before Serve(), which picks the format from them, and the
 * tiles before the load.
 */
#include "tests/engine/mapdata/parsers/parser_fixture.h"

#include <filesystem>

#include "engine/mapdata/geo/cartography.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "engine/mapdata/geo/tile_id.h"

namespace orvane::engine {

std::vector<RecordingRenderer::Feature> RecordingRenderer::Terrain(std::string_view type) const {
    std::vector<Feature> found = terrain;
    std::erase_if(found, [&](const Feature& feature) { return feature->TerrainType != type; });
    return found;
}

// The server is the last member declared, so the replies its handler reads are built before it and
// destroyed after it.
ParserTest::ParserTest() : server([this](const auto& request) { return Answer(request.path); }) {
    source->mapService = MapVectorService::MAPBOX_STREETS_V7_ALL;
    for (const char* service : {"MAPBOX_STREETS_V7_ALL", "MAPZEN_VECTOR_ALL", "OSM_RASTER_GENERAL"})
        source->baseAddresses[service] = server.Address();
    source->cacheIsEnabled = false;
}

test::LoopbackServer::Reply ParserTest::Answer(const std::string& path) const {
    // The column is the last directory of the path: /64591/43615.json gives 64591, and less 64590
    // that is tile 1.
    const int column = std::stoi(std::filesystem::path(path).parent_path().filename());
    if (const auto reply = replies.find(column - kFirstColumn); reply != replies.end()) return reply->second;
    return otherReply.value_or(test::LoopbackServer::Reply{.body = path.ends_with(".json") ? "{}" : ""});
}

OrvaneProject& ParserTest::MakeProject(int tileCount) {
    constexpr int kTileMeters = 190;
    Orvane& engine = Orvane::Instance();
    engine.Init();
    engine.defaultOrvaneStyle = std::make_shared<OrvaneStyle>();
    theme->IncludeImageOverlays = source->useOverlayImageServer;
    theme->IncludeDataOverlays = source->useCustomDataOverlay;
    theme->LoadSubtypes();
    engine.dataSource = source;
    engine.TerrainTheme = theme;
    // The centre lies mid-row and halfway along the tiles, and the area stops short of the outer
    // borders so that it touches no neighbour. For 8 tiles the width is 190 * 8 - 95 = 1425 m,
    // which leaves 47.5 m free at each end.
    const OrvanePlace place{"Bristol", Cartography::GetTileYBottomSideToLat(kRow + 0.5, Orvane::kZoomLevel),
                            Cartography::GetTileXLeftSideToLng(kFirstColumn + tileCount / 2.0, Orvane::kZoomLevel),
                            kTileMeters / 2, kTileMeters * tileCount - kTileMeters / 2};
    engine.ProjectManager.ActiveProject = OrvaneProjectManager::NewOrvaneProject(place, Orvane::kZoomLevel);
    return engine.Project();
}

void ParserTest::Load(int tileCount, TileLoadOptions options) {
    OrvaneProject& project = MakeProject(tileCount);
    Orvane& engine = Orvane::Instance();
    // Each load gets a new recorder, so features of an earlier load are never counted again.
    engine.geoRenderer = pushed = std::make_shared<RecordingRenderer>();
    pushed->Refresh(project);
    RunToEnd(engine.geoDataParser->LoadMapData(project, options));
}

void ParserTest::Generate(int tileCount) {
    RunToEnd(MakeProject(tileCount).GenerateScene());
}

void ParserTest::Serve(int tile, const test::TileBuilder& content) {
    const bool isBinary = source->mapService == MapVectorService::MAPBOX_STREETS_V7_ALL;
    replies[tile] = {.body = isBinary ? content.VectorTile() : content.GeoJson(kFirstColumn + tile, kRow)};
}

std::string ParserTest::TileID(int tile) {
    return MakeTileID(kFirstColumn + tile, kRow);
}

Vec3 ParserTest::WorldPoint(int tile, test::TileSpot spot) {
    const Rect rect = Orvane::Instance().Project().Geofence->GetTilePlane(kFirstColumn + tile, kRow);
    // Spots count y down from the north edge while world z grows northwards, hence the flip: spot
    // (0, 0) becomes share (0, 1), the north-west corner.
    const Vec2 share = Vec2(spot.x, test::kTileExtent - spot.y) / float{test::kTileExtent};
    return FromXZ(rect.Min() + rect.Size() * share);
}

double WorldArea(const std::vector<Vec3>& ring) {
    GeoRing flat;
    // Height is dropped, so the area is that of the ring seen from above.
    for (const Vec3 point : ring) flat.push_back({point.x, point.z});
    return CalculateSignedArea(flat);
}

}  // namespace orvane::engine
