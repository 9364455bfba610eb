#pragma once

#include <span>
#include <vector>

#include "engine/foundation/threaded_job.h"
#include "engine/scene/geo_renderer_poly_clipper.h"
#include "engine/scene/shapes/shape.h"
#include "engine/scene/tiles/rendered_tile.h"

namespace orvane::engine {

using FeatureSpan = std::span<const FeatureTable::value_type>;

/// Makes the shapes of a tile's features. It copies their outlines when it is made, so the work touches nothing that
/// the main thread could change.
class GeoRenderer_PolyClipper::PopFeaturesAsShapes final : public ThreadedJob {
public:
    /// With `cutOut`, later features cut earlier ones and all get vertices on a grid of `gridSize` metres.
    PopFeaturesAsShapes(const OrvaneRenderedTile& tile, FeatureSpan features, float gridSize, bool cutOut);

    std::vector<Shape> resultantShapes;

private:
    bool ThreadFunction() override;

    std::vector<Shape> shapes_;
    Rect tileArea_;
    float gridSize_;
    bool cutOut_;
};

}  // namespace orvane::engine
