#pragma once

#include <array>

#include "platform/math/bounds.h"

namespace orvane {

/// What a projection shows. Clip space has depth from 0 to w, in either direction.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                   rows[3] - rows[1], rows[2],           rows[3] - rows[2]};
    }

    /// May be true for a box just outside a corner.
    bool Touches(const Bounds& box) const {
        const Vec3 center = (box.min + box.max) * 0.5f;
        const Vec3 extents = box.max - center;
        for (const Vec4& plane : planes_)
            if (!(glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), extents) + plane.w >= 0))
                return false;
        return true;
    }

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace orvane
