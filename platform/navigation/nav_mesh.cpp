/*
 * Forwards baking and queries to the one surface that the crowd service owns; without a surface
 * the queries come back empty.
 */
#include "platform/navigation/nav_mesh.h"

#include "platform/navigation/crowd.h"
#include "platform/world/service.h"

namespace orvane {

void BakeNavMesh(const NavMeshSettings& settings) {
    // The new surface is complete before `SetSurface` runs, so a bake that throws leaves the old
    // one in place.
    Service<navigation::Crowd>().SetSurface(std::make_unique<navigation::Surface>(settings));
}

void ClearNavMesh() {
    Service<navigation::Crowd>().SetSurface(nullptr);
}

std::optional<Vec3> SampleNavMesh(Vec3 position, float maxDistance) {
    const navigation::Surface* surface = Service<navigation::Crowd>().GetSurface();
    const auto point = surface ? surface->Nearest(position, Vec3(maxDistance)) : std::nullopt;
    return point ? std::optional(point->position) : std::nullopt;
}

float NavPath::Length() const {
    float length = 0;
    // Starting at 1 makes paths with no corner or a single one 0 long.
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

NavPath FindNavPath(Vec3 from, Vec3 to) {
    const navigation::Surface* surface = Service<navigation::Crowd>().GetSurface();
    return surface ? surface->FindPath(from, to) : NavPath{};
}

}  // namespace orvane
