/// Vector tiles of both formats, all the way to meshes.
#include "fuzz/city.h"
#include "fuzz/dice.h"
#include "fuzz/repository.h"
#include "fuzz/sketch.h"
#include "platform/data/content_folders.h"

namespace orvane::fuzz {
namespace {

constexpr int kSketchSeeds = 24;

// Serves the same bytes as each of the city's tiles and then generates once, when all are in
// place. The serving method is a template argument, so both formats share this body and each still
// yields a plain function pointer.
template <void (City::*Serve)(int, std::string_view)>
void RunTile(std::string_view input) {
    City city(CityOptions::Take(input));
    for (int tile = 0; tile < city.TileCount(); ++tile) (city.*Serve)(tile, input);
    city.Generate();
}

/// The second byte chooses the format, and the rest is a sketch.
void RunTileGeometry(std::string_view input) {
    City city(CityOptions::Take(input));
    // Taking the options may leave nothing, and front() and substr(1) below need a byte.
    if (input.empty()) return;
    if (input.front() & 1) city.dataSource->mapService = engine::MapVectorService::MAPZEN_VECTOR_ALL;
    // Each tile reads the same bytes and gets the features in its own coordinates, so what crosses
    // a border in one tile continues in its neighbour.
    for (int tile = 0; tile < city.TileCount(); ++tile) city.Serve(tile, ReadSketch(input.substr(1), tile));
    city.Generate();
}

/// Every byte string is a sketch, so noise will do.
Texts RandomSketches() {
    // A fixed seed, so that the sketches are the same on every run.
    Dice dice(1);
    Texts sketches(kSketchSeeds);
    // The length grows before a sketch is filled, so the 24 sketches have 30, 40 and so on up to
    // 260 bytes.
    for (std::size_t length = 20; std::string & sketch : sketches)
        for (length += 10; sketch.size() < length;) sketch += static_cast<char>(dice.Below(256));
    return sketches;
}

Texts VectorTileSeeds() {
    constexpr std::size_t kRealTiles = 4;
    Texts seeds = CityOptions::Variants(City::Streets().VectorTile());
    // The first byte of the sketch serves twice: as the options in front of the tile, and as the
    // start of the sketch itself.
    for (const std::string& sketch : RandomSketches()) seeds.push_back(sketch[0] + ReadSketch(sketch, 0).VectorTile());

    Texts real = FilesBelow(FindContentFile("sample/tiles").value(), ".mvt");
    // Puts the smallest tiles first, as short seeds are quicker to run and mutate. Being stable,
    // the sort leaves tiles of equal size in the order of their paths, so the choice does not
    // vary.
    std::ranges::stable_sort(real, {}, &std::string::size);
    // The first tile takes the first variant, the second tile the second, and so on, which varies
    // the options without adding all variants of each tile. With too few tiles, at() throws.
    for (std::size_t i = 0; i < kRealTiles; ++i) seeds.push_back(CityOptions::Variants(real.at(i)).at(i));
    return seeds;
}

Texts GeoJsonTileSeeds() {
    Texts seeds = CityOptions::Variants(City::Streets().GeoJson(City::kColumn, City::kRow));
    for (const std::string& sketch : RandomSketches())
        seeds.push_back(sketch[0] + ReadSketch(sketch, 0).GeoJson(City::kColumn, City::kRow));
    // After the options byte comes a collection with a text id, a coordinate of three numbers, two
    // lines that meet in a point, and a feature without id or properties.
    seeds.push_back(
        "\x11"
        R"({"roads": {"type": "FeatureCollection", "features": [
        {"type": "Feature", "id": "a", "clipped": true, "properties": {"kind": "minor_road", "kind_detail": "service"},
         "geometry": {"type": "MultiLineString", "coordinates": [[[-2.598, 51.4550], [-2.597, 51.4551, 8]],
                                                                 [[-2.597, 51.4551], [-2.597, 51.4545]]]}},
        {"type": "Feature", "geometry": {"type": "Point", "coordinates": [-2.597, 51.455]}}]}})");
    return seeds;
}

}  // namespace

Target VectorTileTarget() {
    // The layout stays Bytes, so no dictionary is gathered from the seeds, and the layer names,
    // tags and values have to be listed here.
    return {.name = "vector_tile",
            .run = RunTile<&City::ServeVectorTile>,
            .seeds = VectorTileSeeds,
            .words = {"aeroway",       "barrier_line",
                      "building",      "landuse",
                      "road",          "water",
                      "class",         "type",
                      "structure",     "oneway",
                      "height",        "min_height",
                      "extrude",       "underground",
                      "building:part", "bridge",
                      "tunnel",        "true",
                      "false",         "major_rail",
                      "ferry",         "\xFF\xFF\xFF\xFF\x0F"}};
}

Target GeoJsonTileTarget() {
    return {"geojson_tile", RunTile<&City::ServeGeoJsonTile>, GeoJsonTileSeeds, Layout::OptionsAndJson};
}

Target TileGeometryTarget() {
    return {"tile_geometry", RunTileGeometry, RandomSketches};
}

}  // namespace orvane::fuzz
