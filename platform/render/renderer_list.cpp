/*
 * Gives each enabled renderer a slot, reuses freed ones, and gathers the changed slots until
 * `TakeChanged` empties the list.
 */
#include "platform/render/renderer_list.h"

#include <utility>

#include "platform/render/mesh_renderer.h"

namespace orvane {

void RendererList::Add(MeshRenderer& renderer) {
    if (free_.empty()) {
        free_.push_back(SlotCount());
        slots_.emplace_back();
    }
    renderer.slot_ = free_.back();
    free_.pop_back();
    slots_[renderer.slot_].renderer = &renderer;
    // Tells a new renderer in a reused slot from the one before.
    ++slots_[renderer.slot_].tenancy;
    MarkChanged(renderer.slot_);
}

void RendererList::Remove(MeshRenderer& renderer) {
    const int slot = std::exchange(renderer.slot_, -1);
    slots_[slot].renderer = nullptr;
    free_.push_back(slot);
    MarkChanged(slot);
}

void RendererList::MarkChanged(int slot) {
    // The flag keeps a slot from being listed twice, so `TakeChanged` must clear it for later
    // changes to count.
    if (!std::exchange(slots_[slot].changed, true)) changed_.push_back(slot);
}

void RendererList::MarkRestyled(int slot) {
    ++slots_[slot].style;
    MarkChanged(slot);
}

std::vector<int> RendererList::TakeChanged() {
    for (const int slot : changed_) slots_[slot].changed = false;
    return std::exchange(changed_, {});
}

}  // namespace orvane
