#pragma once

#include "platform/world/component.h"

namespace orvane::app {

/// Makes the heights of its object's `Orbiter` count from the highest ground within the orbit, and not from sea level,
/// so that one viewer scene frames a harbour and a mountain town alike.
class OrbitAboveGround final : public Component {
public:
    void Start() override;

private:
    void Settle();

    float ground_ = 0;  ///< What has been added to the orbiter's heights, in metres.
};

}  // namespace orvane::app
