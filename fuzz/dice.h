#pragma once

#include <cstddef>
#include <iterator>
#include <random>

namespace orvane::fuzz {

/// Random choices that follow from the seed alone.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    std::size_t Below(std::size_t limit) { return engine_() % limit; }
    bool OneIn(std::size_t cases) { return Below(cases) == 0; }

    /// The choices are not empty.
    template <class Range>
    auto& Pick(Range& choices) {
        return *std::next(std::begin(choices), Below(std::size(choices)));
    }

private:
    std::mt19937 engine_;
};

}  // namespace orvane::fuzz
