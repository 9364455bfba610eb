#pragma once

#include <memory>

#include "fuzz/dice.h"
#include "fuzz/target.h"

namespace orvane::fuzz {

class JsonMutator;

/// Makes a target's next input.
class Mutator {
public:
    explicit Mutator(const Target& target);
    ~Mutator();

    const Texts& Seeds() const { return seeds_; }
    const Texts& Words() const { return words_; }

    /// Mostly by its structure when it has one, else as libFuzzer would. The result may exceed `maxSize`.
    std::string Mutate(std::string input, std::size_t maxSize, unsigned seed) const;

    /// The next of a fixed row of mutants. Threads and clocks make coverage differ a little from run to run, so a run
    /// that is guided by it never tries the same inputs twice, even with the same seed.
    std::string NextBlind();

private:
    bool MutateStructure(std::string& input, Dice& dice) const;
    void MutateBytes(std::string& input, Dice& dice) const;

    Layout layout_;
    Texts seeds_;
    Texts words_;
    std::unique_ptr<JsonMutator> json_;
    Dice blindDice_{1};
};

}  // namespace orvane::fuzz
