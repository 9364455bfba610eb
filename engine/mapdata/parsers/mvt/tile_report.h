#pragma once

#include <map>
#include <string>

#include "engine/mapdata/parsers/mvt/tile_geometry.h"

namespace orvane::mvt {
class Layer;
}

namespace orvane::engine {

/// What reading one layer came across.
struct LayerTally {
    GeometrySummary geometry;
    int featuresWithRings = 0;
};

/// A description of a tile, for whoever debugs its data.
class TileReport {
public:
    explicit TileReport(int layerCount);

    void AddLayer(const mvt::Layer& layer, const GeoBox& tile, const LayerTally& tally);
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    std::map<std::string, int> occurrences_;
};

}  // namespace orvane::engine
