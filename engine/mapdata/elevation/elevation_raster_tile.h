#pragma once

#include <span>

#include "engine/foundation/geometry/points.h"
#include "engine/mapdata/elevation/terrain_height_tile.h"
#include "engine/mapdata/services/raster_tile.h"
#include "engine/scene/brushes/height_grid.h"
#include "platform/math/color.h"

namespace orvane::engine {

/// A picture whose colours are heights. This kind reads the terrarium encoding.
///
/// It keeps the heights, a blurred copy, and a mask that says where the copy is to be used: roads are painted into
/// the mask, so the ground under them is smooth. The grids are made on first need.
class OrvaneElevationRasterTile : public MapServerRasterTile, public IMapServerTerrainHeightTile {
public:
    using DataLayer = engine::DataLayer;
    using SampleResult = engine::SampleResult;

    /// The nearest cell whose middle lies south-west of a position. At the tile's edge it may be outside the grid.
    struct Cell {
        int x = 0;
        int y = 0;
        /// 0..1: how far the position lies east and north of that middle.
        double u_ratio = 0;
        double v_ratio = 0;
    };

    struct Sample {
        float height = 0;
        SampleResult sampleResult = SampleResult::SUCCESS;
        /// As in `Cell`.
        double u_ratio = 0;
        double v_ratio = 0;
    };

    MapServerTile& mapServerTile() override { return *this; }
    bool IsWWW_Unauthorized() const override { return isUnauthorized; }
    bool IsWWW_NotFound() const override { return isNotFound; }

    /// Decodes the picture and derives the other grids. Null without a picture.
    const HeightGrid* RefreshElevationMap();
    /// Decodes the picture unless that has been done. False without one.
    bool EnsureElevationMap() { return !elevationMap.IsEmpty() || RefreshElevationMap(); }
    /// A grid of zeros, or of the picture's heights.
    HeightGrid InitializeMap(int width, int height, bool basedOnHeight) const;
    HeightGrid& GetMapForLayer(DataLayer layer);

    /// The position is given as fractions, 0..1, from the western and southern edges.
    Cell CellAt(double xPct, double yPct) const {
        // Counted from the cell before the first, so that cutting the fraction off rounds down.
        const double east = elevationMap.Width() * xPct + 0.5;
        const double north = elevationMap.Height() * yPct + 0.5;
        const int x = static_cast<int>(east);
        const int y = static_cast<int>(north);
        return {x - 1, y - 1, east - x, north - y};
    }

    /// One of the four cells around such a position. A tile without a picture is flat, at height 0.
    Sample GetHeightDataAtOffset(double xPct, double yPct, int pixelOffsetX, int pixelOffsetY);
    /// 0, and the side it was missed on, for a cell outside the grid.
    static Sample SimpleSample(const HeightGrid& map, int x, int y);

    /// The height of a cell inside the grid, blurred as far as the mask says.
    float BlendedHeight(int x, int y) const {
        const float mask = blurMask(x, y);
        return mask == 0 ? elevationMap(x, y) : elevationMap(x, y) * (1 - mask) + mask * blurredElevationMap(x, y);
    }

    /// Removes spikes if the data source asks for smoothing; true when it did look for them.
    bool RemoveElevationOutliers();
    /// In each whole block of `gridSize` cells a side, gives the block's median to every cell whose squared distance
    /// from the mean is more than `maxDiff` variances. Counts those cells.
    int RemoveSpikes(int gridSize, float maxDiff);

    std::optional<BoundedPolygon> DrawLine(DataLayer layer, const PixelBrush& brush, float radius, Vec2 worldSpaceStart,
                                           Vec2 worldSpaceEnd) override;
    /// Metres as a number of cells.
    int WorldToMapDistance(const HeightGrid& map, float dist) const;
    IntPoint GetMapIndexesForWorldSpace(const HeightGrid& map, Vec2 worldSpaceCoord) const;
    /// Generous: true when the line through any edge of the outline meets the line through any edge of the tile.
    bool DrawRectangleOverlaps(std::span<const Vec2> vecs) const;

    void Render(const OrvaneGeoFence& mgf, Ref<SceneObject>& parentObject) override;
    /// Shows the heights as cubes of `rez` metres, under a new object.
    SceneObject& RenderAsElevationCubes(const OrvaneGeoFence& mgf, float rez) const;

    HeightGrid elevationMap;
    HeightGrid blurredElevationMap;
    HeightGrid blurMask;

protected:
    virtual float HeightOfPixel(Color32 pixel) const;
    /// In cells.
    virtual int BlurSize() const { return 10; }
};

class MapZenElevationRasterTile final : public OrvaneElevationRasterTile {};

/// Reads the terrain-RGB encoding.
class MapBoxElevationRasterTile : public OrvaneElevationRasterTile {
protected:
    float HeightOfPixel(Color32 pixel) const override;
    int BlurSize() const override { return 3; }
};

class MapBoxElevationRasterTile_G256 final : public MapBoxElevationRasterTile {};
class MapBoxElevationRasterTile_G512 final : public MapBoxElevationRasterTile {};

}  // namespace orvane::engine
