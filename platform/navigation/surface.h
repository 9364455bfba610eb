#pragma once

#include <optional>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "platform/navigation/nav_mesh.h"

namespace orvane::navigation {

struct SurfacePoint {
    dtPolyRef polygon = 0;
    Vec3 position{0};
};

/// A baked navigation mesh.
class Surface {
public:
    explicit Surface(const NavMeshSettings& settings);

    std::optional<SurfacePoint> Nearest(Vec3 position, Vec3 reach) const;
    /// Where to go for a goal that may be on a roof or in the air.
    std::optional<SurfacePoint> NearestToGoal(Vec3 goal) const;
    NavPath FindPath(Vec3 from, Vec3 to) const;

    dtNavMesh& Mesh() { return mesh_; }
    LayerMask WalkableLayers() const { return walkableLayers_; }

private:
    LayerMask walkableLayers_;
    dtNavMesh mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
};

}  // namespace orvane::navigation
