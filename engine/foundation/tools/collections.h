#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace orvane::engine::MiscTools {

template <class Array, class T>
bool ArrayContains(const Array& array, const T& value) {
    return std::find(std::begin(array), std::end(array), value) != std::end(array);
}

/// Appends the elements of `source` that the target lacks.
template <class T>
void MergeLists(std::vector<T>& target, const std::vector<T>& source) {
    for (const T& element : source)
        if (!ArrayContains(target, element)) target.push_back(element);
}

/// Moves the pairs with the least or the greatest values out of a list or a dictionary, in order; of equal values the
/// earlier comes first. A cap of -1 takes them all.
template <class Pairs>
auto SortKVPListByValues(Pairs& source, bool isAscending, int capElemCountTo = -1) {
    using Entry = typename Pairs::value_type;
    std::vector<std::pair<std::remove_const_t<typename Entry::first_type>, typename Entry::second_type>> picked;
    while (!source.empty() && (capElemCountTo == -1 || std::cmp_less(picked.size(), capElemCountTo))) {
        const auto best = std::min_element(source.begin(), source.end(), [isAscending](const auto& a, const auto& b) {
            return isAscending ? a.second < b.second : b.second < a.second;
        });
        picked.emplace_back(*best);
        source.erase(best);
    }
    return picked;
}

template <class Dictionary>
auto SortDictionaryByValues(Dictionary& source, bool isAscending, int capElemCountTo = -1) {
    return SortKVPListByValues(source, isAscending, capElemCountTo);
}

/// Those of the pointers whose targets are a `TParent`.
template <class TParent, class TChild>
std::vector<TParent*> UpcastList(const std::vector<TChild*>& list) {
    std::vector<TParent*> matches;
    for (TChild* element : list)
        if (auto* match = dynamic_cast<TParent*>(element)) matches.push_back(match);
    return matches;
}

/// Null for null. Throws `std::bad_cast` for an object that is no `T`.
template <class T, class From>
T* SafeCast(From* object) {
    return object ? &dynamic_cast<T&>(*object) : nullptr;
}

}  // namespace orvane::engine::MiscTools
