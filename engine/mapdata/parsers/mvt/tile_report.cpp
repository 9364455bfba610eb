#include "engine/mapdata/parsers/mvt/tile_report.h"

#include <fmt/core.h>

#include "engine/mapdata/parsers/vector_tile.pb.h"

namespace orvane::engine {

TileReport::TileReport(int layerCount) : text_(fmt::format("layers: {}\n", layerCount)) {}

void TileReport::AddLayer(const mvt::Layer& layer, const GeoBox& tile, const LayerTally& tally) {
    const auto scale = [&](double meters) { return static_cast<float>(meters / layer.extent()); };
    text_ += fmt::format(
        "{}:\n  version: {}\n  extent: {}\n  xScale: {}, zScale {}\n  features: {}\n  keys: {}\n  values: {}\n",
        layer.name(), layer.version(), layer.extent(), scale(tile.max.x - tile.min.x), scale(tile.min.y - tile.max.y),
        layer.features_size(), layer.keys_size(), layer.values_size());

    const GeometrySummary& counts = tally.geometry;
    text_ += fmt::format(
        "  geometry summary:\n    total: {}\n    commands: {}\n    move_to: {}\n    line_to: {}\n    close: {}\n"
        "    degenerate polygons: {}\n    empty geoms: {}\n\n",
        counts.total, counts.commands, counts.moveTo, counts.lineTo, counts.close, counts.degeneratePolygons,
        counts.emptyGeoms);

    occurrences_[layer.name()] += tally.featuresWithRings;
    for (const auto& [name, count] : occurrences_) text_ += fmt::format("layer {} occurred {} times.\n", name, count);
}

}  // namespace orvane::engine
