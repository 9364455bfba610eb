/*
 * Finds the places where fill objects can stand. TestPoints probes an area from above on a regular
 * grid and keeps the points where its own collider is on top. For such a point, SpotFinder then
 * tries positions and rotations near it until the footprint rests on the area, or on an earlier
 * copy, and the box around the model is free of obstacles. It keeps its candidate between calls,
 * so a rotation carries over to the next point unless it is drawn anew.
 */
#include "engine/scene/decoration/fill_spots.h"

#include "engine/core/orvane.h"
#include "engine/foundation/geometry/geometry.h"
#include "engine/foundation/tools/vectors.h"
#include "engine/scene/decoration/placement.h"
#include "engine/scene/tiles/rendered_objects.h"
#include "platform/assets/mesh.h"

namespace orvane::engine {
namespace {

constexpr float kProbeSpacingMetres = 2;
constexpr float kHectaresPerSquareMetre = 0.0001f;
constexpr int kAttemptsPerPoint = 4;
/// Between the highest and the lowest corner of a footprint.
constexpr float kMostOverhangMetres = 1;

/// The rotation that lies flat on the triangle that was hit. Nothing for a collider without a mesh.
std::optional<Quat> AlignedWithTriangle(const RaycastHit& hit) {
    const auto* collider = dynamic_cast<const MeshCollider*>(hit.collider);
    if (!collider || !collider->GetMesh()) return std::nullopt;
    const Mesh& mesh = *collider->GetMesh();
    // The triangle is counted over all submeshes, so the lists passed on the way are subtracted.
    // For triangle 12, first is 36; after a submesh of 30 indices, 6 is left, the third triangle
    // of the next one. An index past the last list gives nothing.
    auto first = 3 * static_cast<std::size_t>(hit.triangleIndex);
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const std::vector<int>& indices = mesh.Triangles(subMesh);
        if (first >= indices.size()) {
            first -= indices.size();
            continue;
        }
        const auto corner = [&](std::size_t i) { return mesh.Vertices()[indices[first + i]]; };
        const Vec3 edge = corner(1) - corner(0);
        // Looks along the first side of the triangle, with its normal as the up direction.
        return LookRotation(edge, glm::cross(edge, corner(2) - corner(0)));
    }
    return std::nullopt;
}

}  // namespace

std::array<Vec3, 4> GetWorldBoxCorners(Vec3 position, Vec3 boundExtents, Quat rotation) {
    // Takes the rotation as one about the vertical axis. Rounding can push w slightly past 1,
    // where acos would give no number, hence the clamp.
    const float angle = 2 * std::acos(std::clamp(rotation.w, -1.0f, 1.0f));
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    const auto corner = [&](float x, float z) {
        return Vec3(position.x + cosine * x - sine * z, 0, position.z + sine * x + cosine * z);
    };
    const float x = boundExtents.x;
    const float z = boundExtents.z;
    return {corner(x, z), corner(x, -z), corner(-x, -z), corner(-x, z)};
}

TestPoints::TestPoints(const FillSurface& surface, const Bounds& bounds) {
    // The grid starts one step inside the western and southern sides.
    const Vec3 step(kProbeSpacingMetres, 0, kProbeSpacingMetres);
    // Before rounding, bounds from 0 to 20 give a grid from 2 to 20. As the loops stop short of
    // the maximum, the last probe is at 18, one step inside the far side too.
    const Bounds grid = Bounds::Around(MiscTools::RoundVector(bounds.Center() + step * 0.5f, 2),
                                       MiscTools::RoundVector(bounds.Size() - step, 2));
    // Objects on other layers, such as one standing on the area, are ignored by the probes. Other
    // ground on top of the area still hides it.
    const LayerMask layers = surface.onTerrainLayer | Orvane::Instance().LayerMask_OrvaneLanduseEarthWater;
    for (Vec3 probe = grid.min; probe.x < grid.max.x; probe.x += step.x) {
        std::vector<Vec3>& column = columns.emplace_back();
        for (probe.z = grid.min.z; probe.z < grid.max.z; probe.z += step.z) {
            const auto hit = TopmostAt(probe, layers);
            if (hit && hit->collider == surface.plane.Get()) column.push_back(hit->point);
        }
        count += static_cast<int>(column.size());
    }
}

