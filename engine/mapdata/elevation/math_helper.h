#pragma once

#include <span>

namespace orvane::engine::MathHelper {

struct Spread {
    float mean = 0;
    /// The sample variance: not a number for a single value.
    float variance = 0;
};

/// Both are 0 for no values.
Spread CalculateVariance(std::span<const float> data);

}  // namespace orvane::engine::MathHelper
