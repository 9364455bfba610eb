#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/world/component.h"

namespace orvane {
class Light;
class MeshRenderer;
}  // namespace orvane

namespace orvane::engine {

/// Pulses the colour of its object, or the range of some lights, once each time that it is asked to.
class ColorPulser final : public Component {
public:
    /// One full wave of the colour, which starts and ends half-way between its two ends.
    void AnimateGPSConnected(float speedInSeconds) { StartRoutine(PulseColor(speedInSeconds)); }
    /// Out to the greatest range and back, a metre a step.
    Routine PulseGPSLights_Asyc(float minRange, float maxRange, float speedInSeconds);

    void ListFields(Fields& fields) override;
    void ListOperations(Operations& operations) override;

    std::vector<Ref<Light>> GPSConnectionLights;
    bool pulseMainColor = false;
    Color mainColorStart;
    Color mainColorEnd;
    /// The nearest renderer, unless it is set.
    Ref<MeshRenderer> mainRenderer;

private:
    Routine PulseColor(float seconds);
};

}  // namespace orvane::engine
