#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/math/rect.h"

namespace orvane::engine {

/// Finds numbered things on the ground plane by their boxes, without looking at all of them.
class BoxGrid {
public:
    explicit BoxGrid(float cellMetres) : cellMetres_(cellMetres) {}

    /// Items are numbered from 0 in the order added.
    void Add(const Rect& box);
    void Clear();

    /// Every item whose box touches `box`, and some that only come close; ascending, each once.
    std::vector<int> Near(const Rect& box) const;

private:
    /// False, with no visit made, for a box that covers too many cells to walk.
    template <class Visit>
    bool ForEachCell(const Rect& box, const Visit& visit) const;

    float cellMetres_;
    std::unordered_map<std::uint64_t, std::vector<int>> cells_;
    std::vector<int> oversized_;
    int count_ = 0;
};

}  // namespace orvane::engine
