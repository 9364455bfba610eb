#pragma once

#include <memory>
#include <vector>

#include "platform/math/vector.h"

namespace orvane {
struct Material;
class SceneObject;
}  // namespace orvane

namespace orvane::engine::MiscTools {

/// Shows materials on a plane sized by the first one's texture, for debugging. Throws when there is no such texture.
SceneObject& RenderAsTile(const std::vector<std::shared_ptr<Material>>& materials, Vec3 position);

}  // namespace orvane::engine::MiscTools
