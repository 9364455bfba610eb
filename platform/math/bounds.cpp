/*
 * Finds the box around a transformed box without visiting its eight corners: starting from the
 * translation, each matrix column adds its smaller contribution to `min` and its larger to `max`.
 */
#include "platform/math/bounds.h"

namespace orvane {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The infinite ends of an empty box would give NaN when multiplied by a zero in the matrix.
    if (IsEmpty()) return {};
    Bounds result{Vec3(matrix[3]), Vec3(matrix[3])};
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 low = Vec3(matrix[axis]) * min[axis];
        const Vec3 high = Vec3(matrix[axis]) * max[axis];
        result.min += glm::min(low, high);
        result.max += glm::max(low, high);
    }
    return result;
}

}  // namespace orvane
