/*
 * Joins roads and merges buildings across the borders of the source tiles, then cuts the listed
 * layers along the engine's tile grid and writes a file for each grid square. JoinRoads changes
 * the sources in place, so it has to run before the cutting. Buildings go uncut into the tiles
 * that their bounding box touches. Areas of other layers are clipped with a margin, and lines lose
 * the segments that stay away from the tile. Point features are left out.
 */
#include "tools/sample_city/street_tiles.h"

#include <fmt/core.h>

#include "engine/foundation/clipping/clipping.h"
#include "platform/storage/files.h"
#include "tools/sample_city/seams.h"

namespace orvane::sample_city {
namespace {

/// Those that the engine reads, in the order in which they stack.
constexpr const char* kLayerNames[] = {"landuse", "water", "aeroway", "barrier_line", "building", "road"};
/// How far beyond its tile an area is kept.
constexpr std::int64_t kAreaMargin = 128;

/// Segments stay whole, so that two tiles agree exactly on where one crosses from the first into the second.
ClipPaths RunsNear(const ClipPaths& lines, const Box& box) {
    // A line that leaves and returns is split: if only A-B and D-E of A B C D E are near, the runs
    // are A B and D E. Nearness is judged by the segment's bounding box, so a diagonal passing
    // just outside a corner may be kept.
    ClipPaths runs;
    for (const ClipPath& line : lines) {
        bool isRunning = false;
        for (std::size_t i = 1; i < line.size(); ++i) {
            const bool isNear = box.Overlaps(Box::Around({{line[i - 1], line[i]}}));
            if (isNear && !isRunning) runs.push_back({line[i - 1]});
            if (isNear) runs.back().push_back(line[i]);
            isRunning = isNear;
        }
    }
    return runs;
}

ClipPaths AreaNear(const ClipPaths& rings, const Box& box) {
    const Box reach = box.Grown(kAreaMargin);
    if (reach.Contains(Box::Around(rings))) return rings;
    return OutlinesWithHoles(engine::ClipToTree(engine::ClipOperation::Intersection, rings, reach.Outline()));
}

std::vector<Feature> Touching(const std::vector<Feature>& features, const Box& box) {
    std::vector<Feature> touching;
    for (const Feature& feature : features)
        if (feature.type != mvt::POINT && box.Overlaps(Box::Around(feature.paths))) touching.push_back(feature);
    return touching;
}

std::vector<Feature> CutTo(const std::vector<Feature>& features, const Box& box) {
    std::vector<Feature> cut = Touching(features, box);
    for (Feature& feature : cut)
        feature.paths = feature.type == mvt::POLYGON ? AreaNear(feature.paths, box) : RunsNear(feature.paths, box);
    // A bounding box can overlap the tile while the shape itself misses it, which leaves no paths
    // after the cut.
    std::erase_if(cut, [](const Feature& feature) { return feature.paths.empty(); });
    return cut;
}

std::string MakeTile(const Box& box, Layers& source, const std::vector<Feature>& buildings) {
    mvt::Tile tile;
    for (const std::string name : kLayerNames) {
        const std::vector<Feature> features = name == "building" ? Touching(buildings, box) : CutTo(source[name], box);
        // A tile without features still gets its file, only with no layers in it.
        if (!features.empty()) AddLayer(tile, box, name, features);
    }
    return tile.SerializeAsString();
}

}  // namespace

void WriteStreetTiles(std::vector<SourceTile> sources, const std::filesystem::path& folder) {
    JoinRoads(sources);
    const std::vector<Feature> buildings = WholeBuildings(sources);
    for (SourceTile& source : sources) {
        // The far edge belongs to the next source: a box from 2 to 4 tile sides yields rows 2 and
        // 3.
        for (std::int64_t row = source.box.min.Y / kTileSide; row < source.box.max.Y / kTileSide; ++row) {
            for (std::int64_t column = source.box.min.X / kTileSide; column < source.box.max.X / kTileSide; ++column) {
                WriteFile(folder / fmt::format("v4/mapbox.mapbox-streets-v7/{}/{}/{}.mvt", kCityZoom, column, row),
                          MakeTile(Box::OfTile(column, row, kTileSide), source.layers, buildings));
            }
        }
    }
}

}  // namespace orvane::sample_city
