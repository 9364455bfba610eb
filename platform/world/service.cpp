#include "platform/world/service.h"

namespace orvane {

std::size_t ServiceTable::NextSlot() {
    static std::size_t next = 0;
    return next++;
}

void* ServiceTable::Add(std::size_t slot, Owned service) {
    if (slot >= bySlot_.size()) bySlot_.resize(slot + 1);
    bySlot_[slot] = service.get();
    byAge_.emplace_back(slot, std::move(service));
    return bySlot_[slot];
}

void ServiceTable::Clear() {
    while (!byAge_.empty()) {
        // Out of the table before it is destroyed, since a destructor may ask for other services.
        const auto [slot, service] = std::move(byAge_.back());
        byAge_.pop_back();
        bySlot_[slot] = nullptr;
    }
}

}  // namespace orvane
