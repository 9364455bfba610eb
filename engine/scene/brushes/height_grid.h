#pragma once

#include <cstddef>
#include <vector>

namespace orvane::engine {

/// A rectangle of floats: heights, or a mask over them. x is the column from the west, y the row from the south.
class HeightGrid {
public:
    HeightGrid() = default;
    HeightGrid(int width, int height, float value = 0)
        : width_(width), height_(height), cells_(static_cast<std::size_t>(width) * height, value) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsEmpty() const { return cells_.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    /// The cell must lie in the grid.
    float& operator()(int x, int y) { return cells_[Index(x, y)]; }
    float operator()(int x, int y) const { return cells_[Index(x, y)]; }

    bool operator==(const HeightGrid&) const = default;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<float> cells_;
};

}  // namespace orvane::engine
