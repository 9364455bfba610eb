#pragma once

#include "platform/world/component.h"

namespace orvane::app {

/// Makes the heights of its object's `Orbiter` count from the highest ground within the orbit, and not from sea level,
/// so that one viewer scene frames a harbour and a mountain town alike. Once the city is complete, the orbiter's floor,
/// wherever it flies, is its `minDistance` above the ground beneath it; where there is no ground, it stays as it is.
class OrbitAboveGround final : public Component {
public:
    void Start() override;
    /// After the orbiter has moved, and before the frame is drawn.
    void LateUpdate() override;

private:
    void Settle();

    float ground_ = 0;  ///< What has been added to the orbiter's heights, in metres.
    bool settled_ = false;
};

}  // namespace orvane::app
