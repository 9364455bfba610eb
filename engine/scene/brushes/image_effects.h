/// Blurring and brush strokes on grids. A stroke may reach outside its grid. The ratio that a brush gets is that of
/// squared distances: a cell at half the radius has 0.25.
#pragma once

#include <array>

#include "engine/foundation/geometry/line_equation.h"
#include "engine/foundation/geometry/points.h"
#include "engine/scene/brushes/height_grid.h"
#include "engine/scene/brushes/pixel_brush.h"

namespace orvane::engine::ImageEffects {

/// A box blur that reaches `blurSize` cells (at least 1) below a cell and one fewer above it. A border of
/// `ignoreEdgeOffset` cells keeps its values.
HeightGrid Blur(const HeightGrid& channel, int blurSize, int ignoreEdgeOffset);

/// A band with round ends. Cells under both the band and an end are painted twice.
void DrawLine(HeightGrid& map, const PixelBrush& brush, IntPoint start, IntPoint end, int radius);

/// Without the rim.
void FillCircle(HeightGrid& map, const PixelBrush& brush, IntPoint center, int radius);

/// In both, the brush has faded out as far from the axis as the first corner is.
void FillBox(HeightGrid& map, const PixelBrush& brush, IntPoint min, IntPoint max, const LineEquation& dropOffAxis);
void FillRectangleByCorners(HeightGrid& map, const PixelBrush& brush, const std::array<Vec2, 4>& corners,
                            const LineEquation& dropOffAxis);

}  // namespace orvane::engine::ImageEffects
