#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/physics/shapes/shape.h"

struct btDbvt;
struct btDbvtNode;

namespace orvane::physics {

/// Finds the enabled colliders by place. A service.
///
/// Each layer has a tree of its own, brought up to date only when that layer is searched, so ground probes pay nothing
/// for the buildings and trees that are made between them. A city is flat, so the trees hold footprints: a split by
/// height would never help a ray that goes straight down.
class ColliderIndex {
public:
    struct Candidate {
        Collider* collider;
        Span span;
    };

    ColliderIndex();
    ~ColliderIndex();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkChanged(const Collider& collider);
    std::uint64_t NextSerial() { return ++serial_; }

    /// The colliders whose bounds the sweep meets, nearest first. Good until the next search.
    std::span<const Candidate> Along(const Sweep& sweep, LayerMask layers);
    /// In no order. Good until the next search.
    std::span<const Candidate> Within(const Bounds& bounds, LayerMask layers);

    /// They are in no tree. In the order that they were enabled.
    const std::vector<Collider*>& Triggers() const { return triggers_; }

private:
    struct Entry {
        Collider* collider = nullptr;
        btDbvtNode* leaf = nullptr;
        Bounds bounds;
        int layer = 0;
        bool changed = false;
    };
    struct Layer {
        std::unique_ptr<btDbvt> tree;
        std::vector<int> changedSlots;
        int insertsSinceBalancing = 0;
    };

    template <class Test>
    void Search(const Test& meetsFootprint, LayerMask layers);
    void Refresh(int layerNumber);
    void Refresh(Layer& layer, int slot);

    std::vector<Entry> entries_;
    std::vector<int> freeSlots_;
    std::array<Layer, kLayerCount> layers_;
    LayerMask usedLayers_;
    std::vector<Collider*> triggers_;
    std::uint64_t serial_ = 0;

    std::vector<const btDbvtNode*> stack_;
    std::vector<int> foundSlots_;
    std::vector<Candidate> candidates_;
};

/// The colliders that a solid overlaps, oldest object first.
std::vector<Collider*> Overlapping(const Solid& solid, LayerMask layers);

}  // namespace orvane::physics
