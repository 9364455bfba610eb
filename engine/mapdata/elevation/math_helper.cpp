#include "engine/mapdata/elevation/math_helper.h"

namespace orvane::engine::MathHelper {

Spread CalculateVariance(std::span<const float> data) {
    if (data.empty()) return {};
    // Measuring from one of the values keeps the sums small, and so exact, however far from 0 they all lie.
    const double shift = data.front();
    double sum = 0;
    double shiftedSum = 0;
    double shiftedSquares = 0;
    for (const double value : data) {
        sum += value;
        shiftedSum += value - shift;
        shiftedSquares += (value - shift) * (value - shift);
    }
    const auto count = static_cast<double>(data.size());
    return {static_cast<float>(sum / count),
            static_cast<float>((shiftedSquares - shiftedSum * shiftedSum / count) / (count - 1))};
}

}  // namespace orvane::engine::MathHelper
