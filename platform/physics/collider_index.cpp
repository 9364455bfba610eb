/*
 * Files enabled colliders in slots and in one tree for each layer, and answers sweep and box
 * queries from them; triggers go in a plain list. Add and MarkChanged only note that a slot has
 * changed. Search refreshes the layers it is asked for and gathers slots by footprint, then Along
 * and Within test the full bounds. The stack and both result lists are members that every search
 * reuses, so two searches must not run at once.
 */
#include "platform/physics/collider_index.h"

#include <bit>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/world/scene_object.h"

namespace orvane::physics {
namespace {

/// A leaf that has moved gets this much room, in metres, so that it need not be filed again every frame.
constexpr float kRoomToMove = 1.5f;
// A tree is rebuilt when its inserts reach this number or a third of its leaves, whichever is
// more: 16 for 30 leaves, 100 for 300.
constexpr int kFewestInsertsToBalance = 16;
/// Bullet joins this many leaves or fewer by trying every pair.
constexpr int kBottomUpLeaves = 4;

// The height is 0 in both corners, so Contain is decided by x and z alone.
btDbvtVolume Footprint(const Bounds& bounds, float room = 0) {
    return btDbvtVolume::FromMM({bounds.min.x - room, 0, bounds.min.z - room},
                                {bounds.max.x + room, 0, bounds.max.z + room});
}

}  // namespace

ColliderIndex::ColliderIndex() {
    for (Layer& layer : layers_) layer.tree = std::make_unique<btDbvt>();
}

// Defined here because deleting the trees needs the complete btDbvt.
ColliderIndex::~ColliderIndex() = default;

// The collider must not be in the index yet. A trigger keeps slot -1, by which Remove and
// MarkChanged recognise it.
void ColliderIndex::Add(Collider& collider) {
    if (collider.IsTrigger()) {
        triggers_.push_back(&collider);
        return;
    }
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<int>(entries_.size()));
        entries_.emplace_back();
    }
    collider.indexSlot_ = freeSlots_.back();
    freeSlots_.pop_back();
    // The mask keeps the number within layers_.
    const int layer = collider.Object().Layer() & (kLayerCount - 1);
    // The fresh entry has changed set to false, without which MarkChanged would return early and
    // never list the slot.
    entries_[collider.indexSlot_] = {.collider = &collider, .layer = layer};
    usedLayers_ |= LayerMask::Of(layer);
    MarkChanged(collider);
}

void ColliderIndex::Remove(Collider& collider) {
    if (collider.indexSlot_ < 0) {
        std::erase(triggers_, &collider);
        return;
    }
    Entry& entry = entries_[collider.indexSlot_];
    // Uses the layer noted in Add, since the object's own may have changed meanwhile.
    if (entry.leaf) layers_[entry.layer].tree->remove(entry.leaf);
    // The slot may still stand in changedSlots; with changed cleared, Refresh passes over it.
    entry = {};
    freeSlots_.push_back(std::exchange(collider.indexSlot_, -1));
}

void ColliderIndex::MarkChanged(const Collider& collider) {
    if (collider.indexSlot_ < 0) return;
    Entry& entry = entries_[collider.indexSlot_];
    // A slot already marked is already listed, so repeated moves between searches add nothing.
    if (std::exchange(entry.changed, true)) return;
    Layer& layer = layers_[entry.layer];
    layer.changedSlots.push_back(collider.indexSlot_);
    // Colliders that come and go on a layer that nobody searches must not pile up here.
    if (layer.changedSlots.size() > 2 * entries_.size()) {
        // Freed and reused slots can be listed more than once. With 100 entries the 201st listing
        // triggers this, and at most 100 distinct slots remain.
        std::ranges::sort(layer.changedSlots);
        layer.changedSlots.erase(std::ranges::unique(layer.changedSlots).begin(), layer.changedSlots.end());
    }
}

void ColliderIndex::Refresh(int layerNumber) {
    Layer& layer = layers_[layerNumber];
    // A slot may have been given up, and taken again on another layer, since it was listed.
    for (const int slot : layer.changedSlots)
        if (entries_[slot].changed && entries_[slot].layer == layerNumber) Refresh(layer, slot);
    layer.changedSlots.clear();

    // Leaves that arrive row by row make a lopsided tree.
    if (layer.insertsSinceBalancing >= std::max(kFewestInsertsToBalance, layer.tree->m_leaves / 3)) {
        // Bullet rebuilds the inner nodes around the existing leaves, so the leaf pointers in the
        // entries stay valid.
        layer.tree->optimizeTopDown(kBottomUpLeaves);
        layer.insertsSinceBalancing = 0;
    }
}

