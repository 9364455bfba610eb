#pragma once

#include <utility>
#include <vector>

namespace orvane {

class MeshRenderer;

/// The enabled mesh renderers, each in a numbered slot, and the slots that have changed since the last drawing.
/// It is all that a renderer costs until something is drawn.
class RendererList {
public:
    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void MarkChanged(int slot);

    int SlotCount() const { return static_cast<int>(slots_.size()); }
    /// Null for a free slot.
    const MeshRenderer* At(int slot) const { return slots_[slot].renderer; }
    /// Counts the renderers that the slot has held.
    int Tenancy(int slot) const { return slots_[slot].tenancy; }
    std::vector<int> TakeChanged();

private:
    struct Slot {
        const MeshRenderer* renderer = nullptr;
        int tenancy = 0;
        bool changed = false;
    };

    std::vector<Slot> slots_;
    std::vector<int> free_;
    std::vector<int> changed_;
};

}  // namespace orvane
