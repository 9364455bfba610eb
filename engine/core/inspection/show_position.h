#pragma once

#include "platform/math/vector.h"
#include "platform/world/component.h"

namespace orvane::engine {

/// Keeps its object's place on the globe and on the tile grid in its fields, once a run has ended.
class ShowOrvanePosition final : public Component {
public:
    void Update() override;

    /// x is the longitude and y the latitude.
    Vec2 LatLngFromTransformPos{0};
    /// That place converted back, at height 0.
    Vec3 ScenePosFromLatLng{0};
    int tileX = 0;
    int tileY = 0;

private:
    Vec3 lastProcessedPos_{-1};
};

}  // namespace orvane::engine
