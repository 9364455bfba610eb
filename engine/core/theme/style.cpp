/*
 * Draws materials and side heights for features from a style's settings. Draws go through
 * GivenOrEngines, which falls back to the engine's shared generator, so their order and number
 * affect whatever uses that generator next.
 */
#include "engine/core/theme/style.h"

#include "engine/core/orvane.h"
#include "platform/assets/material.h"
#include "platform/assets/texture.h"
#include "platform/data/fields.h"

namespace orvane::engine {
namespace {

SimpleRNG& GivenOrEngines(SimpleRNG* rng) {
    return rng ? *rng : Orvane::Instance().RNG;
}

}  // namespace

MaterialList OrvaneMaterial::ToArray() const {
    MaterialList materials;
    if (mainMaterial) materials.push_back(mainMaterial);
    // A lone secondary material becomes the first entry of the list.
    if (secondaryMaterial) materials.push_back(secondaryMaterial);
    return materials;
}

void OrvaneMaterial::ListFields(Fields& fields) {
    fields("mainMaterial", mainMaterial);
    fields("secondaryMaterial", secondaryMaterial);
}

void OrvaneMaterial::Read(const DataNode& node) {
    // An object with neither member is read as the main material itself.
    if (node.IsObject() && (node.Find("mainMaterial") || node.Find("secondaryMaterial")))
        ReadFields(node, *this);
    else
        ReadValue(node, mainMaterial);
}

MaterialList DrawMaterials(const MaterialSets& sets, SimpleRNG* rng) {
    if (sets.empty()) return {};
    return sets[GivenOrEngines(rng).Range(0, static_cast<int>(sets.size()) - 1)].ToArray();
}

StyleMaterials OrvaneStyle::GetMaterials(SimpleRNG* rng) const {
    StyleMaterials materials;
    // Side before top: swapping them would change the results for a given seed.
    materials.side = DrawMaterials(SideMaterial, rng);
    materials.top = DrawMaterials(TopMaterial, rng);
    return materials;
}

float OrvaneStyle::GetSideHeight(SimpleRNG* rng) const {
    return GivenOrEngines(rng).Range(minSideHeight, maxSideHeight);
}

MaterialList OrvaneStyle_TransNetwork::LuckyDipMaterials(const MaterialSets& fromArray,
                                                         const MaterialSets& defaultArray, SimpleRNG* rng) {
    const MaterialSets& sets = fromArray.empty() ? defaultArray : fromArray;
    // MaterialList(1) holds one null entry, where DrawMaterials would return an empty list.
    return sets.empty() ? MaterialList(1) : DrawMaterials(sets, rng);
}

}  // namespace orvane::engine
