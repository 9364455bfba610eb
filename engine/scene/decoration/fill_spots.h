/// Where on an area the fill pass may put a copy.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/theme/terrain_assets.h"
#include "platform/physics/queries.h"

namespace orvane::engine {

class SimpleRNG;

/// The corners of a box's footprint, at height 0. Whatever the rotation's axis, its angle is taken as a turn.
std::array<Vec3, 4> GetWorldBoxCorners(Vec3 position, Vec3 boundExtents, Quat rotation);

/// The area that is being filled.
struct FillSurface {
    Ref<Collider> plane;
    /// What holds its copies.
    Ref<SceneObject> container;
    LayerMask onTerrainLayer;
};

/// The points of a 2 m grid at which a surface lies uppermost.
struct TestPoints {
    /// `bounds` are those of the surface's object.
    TestPoints(const FillSurface& surface, const Bounds& bounds);

    /// An estimate on which the densities of existing themes rely: it comes to half the true area.
    float Hectares() const;

    /// From west to east, each from south to north. A column may be empty.
    std::vector<std::vector<Vec3>> columns;
    int count = 0;
};

/// Looks for spots where copies of one asset rest on the surface and touch nothing else.
class SpotFinder {
public:
    struct Spot {
        Vec3 position;
        Quat rotation;
    };

    SpotFinder(const FillSurface& surface, const OrvaneTerrainFillAsset& asset, SimpleRNG& rng);

    /// Makes a few attempts within the asset's noise of the point.
    std::optional<Spot> FindNear(Vec3 point);

private:
    enum class Verdict { Fits, Fails, OffTheSurface };

    /// May tilt the candidate, and lift it onto an earlier copy.
    Verdict TestCandidate();
    bool IsStackable(const SceneObject& object) const;

    const FillSurface& surface_;
    const OrvaneTerrainFillAsset& asset_;
    SimpleRNG& rng_;
    Vec3 extents_;
    LayerMask obstacles_;
    /// Its rotation carries over from one attempt to the next.
    Spot candidate_;
};

}  // namespace orvane::engine
