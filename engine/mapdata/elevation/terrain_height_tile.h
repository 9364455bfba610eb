#pragma once

#include <optional>

#include "platform/math/vector.h"

namespace orvane::engine {

class BoundedPolygon;
class MapServerTile;
class PixelBrush;

/// The grids that an elevation tile keeps.
enum class DataLayer {
    ELEVATION = 0,  ///< Heights in metres.
    BLUR = 1,       ///< The same, blurred.
    BLUR_MASK = 2,  ///< 0..1: how much of the blurred height a sample takes.
};

/// Where a cell lies relative to a grid. Bottom is south.
enum class SampleResult {
    SUCCESS = 0,
    BOTTOM_LEFT = 1,
    LEFT = 2,
    TOP_LEFT = 3,
    TOP = 4,
    TOP_RIGHT = 5,
    RIGHT = 6,
    BOTTOM_RIGHT = 7,
    BOTTOM = 8,
};

/// A tile that knows terrain heights.
class IMapServerTerrainHeightTile {
public:
    virtual ~IMapServerTerrainHeightTile() = default;

    virtual MapServerTile& mapServerTile() = 0;
    virtual bool IsWWW_Unauthorized() const = 0;
    virtual bool IsWWW_NotFound() const = 0;

    /// Paints a corridor of `radius` metres between two world points (x, z). Gives the area whose heights may have
    /// changed, or nothing when the tile was not touched.
    virtual std::optional<BoundedPolygon> DrawLine(DataLayer layer, const PixelBrush& brush, float radius,
                                                   Vec2 worldSpaceStart, Vec2 worldSpaceEnd) = 0;
};

}  // namespace orvane::engine
