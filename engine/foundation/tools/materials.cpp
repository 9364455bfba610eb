/*
 * Assigns, blends and reads materials on renderers. The functions for a whole subtree pass a small
 * change to one helper, which applies it to every renderer and reports whether there were any.
 */
#include "engine/foundation/tools/materials.h"

#include "platform/render/mesh_renderer.h"

namespace orvane::engine::MiscTools {
namespace {

template <class Change>
bool ChangeRenderers(const SceneObject& object, const Change& change) {
    const std::vector<MeshRenderer*> renderers = object.GetComponentsInChildren<MeshRenderer>(Inactive::Include);
    for (MeshRenderer* renderer : renderers) change(*renderer);
    return !renderers.empty();
}

}  // namespace

void LerpMaterial(MeshRenderer& renderer, const Material& low, const Material& high, float pct) {
    Material& blend = renderer.OwnMaterial();
    blend.color = Lerp(low.color, high.color, pct);
    blend.emission = Lerp(low.emission, high.emission, pct);
    blend.gloss = Lerp(low.gloss, high.gloss, pct);
    blend.tiling = Lerp(low.tiling, high.tiling, pct);
    blend.offset = Lerp(low.offset, high.offset, pct);
}

void LerpColor(MeshRenderer& renderer, Color start, Color end, float pct) {
    renderer.OwnMaterial().color = Lerp(start, end, pct);
}

bool SetSceneObjectMaterial(const SceneObject& object, const std::shared_ptr<Material>& material) {
    // All the renderers receive the same material, whereas the colour change below works on each
    // renderer's own.
    return ChangeRenderers(object, [&](MeshRenderer& renderer) { renderer.SetMaterial(material); });
}

bool SetSceneObjectMainColor(const SceneObject& object, Color color) {
    return ChangeRenderers(object, [&](MeshRenderer& renderer) { renderer.OwnMaterial().color = color; });
}

std::shared_ptr<Material> GetSceneObjectMaterial(const SceneObject& object) {
    const auto* renderer = object.GetComponentInChildren<MeshRenderer>(Inactive::Include);
    return renderer ? renderer->GetMaterial() : nullptr;
}

}  // namespace orvane::engine::MiscTools
