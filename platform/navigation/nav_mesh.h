/// The walkable surface of the scene. There is one at a time.
#pragma once

#include <optional>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/world/layers.h"

namespace orvane {

/// Lengths are metres.
struct NavMeshSettings {
    /// Empty for the bounds of all the colliders that take part.
    Bounds area;
    LayerMask walkableLayers = kAllLayers;
    /// These stand in the way, and nobody walks on top of them.
    LayerMask obstacleLayers;
    float cellSize = 0.75f;
    float cellHeight = 0.25f;
    float agentRadius = 1.5f;
    float agentHeight = 3;
    float maxStep = 1;
    float maxSlopeDegrees = 45;
};

/// Replaces the navigation mesh by one made, on all cores, from the colliders that have no rigid body.
void BakeNavMesh(const NavMeshSettings& settings);
void ClearNavMesh();

/// The nearest point of the mesh within `maxDistance` along each axis.
std::optional<Vec3> SampleNavMesh(Vec3 position, float maxDistance);

struct NavPath {
    /// From the start to the goal, or to the nearest place that can be reached. Empty when either is off the mesh.
    std::vector<Vec3> corners;
    bool reachesGoal = false;

    float Length() const;
};

NavPath FindNavPath(Vec3 from, Vec3 to);

}  // namespace orvane
