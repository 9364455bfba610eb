/*
 * Sorts boxes into square cells, so that a search looks only at the cells its own box touches.
 * Boxes too large or too far out for the cells are kept in a list that joins every search. The
 * results are candidates: they may share a cell with the box without touching it.
 */
#include "engine/transport/graph/box_grid.h"

#include <algorithm>

namespace orvane::engine {
namespace {

constexpr float kMostCellsOfABox = 256;
/// Cell numbers stay well within 32 bits.
constexpr float kFarthestCell = 1e9f;

}  // namespace

template <class Visit>
bool BoxGrid::ForEachCell(const Rect& box, const Visit& visit) const {
    const Vec2 first = glm::floor(box.Min() / cellMetres_);
    const Vec2 last = glm::floor(box.Max() / cellMetres_);
    const Vec2 count = last - first + 1.0f;
    // Negated as a whole so that NaN coordinates fail as well.
    if (!(count.x * count.y <= kMostCellsOfABox && glm::length(first) < kFarthestCell)) return false;

    // With cells of 10 metres, a box from (5, 5) to (25, 12) visits columns 0 to 2 and rows 0 to
    // 1. The key holds x in its upper half; the unsigned casts keep a negative y from spilling
    // into it.
    for (int x = static_cast<int>(first.x); x <= static_cast<int>(last.x); ++x)
        for (int y = static_cast<int>(first.y); y <= static_cast<int>(last.y); ++y)
            visit(std::uint64_t{static_cast<std::uint32_t>(x)} << 32 | static_cast<std::uint32_t>(y));
    return true;
}

void BoxGrid::Add(const Rect& box) {
    // Items are numbered in the order of adding, from 0 again after `Clear`.
    const int item = count_++;
    if (!ForEachCell(box, [&](std::uint64_t cell) { cells_[cell].push_back(item); })) oversized_.push_back(item);
}

void BoxGrid::Clear() {
    *this = BoxGrid(cellMetres_);
}

std::vector<int> BoxGrid::Near(const Rect& box) const {
    std::vector<int> items = oversized_;
    const bool walked = ForEachCell(box, [&](std::uint64_t cell) {
        if (const auto found = cells_.find(cell); found != cells_.end())
            items.insert(items.end(), found->second.begin(), found->second.end());
    });
    // A search box that cannot be walked returns every item.
    if (!walked)
        for (int item = 0; item < count_; ++item) items.push_back(item);

    // A box in several cells turns up once for each, so duplicates go; the result is in ascending
    // order.
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return items;
}

}  // namespace orvane::engine
