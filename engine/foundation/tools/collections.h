#pragma once

#include <algorithm>
#include <iterator>

namespace orvane::engine::MiscTools {

template <class Array, class T>
bool ArrayContains(const Array& array, const T& value) {
    return std::find(std::begin(array), std::end(array), value) != std::end(array);
}

}  // namespace orvane::engine::MiscTools
