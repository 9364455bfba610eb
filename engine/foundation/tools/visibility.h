#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"
#include "platform/world/layers.h"

namespace orvane {
class Camera;
class SceneObject;
}  // namespace orvane

namespace orvane::engine::MiscTools {

/// The named layers and layer 0, or all the others.
LayerMask ConstructLayerMask(std::span<const std::string_view> names, bool invert);

/// Whether the bounds of the object's renderer touch the camera's view, whatever is in the way.
bool IsVisibleFrom(const SceneObject& object, const Camera& camera);
bool IsVisibleFrom(Vec3 point, const Camera& camera);

/// The objects that some camera draws. It logs how many they are.
std::vector<SceneObject*> GetRenderedSceneObjects();

}  // namespace orvane::engine::MiscTools
