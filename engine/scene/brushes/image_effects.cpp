#include "engine/scene/brushes/image_effects.h"

#include "engine/foundation/geometry/polygon.h"
#include "platform/math/scalar.h"

namespace orvane::engine::ImageEffects {
namespace {

/// Sums over any box of a grid in constant time.
class SummedAreas {
public:
    explicit SummedAreas(const HeightGrid& grid)
        : stride_(grid.Width() + 1), sums_(stride_ * (static_cast<std::size_t>(grid.Height()) + 1)) {
        for (int y = 0; y < grid.Height(); ++y) {
            double row = 0;
            for (int x = 0; x < grid.Width(); ++x) {
                row += grid(x, y);
                sums_[(y + 1) * stride_ + x + 1] = Below(x + 1, y) + row;
            }
        }
    }

    /// Of the cells from `from` up to, but without, `to`.
    float Mean(IntPoint from, IntPoint to) const {
        const double sum = Below(to.x, to.y) - Below(from.x, to.y) - Below(to.x, from.y) + Below(from.x, from.y);
        return static_cast<float>(sum / ((to.x - from.x) * (to.y - from.y)));
    }

private:
    double Below(int x, int y) const { return sums_[y * stride_ + x]; }

    std::size_t stride_;
    std::vector<double> sums_;
};

/// The cell that holds a coordinate, or the one just outside the grid's `size` cells.
int CellAt(float coordinate, int size) {
    return static_cast<int>(std::floor(std::clamp(coordinate, -1.0f, static_cast<float>(size))));
}

void PaintRow(HeightGrid& map, const PixelBrush& brush, int y, int xMin, int xMax, const LineEquation& axis,
              float sqrReach) {
    for (int x = std::max(xMin, 0); x <= std::min(xMax, map.Width() - 1); ++x)
        brush.Draw(map(x, y), sqrReach > 0 ? axis.SqrDistanceFromLine({x, y}) / sqrReach : 0);
}

}  // namespace

HeightGrid Blur(const HeightGrid& channel, int blurSize, int ignoreEdgeOffset) {
    const int edge = std::abs(ignoreEdgeOffset);
    const IntPoint end{channel.Width() - edge, channel.Height() - edge};
    const SummedAreas sums(channel);
    HeightGrid blurred = channel;
    for (int y = edge; y < end.y; ++y)
        for (int x = edge; x < end.x; ++x)
            blurred(x, y) = sums.Mean({std::max(x - blurSize, 0), std::max(y - blurSize, 0)},
                                      {std::min(x + blurSize, end.x), std::min(y + blurSize, end.y)});
    return blurred;
}

void DrawLine(HeightGrid& map, const PixelBrush& brush, IntPoint start, IntPoint end, int radius) {
    FillCircle(map, brush, end, radius);
    FillCircle(map, brush, start, radius);
    const Vec2 from = start.AsV2();
    const Vec2 to = end.AsV2();
    const LineEquation axis(from, to);
    if (start.x == end.x) {
        FillBox(map, brush, {start.x - radius, start.y}, {end.x + radius, end.y}, axis);
    } else if (start.y == end.y) {
        FillBox(map, brush, {start.x, start.y - radius}, {end.x, end.y + radius}, axis);
    } else {
        const Vec2 along = Normalized(to - from);
        const Vec2 side = Vec2(-along.y, along.x) * static_cast<float>(radius);
        FillRectangleByCorners(map, brush, {from + side, to + side, to - side, from - side}, axis);
    }
}

void FillCircle(HeightGrid& map, const PixelBrush& brush, IntPoint center, int radius) {
    const int reach = std::abs(radius);
    const auto sqrReach = static_cast<float>(reach) * static_cast<float>(reach);
    for (int y = std::max(center.y - reach, 0); y <= std::min(center.y + reach, map.Height() - 1); ++y) {
        for (int x = std::max(center.x - reach, 0); x <= std::min(center.x + reach, map.Width() - 1); ++x) {
            const float sqrDistance = SqrLength((IntPoint{x, y} - center).AsV2());
            if (sqrDistance < sqrReach) brush.Draw(map(x, y), sqrDistance / sqrReach);
        }
    }
}

void FillBox(HeightGrid& map, const PixelBrush& brush, IntPoint min, IntPoint max, const LineEquation& dropOffAxis) {
    const float sqrReach = dropOffAxis.SqrDistanceFromLine(min.AsV2());
    const auto [xMin, xMax] = std::minmax(min.x, max.x);
    const auto [yMin, yMax] = std::minmax(min.y, max.y);
    for (int y = std::max(yMin, 0); y <= std::min(yMax, map.Height() - 1); ++y)
        PaintRow(map, brush, y, xMin, xMax, dropOffAxis, sqrReach);
}

void FillRectangleByCorners(HeightGrid& map, const PixelBrush& brush, const std::array<Vec2, 4>& corners,
                            const LineEquation& dropOffAxis) {
    const auto& [v1, v2, v3, v4] = corners;
    const std::array<LineEquation, 4> edges{{{v1, v2}, {v2, v3}, {v3, v4}, {v4, v1}}};
    const Boundable2DPointSet bounds({v1, v2, v3, v4});
    const float sqrReach = dropOffAxis.SqrDistanceFromLine(v1);
    const int lastRow = std::min(CellAt(bounds.maxY, map.Height()), map.Height() - 1);
    for (int y = std::max(CellAt(bounds.minY, map.Height()), 0); y <= lastRow; ++y) {
        float xMin = kInfinity;
        float xMax = -kInfinity;
        for (const LineEquation& edge : edges) {
            const float x = edge.GetXforY(static_cast<float>(y));
            if (!bounds.InBounds({x, y})) continue;
            xMin = std::min(xMin, x);
            xMax = std::max(xMax, x);
        }
        PaintRow(map, brush, y, CellAt(xMin, map.Width()), CellAt(xMax, map.Width()), dropOffAxis, sqrReach);
    }
}

}  // namespace orvane::engine::ImageEffects
