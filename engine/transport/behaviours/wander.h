#pragma once

#include "platform/math/vector.h"
#include "platform/world/component.h"

namespace orvane::engine {

/// Moves its object from one random waypoint to the next. It knows nothing of roads.
class Wander final : public Component {
public:
    void ListFields(Fields& fields) override;
    void Start() override;
    void Update() override;

    /// Picks a waypoint and faces it.
    void WanderAround();
    /// Stands still for a random number of game seconds between the bounds.
    void DoPause(float minSecs, float maxSecs);

    /// Metres a second.
    float Speed = 0;
    /// Half the side of the square around the object in which waypoints lie.
    float Range = 0;
    Vec3 wayPoint{0};
    /// The length of the last pause.
    float stopTimeSecs = 0;

private:
    double pauseUntilTime_ = 0;
};

}  // namespace orvane::engine
