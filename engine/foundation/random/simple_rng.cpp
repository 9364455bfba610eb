/*
 * Seeds and steps a two-lane generator and shapes its draws into ranges, dice, colours, points and
 * rotations. All of these consume the same state, so the number and order of draws are part of the
 * result: one draw more or fewer shifts everything after it. The text hash at the end stands apart
 * and uses no generator.
 */
#include "engine/foundation/random/simple_rng.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/foundation/tools/utf8.h"
#include "platform/world/application.h"

namespace orvane::engine {
namespace {

struct SharedGenerator {
    SharedGenerator() { rng.SetSeedFromSystemTime(); }

    SimpleRNG rng;
};

/// Tenths of a microsecond since 1 January 1601.
std::uint64_t FileTimeNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // The gap between the two epochs is 134,774 days of 86,400 seconds.
    constexpr std::chrono::seconds kBefore1970{11'644'473'600};
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count() +
           Ticks(kBefore1970).count();
}

}  // namespace

SimpleRNG& SimpleRNG::Instance() {
    return Service<SharedGenerator>().rng;
}

void SimpleRNG::SetSeed(std::int32_t seed) {
    // Flipping the top bit keeps a seed of 0 from giving a zero lane, which would stay zero at
    // every step.
    w_ = static_cast<std::uint32_t>(seed) ^ 0x8000'0000u;
    z_ = kFirstZ;
    Shakeup();
}

void SimpleRNG::SetSeed(std::uint32_t w, std::uint32_t z) {
    if (w != 0) w_ = w;
    if (z != 0) z_ = z;
}

void SimpleRNG::SetSeedFromSystemTime() {
    if (const std::optional<std::uint32_t> fixed = App().Options().seed) {
        // The signed overload also resets the second lane, so earlier draws leave no trace.
        SetSeed(static_cast<std::int32_t>(*fixed));
        return;
    }
    const std::uint64_t now = FileTimeNow();
    SetSeed(static_cast<std::uint32_t>(now >> 16), static_cast<std::uint32_t>(now));
}

void SimpleRNG::Shakeup(int numberOfShakes) {
    // The state is read as signed, so the remainder runs from -6 to 6 before `abs`.
    if (numberOfShakes == -1) numberOfShakes = std::abs(seed() % 7);
    for (int i = 0; i < numberOfShakes; ++i) GetUint();
}

double SimpleRNG::Range(double min, double max) {
    return (max - min) * GetUniform() + min;
}

float SimpleRNG::Range(float min, float max) {
    const float span = max - min;
    return static_cast<float>(span * GetUniform() + min);
}

int SimpleRNG::Range(int min, int max) {
    // The result is truncated towards zero, so a negative end must reach one further.
    const double low = min < 0 ? min - 1.0 : min;
    const double high = max < 0 ? max - 1.0 : max;
    // Range(1, 6) scales to between 1 and 7 and truncates to 1..6. Range(-2, 2) scales to between
    // -3 and 3, where everything from -1 to 1 becomes 0.
    return static_cast<int>((high + 1 - low) * GetUniform() + low);
}

int SimpleRNG::RollDice(int sides) {
    Shakeup();
    return Range(1, sides);
}

Color SimpleRNG::RandomColor(int startBrightness, int range) {
    const float low = static_cast<float>(startBrightness) / 255;
    const float high = static_cast<float>(std::min(255, startBrightness + range)) / 255;
    // Each channel rolls its own die, so its upper end is either `high` or twice that.
    const auto channel = [&] { return Range(low, high * static_cast<float>(RollDice(2))); };
    return {channel(), channel(), channel(), 1};
}

Vec2 SimpleRNG::insideUnitCircle() {
    // Two statements fix which draw becomes x; as arguments of a call their order would be open.
    const float x = 2 * value() - 1;
    const float y = 2 * value() - 1;
    return {x, y};
}

Vec3 SimpleRNG::GetInsideGroundCircle(float radius, float groundAltitude) {
    return FromXZ(insideUnitCircle() * radius, groundAltitude);
}

Quat SimpleRNG::GetQuaternionRotation(Vec3 axis) {
    return AngleAxis(value() * 360, Approximately(axis, Vec3(0)) ? kUp : axis);
}

std::int32_t StableTextHash(std::string_view text) {
    std::uint32_t lanes[2] = {5381, 5381};
    int lane = 0;
    // Units go to the two lanes in turn, and the unsigned arithmetic wraps.
    const auto add = [&](std::uint32_t unit) {
        lanes[lane] = (lanes[lane] * 33) ^ unit;
        lane ^= 1;
    };
    while (!text.empty() && text.front() != '\0') {
        const char32_t code = Utf8::TakeCodePoint(text);
        if (code < 0x10000) {
            add(code);
        } else {
            // Code points beyond 16 bits are split into a surrogate pair: 0x1F600 gives 0xD83D and
            // 0xDE00.
            add(0xD800 + ((code - 0x10000) >> 10));
            add(0xDC00 + (code & 0x3FF));
        }
    }
    return static_cast<std::int32_t>(lanes[0] + lanes[1] * 1566083941u);
}

}  // namespace orvane::engine
