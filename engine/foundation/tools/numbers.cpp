/*
 * Truncates, compares and rounds numbers by scaling them with a power of ten, and clamps angles.
 */
#include "engine/foundation/tools/numbers.h"

namespace orvane::engine::MiscTools {
namespace {

float PowerOfTen(int exponent) {
    return static_cast<float>(std::pow(10.0, exponent));
}

}  // namespace

Decimal Truncate(float n, int decimalPlaces) {
    // The product is rounded to float before truncation, so 0.7f at one place reaches 7 and keeps
    // 7 units.
    return {std::trunc(n * PowerOfTen(decimalPlaces)), decimalPlaces};
}

float TruncateF(float n, int decimalPlaces) {
    return static_cast<float>(Decimal{std::trunc(n * std::pow(10.0, decimalPlaces)), decimalPlaces}.Value());
}

int CompareFloats(float a, float b, int decimalPlaces) {
    // At one place 0.75 and 0.85 become 7 and 8 and count as equal, so equality does not carry
    // along a chain of values.
    const double apart = Truncate(a, decimalPlaces).units - Truncate(b, decimalPlaces).units;
    return static_cast<int>(apart > 1) - static_cast<int>(apart < -1);
}

bool ApproximatelySame(Vec3 a, Vec3 b, int toDecimalPlaces) {
    for (int axis = 0; axis < 3; ++axis)
        if (CompareFloats(a[axis], b[axis], toDecimalPlaces) != 0) return false;
    return true;
}

double RoundDouble(double value, int decimalPlaces) {
    const double factor = PowerOfTen(decimalPlaces);
    return std::rint(value * factor) / factor;
}

float ClampAngle(float angle, float min, float max) {
    // Only one turn comes off: 400 becomes 40, but 725 becomes 365 and is then clamped.
    if (std::abs(angle) > 360) angle -= std::copysign(360.0f, angle);
    return angle < min ? min : std::min(angle, max);
}

}  // namespace orvane::engine::MiscTools
