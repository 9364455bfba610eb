#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace orvane {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped to 0..1.
inline float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the ends, clamped to 0..1.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline float MoveTowards(float from, float to, float maxDelta) {
    return from + std::clamp(to - from, -std::abs(maxDelta), std::abs(maxDelta));
}

/// `value` wrapped into 0..length.
inline float Repeat(float value, float length) {
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

/// `value` folded back and forth within 0..length.
inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

/// The shortest turn from one heading to another, in degrees, -180..180.
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

/// Equal to within a millionth of the larger magnitude.
inline bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace orvane
