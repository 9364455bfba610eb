#pragma once

#include "platform/world/component.h"

namespace orvane::game {

class DamageManager;

/// An arrow on the screen that an enemy carries. It hangs over him while he is in view, behind walls too. Out of view,
/// unless he has parked, it points to him from a ring round the middle of the screen. Its object is a screen canvas.
class EnemyPointer final : public Component {
public:
    void ListFields(Fields& fields) override;
    void LateUpdate() override;

    /// A child, drawn pointing down.
    Ref<SceneObject> arrow;
    /// The arrow shows while this has hit points left and the enemy is in nobody's hand.
    Ref<DamageManager> health;
};

}  // namespace orvane::game
