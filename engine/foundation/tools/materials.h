/// The materials of scene objects. A change of colour is made on a copy, so it shows on those objects alone.
#pragma once

#include <memory>

#include "platform/math/color.h"

namespace orvane {
class MeshRenderer;
class SceneObject;
struct Material;
}  // namespace orvane

namespace orvane::engine::MiscTools {

/// Blends the colours and the numbers of two materials into the renderer's; its texture stays. `pct` is 0..1.
void LerpMaterial(MeshRenderer& renderer, const Material& low, const Material& high, float pct);
void LerpColor(MeshRenderer& renderer, Color start, Color end, float pct);

/// These reach every renderer of the subtree, inactive ones included. False when there is none.
bool SetSceneObjectMaterial(const SceneObject& object, const std::shared_ptr<Material>& material);
bool SetSceneObjectMainColor(const SceneObject& object, Color color);
/// That of the subtree's first renderer; null when there is none.
std::shared_ptr<Material> GetSceneObjectMaterial(const SceneObject& object);

}  // namespace orvane::engine::MiscTools