// The entry keeps the exact bounds while the leaf may be larger. Empty bounds take the collider
// out of the tree until it has an extent again.
void ColliderIndex::Refresh(Layer& layer, int slot) {
    Entry& entry = entries_[slot];
    entry.changed = false;
    entry.bounds = entry.collider->PlacedShape().bounds;
    if (entry.bounds.IsEmpty()) {
        if (entry.leaf) layer.tree->remove(std::exchange(entry.leaf, nullptr));
    } else if (!entry.leaf) {
        // The first footprint has no spare room, which keeps the leaves of colliders that never
        // move tight.
        entry.leaf = layer.tree->insert(Footprint(entry.bounds), nullptr);
        // Set after the insert, because it shares its storage with the data pointer that insert
        // writes.
        entry.leaf->dataAsInt = slot;
        ++layer.insertsSinceBalancing;
    } else if (!entry.leaf->volume.Contain(Footprint(entry.bounds))) {
        // A collider that moves from x 0..1 to 0.1..1.1 gets a leaf of -1.4..2.6, and the tree is
        // left alone until it passes one of those edges.
        btDbvtVolume roomy = Footprint(entry.bounds, kRoomToMove);
        layer.tree->update(entry.leaf, roomy);
    }
}

// Leaves in foundSlots_ the slots whose footprints pass the test. Leaves can be roomy and know no
// height, so callers must still check the exact bounds.
template <class Test>
void ColliderIndex::Search(const Test& meetsFootprint, LayerMask layers) {
    foundSlots_.clear();
    candidates_.clear();
    // Clearing the lowest set bit each time visits only the wanted layers: binary 1010 gives 1,
    // then 3.
    for (std::uint32_t left = (layers & usedLayers_).bits; left != 0; left &= left - 1) {
        const int number = std::countr_zero(left);
        if (!layers_[number].changedSlots.empty()) Refresh(number);
        if (const btDbvtNode* root = layers_[number].tree->m_root) stack_.push_back(root);
    }
    while (!stack_.empty()) {
        const btDbvtNode* node = stack_.back();
        stack_.pop_back();
        // A parent's volume encloses its children's, so one failed test drops the whole branch.
        if (!meetsFootprint(node->volume.Mins(), node->volume.Maxs())) continue;
        if (node->isleaf()) {
            foundSlots_.push_back(node->dataAsInt);
        } else {
            stack_.push_back(node->childs[0]);
            stack_.push_back(node->childs[1]);
        }
    }
}

std::span<const ColliderIndex::Candidate> ColliderIndex::Along(const Sweep& sweep, LayerMask layers) {
    Search(
        [sweep](const btVector3& min, const btVector3& max) {
            // The second Narrow works on what the first has left, so the sweep must be within both
            // the x and the z range at the same time.
            Span span{0, sweep.length};
            return sweep.Narrow(0, min.x(), max.x(), span) && sweep.Narrow(2, min.z(), max.z(), span);
        },
        layers);
    for (const int slot : foundSlots_)
        if (const std::optional<Span> span = sweep.Through(entries_[slot].bounds))
            candidates_.push_back({entries_[slot].collider, *span});
    // Sorted by where the sweep enters the bounds, which can be earlier than where it meets the
    // shape inside.
    std::ranges::sort(candidates_, {}, [](const Candidate& candidate) { return candidate.span.enter; });
    return candidates_;
}

// Bounds that only touch pass the footprint test. The candidates' spans are left at their default.
std::span<const ColliderIndex::Candidate> ColliderIndex::Within(const Bounds& bounds, LayerMask layers) {
    Search(
        [bounds](const btVector3& min, const btVector3& max) {
            return min.x() <= bounds.max.x && max.x() >= bounds.min.x && min.z() <= bounds.max.z &&
                   max.z() >= bounds.min.z;
        },
        layers);
    for (const int slot : foundSlots_)
        if (entries_[slot].bounds.Intersects(bounds)) candidates_.push_back({entries_[slot].collider, {}});
    return candidates_;
}

}  // namespace orvane::physics
