#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "platform/data/enum_names.h"

namespace orvane::engine::MiscTools {

/// Percent-encodes what has a meaning in a URL, and whatever is not printable ASCII.
std::string EncodeURL(std::string_view text);

/// Compares ASCII letters without regard to case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Fills `format` with each key as {0} and its value as {1}. By default one line for each: key='value'.
template <class Dictionary>
std::string DictToString(const Dictionary& items, std::string_view format = {}) {
    if (format.empty()) format = "{0}='{1}'\n";
    std::string text;
    for (const auto& [key, value] : items) text += fmt::format(fmt::runtime(format), key, value);
    return text;
}

/// The member of that name, whatever its case. Throws `std::invalid_argument` when there is none.
template <NamedEnum Enum>
Enum StringToEnum(std::string_view text) {
    for (const auto& member : kEnumMembers<Enum>)
        if (EqualsIgnoringCase(member.name, text)) return member.value;
    throw std::invalid_argument(fmt::format("'{}' names no member of the enumeration", text));
}

}  // namespace orvane::engine::MiscTools
