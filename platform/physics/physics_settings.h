#pragma once

#include <array>

#include "platform/math/vector.h"
#include "platform/world/layers.h"

namespace orvane {

/// Metres a second squared.
inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// Which layers collide and trigger each other: all, but for the pairs in content/physics.json. Queries ignore it.
/// A service.
class LayerCollisionTable {
public:
    LayerCollisionTable();

    LayerMask CollidingWith(int layer) const { return masks_[layer & (kLayerCount - 1)]; }
    void Set(int layer, int otherLayer, bool collide);

private:
    std::array<LayerMask, kLayerCount> masks_;
};

}  // namespace orvane
