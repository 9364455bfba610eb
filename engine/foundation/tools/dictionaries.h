/// Dictionaries whose values are a `std::variant` of texts, numbers, booleans and `std::monostate` for none.
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <variant>

#include "engine/foundation/tools/parsing.h"
#include "engine/foundation/tools/text.h"
#include "engine/foundation/tools/value_text.h"

namespace orvane::engine::MiscTools {

/// Between texts, numbers and booleans. A fraction rounds to a whole number, halves to the even one, but a text that
/// spells a fraction does not. Nothing for what does not parse or does not fit.
template <class To, class From>
std::optional<To> ConvertValue(const From& value) {
    if constexpr (std::is_same_v<From, To>) {
        return value;
    } else if constexpr (std::is_same_v<From, std::monostate>) {
        return std::nullopt;
    } else if constexpr (std::is_same_v<To, std::string>) {
        return ValueToString(value);
    } else if constexpr (std::is_same_v<From, std::string> && std::is_same_v<To, bool>) {
        if (EqualsIgnoringCase(Trimmed(value), "true")) return true;
        return EqualsIgnoringCase(Trimmed(value), "false") ? std::optional(false) : std::nullopt;
    } else if constexpr (std::is_same_v<From, std::string>) {
        const std::optional<double> number = ParseNumber(value);
        if (!number || (std::is_integral_v<To> && *number != std::trunc(*number))) return std::nullopt;
        return ConvertValue<To>(*number);
    } else if constexpr (std::is_integral_v<To> && !std::is_same_v<To, bool>) {
        const long double whole = std::rint(static_cast<long double>(value));
        if (whole >= std::numeric_limits<To>::min() && whole <= std::numeric_limits<To>::max())
            return static_cast<To>(whole);
        return std::nullopt;
    } else {
        return static_cast<To>(value);
    }
}

/// Nothing when the key is absent or its value does not convert.
template <class TValue, class Dictionary>
std::optional<TValue> TryGetDictionaryValue(const Dictionary& dictionary, const typename Dictionary::key_type& key) {
    const auto entry = dictionary.find(key);
    if (entry == dictionary.end()) return std::nullopt;
    return std::visit([](const auto& value) { return ConvertValue<TValue>(value); }, entry->second);
}

/// Nothing when the key is absent or its value is no text. A stored none gives an empty text.
template <class Dictionary>
std::optional<std::string> TryGetDictionaryStringValue(const Dictionary& dictionary,
                                                       const typename Dictionary::key_type& key) {
    const auto entry = dictionary.find(key);
    if (entry == dictionary.end()) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&entry->second)) return *text;
    return std::holds_alternative<std::monostate>(entry->second) ? std::optional(std::string()) : std::nullopt;
}

}  // namespace orvane::engine::MiscTools
