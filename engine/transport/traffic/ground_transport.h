#pragma once

#include "engine/transport/traffic/vehicle.h"

namespace orvane::engine {

/// The vehicle that the traffic manager places. It paints the materials whose names hold "body", "screen", "wheel" or
/// "rim", in any case, with random colours.
class GroundTransport final : public Vehicle {
public:
    void ListFields(Fields& fields) override;
    void Init(Arc& path, Node& from, Node& to, std::vector<RoadFeatureKind> kinds) override;
    void InitAppearance() override;

    bool useRandomBodyColor = true;
    bool useRandomWheelColor = false;
    bool useRandomScreenColor = false;
    bool useRandomRimColor = false;
};

}  // namespace orvane::engine
