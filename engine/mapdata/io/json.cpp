/*
 * Converts between JSON text and `JsonValue`, with nlohmann's library doing the reading and
 * writing. Decoding feeds parser events to `JsonValueBuilder`, which keeps finished values,
 * pending names and container starts on three stacks. Encoding copies the value into the library's
 * ordered type and dumps that, so members keep their order. Either way, failures that are expected
 * come back as an empty result.
 */
#include "engine/mapdata/io/json.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <tsl/ordered_map.h>

#include "engine/mapdata/io/limits.h"
#include "platform/net/url.h"

namespace orvane::engine {
namespace {

/// Builds a value from the parser's events. Finished values wait on one stack until their list or table closes, so
/// each of those is allocated once, at its final size.
class JsonValueBuilder final : public nlohmann::json::json_sax_t {
public:
    // Call this once, and only after a successful parse, when the whole document is the one value
    // left on the stack.
    JsonValue TakeResult() { return std::move(values_.back()); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    // Every number is held as a double, so whole numbers beyond 2^53 may be rounded:
    // 9007199254740993 becomes 9007199254740992.
    bool number_integer(number_integer_t value) override { return Add(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Add(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return Add(value); }
    bool string(string_t& value) override { return Add(value); }
    bool binary(binary_t& /*value*/) override { return false; }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::json::exception& /*error*/) override {
        // Returning false stops the parser, and `JsonDecode` then returns nothing.
        return false;
    }

    bool start_array(std::size_t /*size*/) override { return Open(); }
    bool end_array() override {
        // In [1,[2,3]] the inner list starts at 1. Closing it moves 2 and 3 out, cuts the stack
        // back to the 1 and pushes the list as a single value.
        const auto first = values_.begin() + starts_.back();
        return Close(JsonValue::List(std::make_move_iterator(first), std::make_move_iterator(values_.end())));
    }

    bool start_object(std::size_t /*size*/) override { return Open(); }
    bool key(string_t& name) override {
        names_.push_back(name);
        return true;
    }
    bool end_object() override {
        // Each finished member has left one value and one name, and inner tables have removed
        // their own names, so the last `count` names belong to this table, in the same order as
        // the values.
        const std::size_t count = values_.size() - starts_.back();
        JsonValue::Table members;
        members.reserve(count);
        for (std::size_t back = count; back > 0; --back)
            members.emplace_back(std::move(names_[names_.size() - back]), std::move(values_[values_.size() - back]));
        names_.resize(names_.size() - count);
        MergeRepeatedNames(members);
        return Close(std::move(members));
    }

private:
    static bool MayRepeatNames(const JsonValue::Table& members) {
        // Up to 16 names take at most 120 comparisons and no allocation. Larger tables go to the
        // hash map without being compared.
        constexpr std::size_t kMostToCompareInPairs = 16;
        if (members.size() > kMostToCompareInPairs) return true;
        for (std::size_t i = 0; i < members.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (members[i].first == members[j].first) return true;
        return false;
    }

    static void MergeRepeatedNames(JsonValue::Table& members) {
        if (!MayRepeatNames(members)) return;
        tsl::ordered_map<std::string, JsonValue> merged;
        // The last value wins but keeps the first one's place: {"a":1,"b":2,"a":3} becomes a = 3,
        // then b = 2.
        for (auto& [name, value] : members) merged.insert_or_assign(std::move(name), std::move(value));
        members.clear();
        for (auto member = merged.begin(); member != merged.end(); ++member)
            members.emplace_back(member.key(), std::move(member.value()));
    }

    bool Add(JsonValue value) {
        values_.push_back(std::move(value));
        return true;
    }

    bool Open() {
        starts_.push_back(std::ssize(values_));
        // A container nested deeper than the limit ends the parse.
        return starts_.size() <= kMaxNestingDepth;
    }

    bool Close(JsonValue container) {
        // The values cut off here have already been moved into `container`.
        values_.resize(starts_.back());
        starts_.pop_back();
        return Add(std::move(container));
    }

    std::vector<JsonValue> values_;
    std::vector<std::string> names_;
    /// Where the members of each open container begin in `values_`.
    std::vector<std::ptrdiff_t> starts_;
};

nlohmann::ordered_json JsonNumber(double number) {
    constexpr double kLargestExactWhole = 1e15;
    // The library would write NaN and infinity as null. Throwing makes `JsonEncode` return nothing
    // instead.
    if (!std::isfinite(number)) throw std::domain_error("JSON has no such number");
    // Whole numbers go out without a fraction, 5 rather than 5.0. The size test comes first, so
    // the cast stays in range.
    if (std::abs(number) < kLargestExactWhole && number == std::trunc(number)) return static_cast<std::int64_t>(number);
    return number;
}

nlohmann::ordered_json ToLibraryJson(const JsonValue& value) {
    if (const bool* flag = value.AsBool()) return *flag;
    if (const double* number = value.AsNumber()) return JsonNumber(*number);
    if (const std::string* text = value.AsText()) return *text;
    nlohmann::ordered_json json;
    if (const JsonValue::List* list = value.AsList()) {
        // Set explicitly, since an empty list would otherwise be written as null.
        json = nlohmann::ordered_json::array();
        for (const JsonValue& item : *list) json.push_back(ToLibraryJson(item));
    } else if (const JsonValue::Table* table = value.AsTable()) {
        json = nlohmann::ordered_json::object();
        for (const auto& [name, member] : *table) json[name] = ToLibraryJson(member);
    }
    // A value of none of these kinds arrives here untouched and is written as null.
    return json;
}

}  // namespace

// Searches in order and returns the first match, or null when this is not a table. The pointer
// leads into this value, so it must not outlive it.
const JsonValue* JsonValue::Find(std::string_view name) const {
    if (const Table* table = AsTable())
        for (const auto& [key, member] : *table)
            if (key == name) return &member;
    return nullptr;
}

std::optional<JsonValue> JSON::JsonDecode(std::string_view json) {
    JsonValueBuilder builder;
    // Not being strict, the parser stops after the first complete value and ignores text that
    // follows it.
    if (!nlohmann::json::sax_parse(json, &builder, nlohmann::json::input_format_t::json, /*strict=*/false))
        return std::nullopt;
    return builder.TakeResult();
}

std::optional<std::string> JSON::JsonEncode(const JsonValue& json, bool doUrlEncode) {
    try {
        // Characters beyond ASCII are written as escapes. Text that is not valid UTF-8 makes
        // `dump` throw the type error caught below.
        const std::string text = ToLibraryJson(json).dump(-1, ' ', /*ensure_ascii=*/true);
        return doUrlEncode ? PercentEncode(text) : text;
    } catch (const std::domain_error&) {
        return std::nullopt;
    } catch (const nlohmann::json::type_error&) {
        return std::nullopt;
    }
}

}  // namespace orvane::engine
