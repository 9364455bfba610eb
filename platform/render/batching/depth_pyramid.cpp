/*
 * Builds ever coarser copies of a depth picture, and tests boxes against the level where they
 * cover few cells. Its estimates lean towards calling a box visible, so doubt costs a draw and not
 * a missing object.
 */
#include "platform/render/batching/depth_pyramid.h"

#include <bit>

namespace orvane {

DepthPyramid::DepthPyramid(const Mat4& worldToClip, glm::ivec2 size, std::vector<float> depths) : toClip_(worldToClip) {
    for (int column = 0; column < 4; ++column) spread_[column] = glm::abs(worldToClip[column]);
    levels_.push_back({size, std::move(depths)});
    while (levels_.back().size != glm::ivec2(1)) {
        const Level& fine = levels_.back();
        Level coarse{(fine.size + 1) / 2};
        for (int y = 0; y < fine.size.y; y += 2)
            for (int x = 0; x < fine.size.x; x += 2)
                coarse.depths.push_back(
                    std::min({fine.At(x, y), fine.At(x + 1, y), fine.At(x, y + 1), fine.At(x + 1, y + 1)}));
        levels_.push_back(std::move(coarse));
    }
}

bool DepthPyramid::Hides(const Bounds& box) const {
    const Vec4 center = toClip_ * Vec4(box.Center(), 1);
    const Vec4 spread = spread_ * Vec4(box.Extents(), 0);
    const Vec4 low = center - spread;
    const Vec4 high = center + spread;
    // A box that reaches the camera's plane has no usable projection, so it counts as visible.
    if (!(low.w > 1e-3f)) return false;
    const float nearest = high.z / low.w;

    // A cell only knows the depth at its centre, so the cells next to the box must hide it too.
    const Vec2 size(levels_.front().size);
    const auto cellOf = [&](Vec2 point, float margin) {
        return glm::ivec2(glm::clamp((point * 0.5f + 0.5f) * size + margin, Vec2(0), size - 1.0f));
    };
    // Which of the two divisors pushes an edge farther out depends on the coordinate's sign, so
    // both are tried.
    const glm::ivec2 first = cellOf(glm::min(Vec2(low) / low.w, Vec2(low) / high.w), -1);
    const glm::ivec2 last = cellOf(glm::max(Vec2(high) / low.w, Vec2(high) / high.w), 1);

    const auto span = static_cast<unsigned>(std::max(last.x - first.x, last.y - first.y));
    // Keeps the box to about nine cells a side. A span of 20 gives 20 / 8 = 2 and level 2, whose
    // cells are 4 wide; below 8 the finest level is used.
    const auto level = static_cast<int>(std::bit_width(span / 8));
    for (int y = first.y >> level; y <= last.y >> level; ++y)
        for (int x = first.x >> level; x <= last.x >> level; ++x)
            if (levels_[level].At(x, y) <= nearest) return false;
    return true;
}

}  // namespace orvane
