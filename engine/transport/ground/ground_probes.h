/// Rays straight down onto land use, earth and water. Buildings and roads are never hit.
#pragma once

#include "platform/math/vector.h"

namespace orvane::engine::MiscTools {

/// Drops the vertex onto the ground below the height `castPosY`; -1 stands for the top of the sky.
/// False, with the vertex unchanged, where there is no ground.
bool NailVertToGround(Vec3& vertex, float castPosY = -1);

/// 0 where there is no ground.
float GetYHeightOfGroundAt(Vec3 position);

}  // namespace orvane::engine::MiscTools
