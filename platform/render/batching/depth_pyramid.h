#pragma once

#include <vector>

#include "platform/math/bounds.h"

namespace orvane {

/// A small depth picture of a view's large surfaces, which tells what lies wholly behind them.
class DepthPyramid {
public:
    /// `depths` run row by row from the bottom; nearer is greater and 0 is empty.
    DepthPyramid(const Mat4& worldToClip, glm::ivec2 size, std::vector<float> depths);

    bool Hides(const Bounds& box) const;

private:
    /// Each cell holds the farthest of the four below it.
    struct Level {
        glm::ivec2 size;
        std::vector<float> depths;

        float At(int x, int y) const { return depths[std::min(y, size.y - 1) * size.x + std::min(x, size.x - 1)]; }
    };

    Mat4 toClip_;
    Mat4 spread_;  ///< Takes a box's extents to how far its corners lie from its centre in clip space.
    std::vector<Level> levels_;
};

}  // namespace orvane
