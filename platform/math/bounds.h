#pragma once

#include "platform/math/rotation.h"
#include "platform/math/scalar.h"

namespace orvane {

/// An axis-aligned box. It starts empty and grows around what it is given.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x; }

    /// An empty box has its centre at the origin and no size.
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }

    void Encapsulate(Vec3 point) { Encapsulate(Bounds{point, point}); }
    void Encapsulate(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// Touching counts, in both tests.
    bool Contains(Vec3 point) const { return Intersects({point, point}); }
    bool Intersects(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
               min.z <= other.max.z && max.z >= other.min.z;
    }

    /// The box around this one after an affine transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace orvane
