/*
 * Finds the ground height under a point with one downward physics ray, whose hit changes only the
 * y of the vertex.
 */
#include "engine/transport/ground/ground_probes.h"

#include "engine/core/orvane.h"
#include "engine/scene/tiles/rendered_objects.h"
#include "platform/physics/queries.h"

namespace orvane::engine::MiscTools {

bool NailVertToGround(Vec3& vertex, float castPosY) {
    const Vec3 origin = FromXZ(XZ(vertex), castPosY == -1 ? OrvaneRenderedTerrain::MAX_ALTITUDE : castPosY);
    const auto hit = Raycast({origin, kDown}, kInfinity, Orvane::Instance().LayerMask_OrvaneLanduseEarthWater);
    if (hit) vertex.y = hit->point.y;
    return hit.has_value();
}

float GetYHeightOfGroundAt(Vec3 position) {
    // The position is a copy, so the caller's vector keeps its height.
    return NailVertToGround(position) ? position.y : 0;
}

}  // namespace orvane::engine::MiscTools
