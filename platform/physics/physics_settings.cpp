/*
 * Starts with all layers colliding and clears the pairs that the physics resource rules out, each
 * pair in both layers' masks.
 */
#include "platform/physics/physics_settings.h"

#include "platform/data/fields.h"

namespace orvane {
namespace {

struct PhysicsSettings {
    void ListFields(Fields& fields) { fields("passThrough", passThrough); }

    void Validate(const DataNode& node) const {
        // An unknown name must not get through: its index is negative, and the constructor hands
        // that index to `Set`.
        for (const auto& [layer, others] : passThrough)
            if (LayerFromName(layer) < 0) node["passThrough"][layer].Fail("there is no such layer");
    }

    std::map<std::string, LayerMask> passThrough;
};

}  // namespace

LayerCollisionTable::LayerCollisionTable() {
    masks_.fill(kAllLayers);
    const auto settings = LoadResource<PhysicsSettings>("physics");
    for (const auto& [layer, others] : settings->passThrough)
        for (int other = 0; other < kLayerCount; ++other)
            if (others.Contains(other)) Set(LayerFromName(layer), other, false);
}

void LayerCollisionTable::Set(int layer, int otherLayer, bool collide) {
    // Both layers' masks change together, so the answer is the same whichever layer asks.
    for (const auto& [one, other] : {std::pair(layer, otherLayer), std::pair(otherLayer, layer)}) {
        LayerMask& mask = masks_.at(one);
        mask = collide ? mask | LayerMask::Of(other) : mask & ~LayerMask::Of(other);
    }
}

}  // namespace orvane
