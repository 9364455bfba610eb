#pragma once

#include "engine/foundation/random/serializable_dictionary.h"
#include "engine/foundation/random/simple_rng.h"
#include "platform/data/enum_names.h"
#include "platform/world/log.h"

namespace orvane::engine {

/// Picks a key with a probability in proportion to its weight. Wheels filled alike spin alike.
template <class T>
class RouletteWheel {
public:
    /// Empties the wheel and starts its generator afresh.
    void Init() { *this = {}; }
    bool IsEmpty() const { return pockets_.empty(); }

    void AddPockets(const T& pocketType, int numberOfPockets) {
        if (pockets_.emplace(pocketType, numberOfPockets).second)
            totalPockets_ += numberOfPockets;
        else if constexpr (NamedEnum<T>)
            WarnOfDuplicate(EnumName(pocketType));
        else
            WarnOfDuplicate(fmt::format("{}", pocketType));
    }

    /// `T{}` when no pocket has any weight.
    T SpinWheel() {
        int remaining = rng_.Range(0, totalPockets_ - 1);
        for (const auto& [key, weight] : pockets_) {
            remaining -= weight;
            if (remaining < 0) return key;
        }
        return T{};
    }

private:
    static void WarnOfDuplicate(std::string_view key) {
        LogWarning("AddPocket failed as pocket key already exists: '{}'", key);
    }

    SerializableDictionary<T, int> pockets_;
    SimpleRNG rng_;
    int totalPockets_ = 0;
};

}  // namespace orvane::engine
