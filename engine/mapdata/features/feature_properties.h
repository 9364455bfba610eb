#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvane::engine {

/// What a source says about one feature, whatever its format. The table only views its keys and texts, so it is read
/// while the source is at hand and not kept.
class FeatureProperties {
public:
    /// The first alternative is a key without a value.
    using Value = std::variant<std::monostate, bool, double, std::string_view>;

    /// Texts and tables far longer than any real one are cut short: a source may refer to one from thousands of
    /// features, each of which takes a copy.
    void Add(std::string_view key, Value value);
    void Clear() { entries_.clear(); }

    /// Null for an absent key. Of two equal keys, the later holds.
    const Value* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    /// Any kind of value as text; "" for a key without one.
    std::optional<std::string> Text(std::string_view key) const;
    /// A number, or a text that is one. Never infinite, also not as a `float`.
    std::optional<double> Number(std::string_view key) const;
    /// The number cut toward zero, within the range of the type.
    std::optional<int> Whole(std::string_view key) const;

    /// A line key='value' for each entry, until the text is some hundreds of words long.
    std::string ToString() const;

private:
    struct Entry {
        std::string_view key;
        Value value;
    };

    std::vector<Entry> entries_;
};

}  // namespace orvane::engine