float TestPoints::Hectares() const {
    return static_cast<float>(count) * kHectaresPerSquareMetre * kProbeSpacingMetres;
}

// Anything outside the ground layers counts as an obstacle. Without random rotation, the first
// candidate has that of the template.
SpotFinder::SpotFinder(const FillSurface& surface, const OrvaneTerrainFillAsset& asset, SimpleRNG& rng)
    : surface_(surface),
      asset_(asset),
      rng_(rng),
      extents_(Geometry::GetSceneObjectBounds(asset.templateObject.Get()).Extents()),
      obstacles_(~(surface.onTerrainLayer | Orvane::Instance().LayerMask_OrvaneLanduseEarthWater)),
      candidate_{Vec3(0), asset.templateObject->Rotation()} {}

std::optional<SpotFinder::Spot> SpotFinder::FindNear(Vec3 point) {
    for (int attempt = 0; attempt < kAttemptsPerPoint; ++attempt) {
        if (asset_.rotationRandom) candidate_.rotation = rng_.GetQuaternionRotation(Vec3(0));
        candidate_.position = point + rng_.GetInsideGroundCircle(asset_.placementNoiseMeters, 0);
        // With overhang allowed, no test is made at all: neither the slope nor obstacles matter,
        // and the rotation isn't aligned with the ground.
        const Verdict verdict = asset_.allowOverhang ? Verdict::Fits : TestCandidate();
        if (verdict == Verdict::Fits) return candidate_;
        // Without noise, the next attempt would stand on the same spot beside the same foreign
        // object, so the point is given up early. Other failures use up the four attempts.
        if (verdict == Verdict::OffTheSurface && asset_.placementNoiseMeters == 0) break;
    }
    return std::nullopt;
}

SpotFinder::Verdict SpotFinder::TestCandidate() {
    Bounds feet;
    // The corners are computed once, before the loop, so a rotation changed inside it does not
    // move them. If several corners give a rotation, the last one stays.
    for (const Vec3& corner : GetWorldBoxCorners(candidate_.position, extents_, candidate_.rotation)) {
        const auto hit = TopmostAt(corner);
        if (!hit) return Verdict::Fails;
        if (asset_.isGeotropic) candidate_.rotation = AlignedWithTriangle(*hit).value_or(candidate_.rotation);
        if (hit->collider != surface_.plane.Get()) {
            if (!IsStackable(hit->Object())) return Verdict::OffTheSurface;
            // Lifts the candidate onto the earlier copy, so that the box test below is made at the
            // height where it will stand.
            candidate_.position.y = hit->point.y;
        }
        feet.Encapsulate(hit->point);
    }
    // Corners at heights of 10, 10.4 and 11.2 m span 1.2 m, so the object would hang too far over
    // and fails.
    if (feet.Size().y > kMostOverhangMetres) return Verdict::Fails;
    return CheckBox({candidate_.position, extents_, candidate_.rotation}, obstacles_) ? Verdict::Fails : Verdict::Fits;
}

/// A copy may stand on an earlier one that is on the area's own layer.
bool SpotFinder::IsStackable(const SceneObject& object) const {
    // The order matters: whatever lies within the container has a parent, so the last test can
    // follow the pointer. That test turns away the container itself, whose parent is the area.
    return object.IsWithin(*surface_.container) && surface_.onTerrainLayer.Contains(object.Layer()) &&
           !object.Parent()->GetComponent<OrvaneRenderedTerrain>();
}

}  // namespace orvane::engine
