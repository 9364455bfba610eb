#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/math/color.h"
#include "platform/math/rotation.h"

namespace orvane::engine {

/// The random source of generation: two multiply-with-carry lanes. Every draw is a fixed formula, so one seed gives
/// the same city on every machine. Changing any of them changes how every place looks.
class SimpleRNG {
public:
    SimpleRNG() = default;
    explicit SimpleRNG(std::int32_t seed) { SetSeed(seed); }

    /// The shared generator, seeded from the clock or by `--seed`.
    static SimpleRNG& Instance();

    void SetSeed(std::int32_t seed);
    /// Sets the lanes as they are; a zero leaves its lane alone.
    void SetSeed(std::uint32_t w, std::uint32_t z);
    void SetSeedFromSystemTime();
    std::int32_t seed() const { return static_cast<std::int32_t>(w_); }

    /// Steps without drawing. With -1 the state picks the count, 0 to 6.
    void Shakeup(int numberOfShakes = -1);

    std::uint32_t GetUint() {
        w_ = 18000 * (w_ & 0xFFFF) + (w_ >> 16);
        z_ = 36969 * (z_ & 0xFFFF) + (z_ >> 16);
        return (z_ << 16) + w_;
    }

    /// Never 0 and never 1.
    double GetUniform() { return (GetUint() + 1.0) * 2.328306435454494e-10; }
    float value() { return static_cast<float>(GetUniform()); }

    double Range(double min, double max);
    float Range(float min, float max);
    /// Both ends included. In a range that spans it, 0 comes twice as often as the others.
    int Range(int min, int max);
    int RollDice(int sides);

    /// Arguments are on the 0..255 scale. A channel may come out above 1.
    Color RandomColor(int startBrightness, int range);
    /// Uniform over the square from -1 to 1, corners included.
    Vec2 insideUnitCircle();
    Vec3 GetInsideGroundCircle(float radius, float groundAltitude);
    /// A zero axis stands for up.
    Quat GetQuaternionRotation(Vec3 axis);

    template <class List>
    void ShuffleIList(List& list) {
        using std::swap;
        const int count = static_cast<int>(list.size());
        if (count == 2) {
            if (RollDice(2) == 1) swap(list[0], list[1]);
            return;
        }
        for (int i = count - 1; i > 0; --i) swap(list[Range(0, i)], list[i]);
    }

private:
    static constexpr std::uint32_t kFirstZ = 240878094;

    std::uint32_t w_ = 521288629;
    std::uint32_t z_ = kFirstZ;
};

/// Turns a feature's id into a seed. The UTF-8 text is hashed as UTF-16 code units.
std::int32_t StableTextHash(std::string_view text);

}  // namespace orvane::engine
