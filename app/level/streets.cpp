/*
 * Samples the roads of the loaded tiles into street points and picks start places among them.
 * `FindStreetPoints` selects the arcs, and `AddPointsAlong` tests each sample with a ray from the
 * sky and against the navigation mesh, so colliders and mesh must exist beforehand.
 * `ChooseStartPoints` then weighs slope, width and clutter against the distance from an ideal
 * place.
 */
#include "app/level/streets.h"

#include "engine/core/orvane.h"
#include "engine/scene/tiles/rendered_tile.h"
#include "engine/transport/graph/arc.h"
#include "engine/transport/graph/orvane_transport_network.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/queries.h"
#include "platform/world/scene_object.h"

namespace orvane::app {
namespace {

using engine::RoadFeatureKind;

// Metres.
constexpr float kPointSpacing = 12;
constexpr float kSkyHeight = 10000;
constexpr float kOffNavMesh = 1.5f;
constexpr float kRoomAtStart = 4;
constexpr float kViewFromStart = 100;
/// What a start point's qualities are worth, in metres of being away from its ideal place.
constexpr float kWorthOfWidth = 25;
// A slope of 0.05 costs as much as lying 50 m away, and two more metres of width make up for it.
constexpr float kCostOfSlope = 1000;
constexpr float kCostOfClutter = 1000;
/// Start points spiral out to this share of the area's size.
constexpr float kStartSpread = 0.3f;
constexpr float kGoldenAngle = 137.5f;

void AddPointsAlong(const engine::Arc& arc, const Rect& area, std::vector<StreetPoint>& points) {
    if (arc.IsBridge() || arc.IsTunnel()) return;
    const Vec2 from = XZ(arc.LeftNode->WorldPos);
    const Vec2 along = XZ(arc.RightNode->WorldPos) - from;
    const float length = glm::length(along);
    const float slope = std::abs(arc.RightNode->groundHeight - arc.LeftNode->groundHeight) / length;
    // A 50 m arc gets 4 points, each in the middle of a quarter, so none lies on a node. An arc
    // under 6 m gets none, which also means that the divisions by `length` are never used for an
    // arc of no length.
    const int count = static_cast<int>(std::round(length / kPointSpacing));
    for (int i = 0; i < count; ++i) {
        const Vec2 place = from + along * ((static_cast<float>(i) + 0.5f) / static_cast<float>(count));
        if (!area.Contains(place)) continue;
        const std::optional<RaycastHit> top = Raycast({FromXZ(place, kSkyHeight), kDown});
        // The first thing that the ray meets must be the road itself, so a place with something of
        // another layer above it is dropped.
        if (!top || top->Object().Layer() != engine::Orvane::Instance().Layer_OrvaneTransportNetwork) continue;
        if (SampleNavMesh(top->point, kOffNavMesh))
            points.push_back({top->point, FromXZ(along / length), arc.ArcWidth, slope});
    }
}

Vec3 AboveStreet(const StreetPoint& point) {
    return point.position + kUp * (kRoomAtStart + 1);
}

float CostAsStart(const StreetPoint& point) {
    const bool cluttered = CheckBox({AboveStreet(point), Vec3(kRoomAtStart)});
    // Lower is better, and the cost may be negative: a clear, level street 10 m wide costs -250,
    // and the same street with a slope of 0.1 costs -150.
    return point.slope * kCostOfSlope - point.width * kWorthOfWidth + (cluttered ? kCostOfClutter : 0);
}

float ViewAlong(const StreetPoint& point, Vec3 direction) {
    const std::optional<RaycastHit> hit = Raycast({AboveStreet(point), direction}, kViewFromStart);
    return hit ? hit->distance : kViewFromStart;
}

}  // namespace

Rect CityArea() {
    Bounds bounds;
    for (const auto& tile : engine::OrvaneRenderedTile::LoadedTiles())
        if (tile->IsRendered())
            bounds.Encapsulate(Bounds{FromXZ(tile->tileRectArea.Min()), FromXZ(tile->tileRectArea.Max())});
    return bounds.IsEmpty() ? Rect{} : Rect::Between(XZ(bounds.min), XZ(bounds.max));
}

std::vector<StreetPoint> FindStreetPoints(const Rect& area) {
    std::vector<StreetPoint> points;
    for (const auto& tile : engine::OrvaneRenderedTile::LoadedTiles()) {
        if (!tile->transportNetwork) continue;
        // `roadsByFeatureKind` is read only after this call has seen to the index.
        tile->transportNetwork->EnsureRoadsIndexed();
        for (const auto& [kindName, arcs] : tile->transportNetwork->roadsByFeatureKind) {
            const std::optional<RoadFeatureKind> kind = EnumFromName<RoadFeatureKind>(kindName);
            // A name that matches no kind gives an empty optional, which equals neither value and
            // is skipped as well.
            if (kind != RoadFeatureKind::major_road && kind != RoadFeatureKind::minor_road) continue;
            for (const engine::Arc* arc : arcs) AddPointsAlong(*arc, area, points);
        }
    }
    return points;
}

std::vector<StreetPoint> ChooseStartPoints(std::span<const StreetPoint> streets, const Rect& area, int count) {
    std::vector<float> costs;
    std::ranges::transform(streets, std::back_inserter(costs), CostAsStart);

    std::vector<StreetPoint> starts;
    for (int i = 0; i < count; ++i) {
        const auto turn = static_cast<float>(i);
        const Vec2 outward = XZ(AngleAxis(turn * kGoldenAngle, kUp) * kForward);
        // The square root spaces the ideal places evenly over the spiral's disc. With a count of
        // 4, turn 0 lies at the centre and turn 1 at 0.3 * 0.5 = 0.15 of the area's size.
        const Vec2 ideal =
            area.Center() + outward * area.Size() * kStartSpread * std::sqrt(turn / static_cast<float>(count));
        const StreetPoint& best = *std::ranges::min_element(streets, {}, [&](const StreetPoint& point) {
            // The index comes from the point's address, so the projection must take the point by
            // reference; a copy would give a meaningless index.
            return costs[&point - streets.data()] + glm::distance(XZ(point.position), ideal);
        });
        // A taken point gets dearer but is not barred, so there are `count` results even when the
        // streets are fewer.
        costs[&best - streets.data()] += kCostOfClutter;

        StreetPoint& start = starts.emplace_back(best);
        // Views are cut off at 100 m, so two long ones tie, and then the direction stays as it
        // was.
        if (ViewAlong(start, -start.direction) > ViewAlong(start, start.direction)) start.direction *= -1;
    }
    return starts;
}

}  // namespace orvane::app
