#pragma once

#include <any>
#include <map>
#include <string>
#include <utility>

#include <tsl/ordered_map.h>

namespace orvane::engine {

using NamedValues = std::map<std::string, std::any, std::less<>>;

/// A table in insertion order that can be put into, and taken from, a store of named values.
template <class Key, class Value>
class SerializableDictionary : public tsl::ordered_map<Key, Value> {
public:
    void WriteTo(NamedValues& store) const {
        int count = 0;
        for (const auto& [key, value] : *this) store[ItemName(count++)] = std::pair<Key, Value>(key, value);
        store["ItemCount"] = count;
    }

    /// Adds the stored pairs. Throws when the store lacks one or holds another type.
    void ReadFrom(const NamedValues& store) {
        const int count = std::any_cast<int>(store.at("ItemCount"));
        for (int i = 0; i < count; ++i) this->insert(std::any_cast<std::pair<Key, Value>>(store.at(ItemName(i))));
    }

private:
    static std::string ItemName(int index) { return "Item" + std::to_string(index); }
};

}  // namespace orvane::engine
