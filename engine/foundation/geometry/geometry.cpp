/*
 * Measures scene objects and tests points and lines. An object's bounds are merged from the boxes
 * of its renderers and colliders, inactive ones included. The line tests look only at x and z and
 * rest on the cross product, which is zero for parallel directions.
 */
#include "engine/foundation/geometry/geometry.h"

#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace orvane::engine::Geometry {

using Vector3Extensions::MultiAdd;
using Vector3Extensions::ScalarCrossXZ;

std::vector<Bounds> GetAllSceneObjectBounds(const SceneObject* object) {
    std::vector<Bounds> boxes;
    if (!object) return boxes;
    for (const MeshRenderer* renderer : object->GetComponentsInChildren<MeshRenderer>(Inactive::Include))
        boxes.push_back(renderer->WorldBounds());
    for (const Collider* collider : object->GetComponentsInChildren<Collider>(Inactive::Include))
        boxes.push_back(collider->GetBounds());
    return boxes;
}

Bounds GetSceneObjectBounds(const SceneObject* object, float scaleFactor) {
    Bounds all;
    for (const Bounds& box : GetAllSceneObjectBounds(object)) all.Encapsulate(box);
    // A null object, or one with neither renderer nor collider, gets a box of no size at the
    // origin.
    if (all.IsEmpty()) return {Vec3(0), Vec3(0)};
    // Scales from the least corner, not the centre: 2..6 with a factor of 0.5 becomes 2..4.
    return {all.min, all.min + all.Size() * scaleFactor};
}

std::optional<RectEdge> PointNearEdge(const Rect& rect, Vec2 point, float threshold) {
    if (point.x < rect.x - threshold || point.x > rect.XMax() + threshold) return std::nullopt;
    if (point.y < rect.y - threshold || point.y > rect.YMax() + threshold) return std::nullopt;
    // The order settles corners: a point near both XMin and YMax counts as XMin.
    if (std::abs(point.x - rect.x) < threshold) return RectEdge::XMin;
    if (std::abs(point.x - rect.XMax()) < threshold) return RectEdge::XMax;
    if (std::abs(point.y - rect.YMax()) < threshold) return RectEdge::YMax;
    if (std::abs(point.y - rect.y) < threshold) return RectEdge::YMin;
    return std::nullopt;
}

bool IsLinesIntersectingBasic(Vec3 ps1, Vec3 pe1, Vec3 ps2, Vec3 pe2) {
    // Compares directions only, so it is true for segments that are not parallel even if they
    // never meet.
    return ScalarCrossXZ(pe1 - ps1, pe2 - ps2) != 0;
}

std::optional<Vec3> TryGetLineIntersectionPointXZ(Vec3 p, Vec3 p2, Vec3 q, Vec3 q2,
                                                  bool considerCollinearOverlapAsIntersect) {
    const Vec3 r = p2 - p;
    const Vec3 s = q2 - q;
    const Vec3 w = q - p;
    const double rxs = ScalarCrossXZ(r, s);
    const double wxr = ScalarCrossXZ(w, r);

    // Parallel lines, and any line without length in x and z, end here, which keeps the divisions
    // below from dividing by zero.
    if (rxs == 0) {
        const auto startsWithin = [](Vec3 start, Vec3 run) {
            return MultiAdd(start, run) >= 0 && MultiAdd(start, run) <= MultiAdd(run, run);
        };
        // The zero vector here only says yes; it is not a place on either line.
        if (wxr == 0 && considerCollinearOverlapAsIntersect && (startsWithin(w, r) || startsWithin(-w, s)))
            return Vec3(0);
        return std::nullopt;
    }

    // Shares of the way along each line. For (0,0) to (4,0) and (1,-1) to (1,1) in x and z, t is
    // 0.25 and u is 0.5, so they meet at (1,0). The height of the result follows the first line.
    const double t = ScalarCrossXZ(w, s) / rxs;
    const double u = wxr / rxs;
    if (t >= 0 && t <= 1 && u >= 0 && u <= 1) return p + static_cast<float>(t) * r;
    return std::nullopt;
}

}  // namespace orvane::engine::Geometry
