/*
 * Shapes the bits of one shared generator into floats, integers and points, so a given seed
 * repeats its results only while the calls keep their order.
 */
#include "platform/world/random.h"

#include <chrono>
#include <random>

#include "platform/world/application.h"

namespace orvane {
namespace {

struct RandomSource {
    std::mt19937 bits{App().Options().seed.value_or(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()))};
};

// The standard distributions differ between libraries, so the bits are shaped here.
std::uint32_t NextBits() {
    return static_cast<std::uint32_t>(Service<RandomSource>().bits());
}

}  // namespace

float RandomValue() {
    // 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
    return static_cast<float>(NextBits() >> 8) * 0x1p-24f;
}

float RandomRange(float min, float max) {
    return min + (max - min) * RandomValue();
}

int RandomRange(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to the range in 64-bit arithmetic: for 0 to 6, bits of 0x80000000 give
    // 3.
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() * count >> 32));
}

Vec3 RandomInsideUnitSphere() {
    while (true) {
        const Vec3 point{RandomRange(-1.0f, 1.0f), RandomRange(-1.0f, 1.0f), RandomRange(-1.0f, 1.0f)};
        // Points in the corners of the cube are drawn again, which keeps the density even inside
        // the sphere.
        if (SqrLength(point) <= 1) return point;
    }
}

}  // namespace orvane
