#pragma once

#include "platform/world/component.h"

namespace orvane::game {

/// Destroys its object `lifeTime` seconds after it starts.
class DestroyObject final : public Component {
public:
    void ListFields(Fields& fields) override;
    void Start() override;

    float lifeTime = 0;
};

/// Destroys its object after five seconds.
class Projectile final : public Component {
public:
    void Update() override;

    float timer = 5;
};

}  // namespace orvane::game
