/*
 * Makes inputs for one target, by structure when its layout holds JSON and by bytes otherwise. For
 * such a layout the constructor has a JSON mutator learn the seeds, and its words replace the
 * target's. `Mutate` leaves byte changes to libFuzzer and starts its dice afresh from the given
 * seed, while `NextBlind` makes its own and keeps its dice between calls, so each result depends
 * on how many came before.
 */
#include "fuzz/mutator.h"

#include <algorithm>

#include "fuzz/json_mutator.h"

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

namespace orvane::fuzz {
namespace {

constexpr std::size_t kOneInUnstructured = 6;
constexpr std::size_t kMostBlindChanges = 4;

std::size_t JsonStart(Layout layout) {
    return layout == Layout::OptionsAndJson ? 1 : 0;
}

}  // namespace

Mutator::Mutator(const Target& target) : layout_(target.layout), seeds_(target.seeds()), words_(target.words) {
    if (layout_ == Layout::Bytes) return;
    json_ = std::make_unique<JsonMutator>();
    // The options byte is not JSON and is skipped. With such a layout a seed must not be empty, or
    // `substr` throws.
    for (const std::string& seed : seeds_) json_->Learn(seed.substr(JsonStart(layout_)));
    words_ = json_->Words();
}

Mutator::~Mutator() = default;

std::string Mutator::Mutate(std::string input, std::size_t maxSize, unsigned seed) const {
    Dice dice(seed);
    if (MutateStructure(input, dice)) return input;
    const std::size_t size = input.size();
    // libFuzzer works in place and may grow the input up to `maxSize`, so the room has to exist
    // before the call.
    input.resize(maxSize);
    input.resize(LLVMFuzzerMutate(input.data(), size, maxSize));
    return input;
}

std::string Mutator::NextBlind() {
    std::string input = blindDice_.Pick(seeds_);
    for (std::size_t changes = 1 + blindDice_.Below(kMostBlindChanges); changes > 0; --changes)
        if (!MutateStructure(input, blindDice_)) MutateBytes(input, blindDice_);
    return input;
}

bool Mutator::MutateStructure(std::string& input, Dice& dice) const {
    if (!json_ || input.empty() || dice.OneIn(kOneInUnstructured)) return false;
    const std::size_t start = JsonStart(layout_);
    const std::optional<std::string> mutant = json_->Mutate(input.substr(start), dice);
    if (!mutant) return false;
    input.replace(start, std::string::npos, *mutant);
    if (start > 0 && dice.OneIn(kOneInUnstructured)) input[0] = static_cast<char>(dice.Below(256));
    return true;
}

void Mutator::MutateBytes(std::string& input, Dice& dice) const {
    constexpr std::size_t kLongestRun = 16;
    // May be the very end, where replacing appends a byte and erasing does nothing, so an empty
    // input works too.
    const std::size_t at = dice.Below(input.size() + 1);
    const std::size_t length = 1 + dice.Below(kLongestRun);
    switch (dice.Below(words_.empty() ? 3 : 4)) {
        case 0: input.replace(at, 1, 1, static_cast<char>(dice.Below(256))); break;
        case 1: input.erase(at, length); break;
        case 2: input.insert(at, input.substr(dice.Below(input.size() + 1), length)); break;
        default: input.insert(at, dice.Pick(words_));
    }
}

}  // namespace orvane::fuzz
