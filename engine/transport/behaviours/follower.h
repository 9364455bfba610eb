#pragma once

#include <array>

#include "platform/math/vector.h"
#include "platform/world/component.h"

namespace orvane::engine {

/// Steers the particles of its object's particle system along a chain of six targets, a sixth of their life to each.
class follower final : public Component {
public:
    void ListFields(Fields& fields) override;
    void Update() override { Trail(); }

    /// Does nothing while the particle system or a target is missing.
    void Trail() const;
    /// The curve's control point lies halfway between its ends, so this is a straight blend.
    static Vec3 Bezier(Vec3 P0, Vec3 P2, float t) { return (1 - t) * P0 + t * P2; }

    /// In content, "target1" to "target6".
    std::array<Ref<SceneObject>, 6> targets;
};

}  // namespace orvane::engine
