/// The platform's random source. It is seeded from the clock, or by `--seed`.
#pragma once

#include "platform/math/vector.h"

namespace orvane {

/// 0..1
float RandomValue();
float RandomRange(float min, float max);
/// `max` itself never comes; `min` when the range is empty.
int RandomRange(int min, int max);
Vec3 RandomInsideUnitSphere();

}  // namespace orvane
