/*
 * Runs two timed effects as routines that pause between steps: one swings a renderer's colour
 * along a sine wave, the other moves the range of a set of lights. The renderer found for the
 * first pulse is kept in its field, so later pulses skip the search.
 */
#include "engine/foundation/effects/color_pulser.h"

#include "engine/foundation/tools/lookup.h"
#include "engine/foundation/tools/materials.h"
#include "platform/data/fields.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world/clock.h"
#include "platform/world/operations.h"

namespace orvane::engine {

Routine ColorPulser::PulseColor(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times, before
    // the division by `seconds`.
    if (!pulseMainColor || !(seconds > 0)) co_return;
    if (!mainRenderer) mainRenderer = MiscTools::getRenderer(Object());
    const double start = Time().time;
    // The renderer is tested again after each wait, since it may have gone in the meantime.
    for (float turn = 0; turn < 1 && mainRenderer;) {
        turn = Clamp01(static_cast<float>(Time().time - start) / seconds);
        // Maps the sine from -1..1 to 0..1: a turn of 0 gives 0.5, 0.25 gives 1, 0.75 gives 0, and
        // 1 is back at 0.5.
        MiscTools::LerpColor(*mainRenderer, mainColorStart, mainColorEnd, std::sin(2 * kPi * turn) * 0.5f + 0.5f);
        co_await NextFrame();
    }
}

Routine ColorPulser::PulseGPSLights_Asyc(float minRange, float maxRange, float speedInSeconds) {
    if (GPSConnectionLights.empty()) co_return;
    const float span = maxRange - minRange;
    // From 2 to 5 the span is 3, and six steps set 2, 3, 4, 5, 4, 3, each lasting a sixth of the
    // time. A span of zero or less runs no step, so the division below never meets it.
    for (int step = 0; static_cast<float>(step) < 2 * span; ++step) {
        for (const Ref<Light>& light : GPSConnectionLights)
            if (light) light->range = minRange + PingPong(static_cast<float>(step), span);
        co_await WaitSeconds(speedInSeconds / (2 * span));
    }
}

void ColorPulser::ListFields(Fields& fields) {
    fields("GPSConnectionLights", GPSConnectionLights);
    fields("pulseMainColor", pulseMainColor);
    fields("mainColorStart", mainColorStart);
    fields("mainColorEnd", mainColorEnd);
    fields("mainRenderer", mainRenderer);
}

void ColorPulser::ListOperations(Operations& operations) {
    operations("AnimateGPSConnected", [this](const Argument& seconds) { AnimateGPSConnected(seconds.AsFloat()); });
}

}  // namespace orvane::engine
