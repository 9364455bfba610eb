/*
 * Builds a city of fixed place from tile files in the sandbox, runs the engine on it and checks
 * the outcome. The constructor writes the hills and sets the data source; the `Serve` methods then
 * write map tiles and choose the map service to match their format. `Generate` comes last: it
 * points the engine's services at the sandbox folder, steps frames until loading ends, lets
 * traffic drive, and requires that nothing escaped, that any failure was due to bad input, and
 * that the meshes are sound.
 */
#include "fuzz/city.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/orvane.h"
#include "engine/core/orvane_interface.h"
#include "engine/mapdata/geo/cartography.h"
#include "platform/assets/image.h"
#include "platform/assets/mesh.h"
#include "platform/data/resources.h"
#include "platform/physics/queries.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world/scene_object.h"
#include "platform/world/scenes.h"

namespace orvane::fuzz {

using namespace engine;

namespace {

constexpr int kElevationZoom = 14;
// A tile's side halves with each zoom level, so dividing a map tile's column or row by this gives
// the elevation tile that holds it. Two levels of difference would give 4.
constexpr int kTilesPerElevationTile = 1 << (Orvane::kZoomLevel - kElevationZoom);
constexpr int kTrafficFrames = 40;
// With 40 frames this makes ten game seconds of driving.
constexpr float kTrafficFrameSeconds = 0.25f;

/// Terrarium pixels of slopes up to about one in three.
std::string HillsImage() {
    constexpr int kSide = 64;
    Image image(kSide, kSide);
    // Terrarium height is red × 256 + green + blue / 256 − 32768 metres. Red 128 cancels the
    // offset, so green alone is the height: 40 ± 21, from 19 to 61 m, which fits a byte. Pixel (0,
    // 0) gives 40 + 0 + 9 = 49 m.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            image.At(x, y) = {128, static_cast<std::uint8_t>(40 + 12 * std::sin(x * 0.6) + 9 * std::cos(y * 0.8)), 0,
                              255};
    return EncodePng(image);
}

// `east` and `south` count elevation tiles from the one that holds the city. The same image goes
// to three paths, so that a request for any of them finds a file.
void WriteHeights(int east, int south, std::string_view image) {
    const std::string tile = fmt::format("{}/{}/{}", kElevationZoom, City::kColumn / kTilesPerElevationTile + east,
                                         City::kRow / kTilesPerElevationTile + south);
    Sandbox::Write("terrarium/" + tile + ".png", image);
    Sandbox::Write("v4/mapbox.terrain-rgb/" + tile + ".pngraw", image);
    Sandbox::Write("v4/mapbox.terrain-rgb/" + tile + "@2x.pngraw", image);
}

// The folder itself is the mark that the work is done; its contents are not looked at. The 3 × 3
// block gives the city's elevation tile a neighbour on each side.
void WriteHillsOnce() {
    if (std::filesystem::exists(Sandbox::Folder() / "terrarium")) return;
    for (const int east : {-1, 0, 1})
        for (const int south : {-1, 0, 1}) WriteHeights(east, south, HillsImage());
}

// Takes the theme of the first object in the viewer's scene that has an `OrvaneInterface`, and
// throws if there is none.
std::shared_ptr<OrvaneThemeInterface> ViewersTheme() {
    for (const DataNode& object : DataNode::FromResource("scenes/Viewer")["objects"].Items())
        if (const std::optional<DataNode> components = object.Find("components"))
            if (const std::optional<DataNode> settings = components->Find("OrvaneInterface"))
                return LoadResource<OrvaneThemeInterface>((*settings)["TerrainTheme"].AsText());
    throw std::logic_error("the viewer has no theme");
}

bool IsFinitePoint(Vec3 point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

void RequireSoundMeshes() {
    for (const MeshRenderer* renderer : FindComponents<MeshRenderer>()) {
        const std::string& name = renderer->Object().Name();
        // Comes before the test for a mesh, so that a renderer without one still has its position
        // checked.
        Require(IsFinitePoint(renderer->Object().Position()), "a finite position for " + name);
        const std::shared_ptr<Mesh>& mesh = renderer->GetMesh();
        if (!mesh) continue;
        const auto isVertex = [&](int index) { return index >= 0 && index < mesh->VertexCount(); };
        Require(std::ranges::all_of(mesh->Vertices(), IsFinitePoint), "finite vertices in " + name);
        // With 4 vertices the indices 0 to 3 pass and 4 fails; a list of 7 indices fails because
        // one is left over.
        Require(mesh->Triangles().size() % 3 == 0 && std::ranges::all_of(mesh->Triangles(), isVertex),
                "whole triangles in " + name);
    }
}

/// Collision trees are built by the first query that needs them.
void ProbeTheGround() {
    // What the nine rays hit does not matter, since running the queries is enough to get the trees
    // built.
    for (const float x : {-80.0f, -20.0f, 40.0f})
        for (const float z : {-60.0f, 0.0f, 60.0f}) (void)Raycast({{x, 6000, z}, kDown}, kInfinity, kAllLayers);
}

}  // namespace

// Uses up the first byte, so the caller's view then holds just the content. Empty input gives the
// default options and stays empty.
CityOptions CityOptions::Take(std::string_view& input) {
    if (input.empty()) return {};
    const auto bit = [byte = input.front()](int number) { return (byte >> number & 1) != 0; };
    input.remove_prefix(1);
    // Decoration takes far longer than all the rest, so it needs three bits to agree.
    return {.hills = bit(0),
            .twoTiles = bit(1),
            .decorated = bit(2) && bit(3) && bit(7),
            .traffic = bit(4),
            .accurateTerrain = bit(5),
            .smoothUnderRoads = bit(6)};
}

// Puts a byte for `Take` before the input. In turn they choose nothing; hills, two tiles and
// traffic; decoration and traffic; and hills, decoration, accurate terrain and smoothing under
// roads.
Texts CityOptions::Variants(std::string_view input) {
    Texts variants;
    for (const int options : {0b0000'0000, 0b0001'0011, 0b1001'1100, 0b1110'1101})
        variants.push_back(static_cast<char>(options) + std::string(input));
    return variants;
}

test::TileBuilder City::Streets() {
    using namespace test;
    // Mapbox tiles name a road's type in `class` and Mapzen's in `kind`. Carrying both lets the
    // same streets be served in either format.
    const auto road = [](const char* streetsClass, const char* kind, TileTags more = {}) {
        more.insert(more.end(), {{"class", streetsClass}, {"kind", kind}});
        return more;
    };
    // Tile units run from 0 to 4096. The main road goes 64 units past both sides at y = 2048, so
    // the copies on two adjoining tiles meet at the border. The second building is a part of the
    // first: its `root_id` of 7 is the first one's id.
    return TileBuilder()
        .Polygon("landuse", {Box(200, 2400, 1500, 3600), Reversed(Box(500, 2700, 800, 3000))},
                 {{"class", "park"}, {"kind", "park"}, {"area", 2100}})
        .Polygon("water", {{{2600, 2600}, {4200, 2900}, {4200, 3500}, {2900, 3900}}}, {{"kind", "water"}})
        .Polygon("buildings", {Box(300, 300, 900, 800), Reversed(Box(500, 450, 700, 600))},
                 {{"height", 12.5}, {"extrude", "true"}, {"kind_detail", "house"}, {"roof_shape", "flat"}}, 7)
        .Polygon("buildings", {Box(350, 350, 450, 750)},
                 {{"height", 20}, {"min_height", 12}, {"type", "building:part"}, {"root_id", 7}})
        .Polygon("buildings", {Box(3900, 500, 4300, 900), Box(3000, 500, 3200, 700)},
                 {{"building:levels", 3}, {"underground", "false"}})
        .Line("roads", {{-64, 2048}, {2048, 2048}, {4160, 2048}}, road("primary", "major_road", {{"sort_rank", 380}}))
        .Line("roads", {{2048, 2048}, {2100, 1200}, {1700, -64}}, road("street", "minor_road", {{"oneway", "true"}}))
        .Line("roads", {{2100, 1200}, {2600, 1500}, {2500, 3000}},
              road("motorway", "highway", {{"structure", "bridge"}, {"is_bridge", true}}))
        .Line("roads", {{2048, 2048}, {1900, 4160}},
              road("path", "path", {{"structure", "tunnel"}, {"is_tunnel", true}, {"is_link", true}}));
}

City::City(CityOptions options) : dataSource(std::make_shared<OrvaneDataSourceInterface>()), options_(options) {
    WriteHillsOnce();
    dataSource->mapService = MapVectorService::MAPBOX_STREETS_V7_ALL;
    // With the cache on, a city could be given tiles kept from an earlier one in place of the
    // files just written.
    dataSource->cacheIsEnabled = false;
    dataSource->useTerrainHeightServer = options.hills;
    dataSource->highAccuracyTerrainAdjustment = options.accurateTerrain;
    dataSource->smoothTerrainUnderRoads = options.smoothUnderRoads;
}

// `tile` counts eastwards from `kColumn`. Like `ServeGeoJsonTile`, this switches the service for
// the whole city, so the tiles of one city must share a format: the last call decides which is
// loaded.
void City::ServeVectorTile(int tile, std::string_view bytes) {
    dataSource->mapService = MapVectorService::MAPBOX_STREETS_V7_ALL;
    Sandbox::Write(fmt::format("v4/mapbox.mapbox-streets-v7/{}/{}/{}.mvt", Orvane::kZoomLevel, kColumn + tile, kRow),
                   bytes);
}

void City::ServeGeoJsonTile(int tile, std::string_view text) {
    dataSource->mapService = MapVectorService::MAPZEN_VECTOR_ALL;
    Sandbox::Write(fmt::format("mapzen/vector/v1/all/{}/{}/{}.json", Orvane::kZoomLevel, kColumn + tile, kRow), text);
}

void City::Serve(int tile, const test::TileBuilder& content) {
    // GeoJSON holds longitudes and latitudes, so it needs the tile's column and row, while a
    // vector tile's coordinates are local to it.
    if (dataSource->mapService == MapVectorService::MAPZEN_VECTOR_ALL)
        ServeGeoJsonTile(tile, content.GeoJson(kColumn + tile, kRow));
    else
        ServeVectorTile(tile, content.VectorTile());
}

void City::ServeStreets() {
    for (int tile = 0; tile < TileCount(); ++tile) Serve(tile, Streets());
}

// Replaces the elevation tile under the city; the eight around it keep their hills.
void City::ServeHeights(std::string_view image) {
    WriteHeights(0, 0, image);
}

void City::AddEngine() {
    // Whatever a settings file says, nothing is asked of the network.
    const auto serveAll = [this](const auto& services) {
        for (const auto& service : services)
            dataSource->baseAddresses[std::string(service.name)] = "file://" + Sandbox::Folder().string();
    };
    serveAll(kEnumMembers<MapVectorService>);
    serveAll(kEnumMembers<MapServiceRaster>);
    serveAll(kEnumMembers<TerrainHeightService>);

    // A small place is widened to whole tiles: to both, when it lies on their border.
    auto& engine = SceneObject::Create("Orvane").AddComponent<OrvaneInterface>();
    // One tile gives `kColumn` + 0.5, its middle; two give `kColumn` + 1, their shared border.
    // Dividing by 2.0 keeps the half.
    engine.LatLng = Position2D{Cartography::GetTileXLeftSideToLng(kColumn + TileCount() / 2.0, Orvane::kZoomLevel),
                               Cartography::GetTileYBottomSideToLat(kRow + 0.5, Orvane::kZoomLevel)}
                        .StringValue();
    engine.metersNorthToSouth = engine.metersEastToWest = 50;
    engine.dataSource = dataSource;
    // A theme that was set wins over the `decorated` option, and without either the engine gets
    // null.
    engine.TerrainTheme = !theme && options_.decorated ? ViewersTheme() : theme;
}

void City::Generate() {
    AddEngine();
    // Must exist before the run ends, since that is when vehicles are placed. The twelve vans keep
    // to the listed kinds, so none starts on the path.
    if (options_.traffic)
        BuildObject(R"({"components": {"TransSimManager": {"groundVehiclesToPlace": [{"numberOfInstances": 12,
            "TraversableRoadTypes": ["highway", "major_road", "minor_road"], "vehicles": ["traffic/van"]}]}}})");
    // Steps once before asking, so that the run has had a frame to begin loading.
    do sandbox.StepFrames(1);
    while (App().IsLoading());
    Require(Orvane::Instance().HasEnded(), "the run to end");
    sandbox.StepFrames(kTrafficFrames, kTrafficFrameSeconds);

    // Done ahead of the check on the log, so that an exception logged during the queries is caught
    // as well.
    ProbeTheGround();
    Require(sandbox.Escaped().empty(), "no exception, but the log says: " + sandbox.Escaped());
    // Bad input may fail a run; nothing else may, whatever its message says.
    if (const std::optional<RunFailure> failure = Orvane::Instance().WorstFailure())
        Require(
            *failure == RunFailure::BadInput,
            fmt::format("no broken invariant and no escaped exception, but the run failed for {}", EnumName(*failure)));
    // Also reached after a run that failed for bad input: what it did build must still be sound.
    RequireSoundMeshes();
}

}  // namespace orvane::fuzz
