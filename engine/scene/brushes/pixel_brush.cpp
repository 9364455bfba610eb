/*
 * Adds one stroke's share to a single height cell. Draw picks the falloff, and AdditiveBlend adds
 * the result and clamps the cell; the steeper falloffs square the ratio and hand it to the next
 * plainer one.
 */
#include "engine/scene/brushes/pixel_brush.h"

#include "platform/math/scalar.h"

namespace orvane::engine {

void PixelBrush::Draw(float& existingValue, float ratio) const {
    switch (dropOff) {
        case DropOff::BLOCK: AdditiveBlend(existingValue, BlockDropOff(ratio, value)); break;
        case DropOff::X: AdditiveBlend(existingValue, XDropOff(ratio, value)); break;
        case DropOff::X2: AdditiveBlend(existingValue, X2DropOff(ratio, value)); break;
        case DropOff::X4: AdditiveBlend(existingValue, X4DropOff(ratio, value)); break;
    }
}

float PixelBrush::PrimeDropOffValues(float ratio) {
    return std::isfinite(ratio) ? Clamp01(ratio) : 0;
}

float PixelBrush::BlockDropOff(float /*ratio*/, float value) {
    return value;
}

float PixelBrush::XDropOff(float ratio, float value) {
    return (1 - PrimeDropOffValues(ratio)) * value;
}

float PixelBrush::X2DropOff(float ratio, float value) {
    const float primed = PrimeDropOffValues(ratio);
    return XDropOff(primed * primed, value);
}

// A ratio of 0.5 becomes 0.25 here and 0.0625 in X2DropOff, which leaves 0.9375 of the value.
// Clamping comes before squaring, as a square would turn a negative ratio into a positive one.
float PixelBrush::X4DropOff(float ratio, float value) {
    const float primed = PrimeDropOffValues(ratio);
    return X2DropOff(primed * primed, value);
}

// A cell that was outside min..max beforehand is pulled in as well, even by a draw value of 0.
void PixelBrush::AdditiveBlend(float& existingValue, float drawValue) const {
    existingValue += drawValue;
    if (existingValue > max)
        existingValue = max;
    else if (existingValue < min)
        existingValue = min;
}

}  // namespace orvane::engine
