#pragma once

#include <vector>

namespace orvane {

class MeshRenderer;

/// The enabled mesh renderers, each in a numbered slot, and the slots that have changed since the last drawing.
/// It is all that a renderer costs until something is drawn.
class RendererList {
public:
    struct Slot {
        const MeshRenderer* renderer = nullptr;  ///< Null while the slot is free.
        unsigned tenancy = 0;                    ///< Counts the renderers that it has held.
        unsigned style = 0;                      ///< Counts their changes of mesh and materials.
        bool changed = false;
    };

    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    /// Its pose or layer may have changed.
    void MarkChanged(int slot);
    /// It has another mesh or other materials.
    void MarkRestyled(int slot);

    int SlotCount() const { return static_cast<int>(slots_.size()); }
    const Slot& At(int slot) const { return slots_[slot]; }
    std::vector<int> TakeChanged();

private:
    std::vector<Slot> slots_;
    std::vector<int> free_;
    std::vector<int> changed_;
};

}  // namespace orvane
