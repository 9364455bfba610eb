#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

namespace orvane::engine {

/// A table by text that is walked in the order of insertion. An insertion invalidates its iterators.
template <class Value>
using TextTable =
    tsl::ordered_map<std::string, Value, std::hash<std::string>, std::equal_to<std::string>,
                     std::allocator<std::pair<std::string, Value>>, std::vector<std::pair<std::string, Value>>>;

}  // namespace orvane::engine
