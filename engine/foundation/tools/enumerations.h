#pragma once

#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/data/enum_names.h"
#include "platform/storage/settings_store.h"

namespace orvane::engine::MiscTools {

template <NamedEnum Enum>
std::vector<Enum> GetEnumValues() {
    std::vector<Enum> values;
    for (const auto& member : kEnumMembers<Enum>) values.push_back(member.value);
    return values;
}

/// The stored text, or an empty one, under the prefix followed by each member's name.
template <NamedEnum Enum>
tsl::ordered_map<std::string, std::string> GetEnumRegKeys(std::string_view keyPrefix) {
    tsl::ordered_map<std::string, std::string> texts;
    for (const auto& member : kEnumMembers<Enum>) {
        const std::string key = std::string(keyPrefix).append(member.name);
        texts[key] = Settings().GetText(key);
    }
    return texts;
}

}  // namespace orvane::engine::MiscTools
