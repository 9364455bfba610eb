/// Comparing and rounding numbers. Wherever they round, exact halves go to the even digit.
#pragma once

#include <cmath>

#include "platform/math/scalar.h"
#include "platform/math/vector.h"

namespace orvane::engine::MiscTools {

/// The ends of a quarter sine, in radians.
inline constexpr float SIN_START = 0;
inline constexpr float SIN_END = kPi / 2;
inline constexpr float InsigSqrDist = 0.001f;
inline constexpr float InsigFloat = 0.0001f;

/// A decimal fraction without the error of a binary one: `units` times ten to the minus `places`.
struct Decimal {
    double units = 0;  ///< A whole number.
    int places = 0;

    double Value() const { return units / std::pow(10.0, places); }
    bool operator==(const Decimal&) const = default;
};

/// Towards zero.
Decimal Truncate(float n, int decimalPlaces);
inline float TruncateOrBufferF(float n, int decimalPlaces) {
    return static_cast<float>(Truncate(n, decimalPlaces).Value());
}
/// Scales in double precision, so 0.7f, which is a hair less than 0.7, becomes 0.6.
float TruncateF(float n, int decimalPlaces);

/// -1, 0 or 1. Numbers whose truncations are at most one unit of the last place apart are equal.
int CompareFloats(float a, float b, int decimalPlaces);
bool ApproximatelySame(Vec3 a, Vec3 b, int toDecimalPlaces);

inline bool FloatIsZero(float x) {
    return std::abs(x) <= InsigFloat;
}

/// 0 for a divisor of 0.
inline float SafeDivide(float n, float d) {
    return d == 0 || n == 0 ? 0 : n / d;
}

double RoundDouble(double value, int decimalPlaces);
inline float RoundFloat(float value, int decimalPlaces) {
    return static_cast<float>(RoundDouble(value, decimalPlaces));
}

/// Takes one whole turn off an angle beyond one, then clamps it. Degrees.
float ClampAngle(float angle, float min, float max);

}  // namespace orvane::engine::MiscTools
