/*
 * Remembers road outlines with their layer and level, and hands out those near a new road as rings
 * for the clipper. A grid over the bounding boxes narrows the search, and its indices are
 * positions in the outline list. A caller collects the cover, subtracts it from an outline, and
 * can push the remaining tree back as part of the current layer. Outer rings wind anticlockwise
 * and holes clockwise, which the non-zero fill depends on.
 */
#include "engine/transport/mesh/road_clip_layer.h"

#include <algorithm>
#include <array>

#include "engine/foundation/clipping/clipping.h"
#include "engine/transport/ground/plan_geometry.h"

namespace orvane::engine {
namespace {

constexpr float kOutlineGridMetres = 32;
/// Outlines that reach less far into each other only touch.
constexpr float kLeastOverlapMetres = 0.05f;
/// More than a real road has. The clipper's work grows with their square, which a tangle of lines must not exploit.
constexpr std::size_t kMostOverlaps = 24;

ClipPath ToClipRing(std::span<const Vec2> outline) {
    ClipPath ring;
    ring.reserve(outline.size());
    for (const Vec2& point : outline) ring.push_back(ToClipPoint(point));
    return ring;
}

/// False for a ring that may cross itself.
bool AlwaysTurnsOneWay(const ClipPath& ring) {
    std::size_t leftTurns = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const std::array corner{ring[i], ring[(i + 1) % ring.size()], ring[(i + 2) % ring.size()]};
        // A straight corner counts as not left. An anticlockwise ring with such a corner therefore
        // goes through the union, while a clockwise one still passes.
        leftTurns += SignedArea(corner) > 0 ? 1 : 0;
    }
    return leftTurns == 0 || leftTurns == ring.size();
}

/// Appends rings that wind once anticlockwise around what `ring` covers, so that overlaps never cancel out.
void AppendAnticlockwise(const ClipPath& ring, ClipPaths& rings) {
    if (AlwaysTurnsOneWay(ring)) {
        rings.push_back(ring);
        // Two overlapping rings of the same sense wind 1 + 1 = 2 times and stay filled; with
        // opposite senses they would give 0 and open a gap.
        if (SignedArea(ring) < 0) std::ranges::reverse(rings.back());
        return;
    }
    for (ClipPath& piece : Clip(ClipOperation::Union, OnePath(ring), {})) rings.push_back(std::move(piece));
}

/// The least and the greatest distance of the points along a direction.
Vec2 ExtentAlong(std::span<const Vec2> points, Vec2 direction) {
    Vec2 extent(kInfinity, -kInfinity);
    for (const Vec2& point : points)
        extent = {std::min(extent.x, glm::dot(point, direction)), std::max(extent.y, glm::dot(point, direction))};
    return extent;
}

// Projects both outlines onto the normal of each edge and compares the extents. Extents of 0 to 6
// and 5.97 to 12 share only 0.03 m, so that edge parts them.
bool HasPartingEdge(std::span<const Vec2> outline, std::span<const Vec2> other) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 edge = Normalized(outline[(i + 1) % outline.size()] - outline[i]);
        // A repeated point gives no direction. Every projection would then be 0, and the outlines
        // would wrongly count as parted.
        if (edge == Vec2(0)) continue;
        const Vec2 own = ExtentAlong(outline, {edge.y, -edge.x});
        const Vec2 others = ExtentAlong(other, {edge.y, -edge.x});
        if (std::min(own.y, others.y) - std::max(own.x, others.x) < kLeastOverlapMetres) return true;
    }
    return false;
}

/// Exact for convex outlines; for others it may say yes where they only touch.
bool ReachIntoEachOther(std::span<const Vec2> a, std::span<const Vec2> b) {
    return !HasPartingEdge(a, b) && !HasPartingEdge(b, a);
}

}  // namespace

RoadClipLayer::RoadClipLayer() : grid_(kOutlineGridMetres) {}

void RoadClipLayer::NextLayer() {
    ++layerIndex_;
}

// The outline needs at least one point for its box. The list and the grid must grow together, or
// the indices from the grid would name the wrong outlines.
void RoadClipLayer::PushPoly(std::span<const Vec2> outline, int level) {
    outlines_.push_back({{outline.begin(), outline.end()}, {}, RectAround(outline), layerIndex_, level});
    grid_.Add(outlines_.back().box);
}

void RoadClipLayer::PushTwoLinePoly(std::span<const Vec2> l1, std::span<const Vec2> l2, int level) {
    PushPoly(QuadBetween(l1, l2), level);
}

// The levels of the tree alternate: the children of the root are outer contours, their children
// are holes, and the children of a hole are islands within it.
void RoadClipLayer::AddPolyTree(const ClipNode& tree, int level) {
    for (const ClipNode& piece : tree.children) {
        std::vector<Vec2> outline(piece.contour.size());
        std::ranges::transform(piece.contour, outline.begin(), FromClipPoint);
        PushPoly(outline, level);
        // The holes are attached before the recursion, which may push further outlines and so
        // change which one is last.
        for (const ClipNode& hole : piece.children) outlines_.back().holes.push_back(hole.contour);
        for (const ClipNode& hole : piece.children) AddPolyTree(hole, level);
    }
}

// The outer ring counts 1 and a hole -1, so the hole comes to 0 and stays open. Another outline
// laid across the hole brings it back to 1 and covers it.
void RoadClipLayer::Outline::AppendRingsTo(ClipPaths& rings) const {
    AppendAnticlockwise(ToClipRing(points), rings);
    rings.insert(rings.end(), holes.begin(), holes.end());
}

ClipPaths RoadClipLayer::GetCompiledLayer(const Rect& area) const {
    ClipPaths rings;
    for (const int index : grid_.Near(area))
        if (const Outline& laid = outlines_[index]; laid.layerIndex < layerIndex_ && laid.box.Overlaps(area))
            laid.AppendRingsTo(rings);
    return rings;
}

ClipPaths RoadClipLayer::CoplanarOverlaps(std::span<const Vec2> outline, int level) const {
    const Rect area = RectAround(outline);
    ClipPaths rings;
    for (const int index : grid_.Near(area)) {
        const Outline& laid = outlines_[index];
        if (laid.level == level && laid.box.Overlaps(area) && ReachIntoEachOther(laid.points, outline))
            laid.AppendRingsTo(rings);
        // The limit counts rings, holes included, and is tested after a whole outline has been
        // added, so the result can slightly exceed it. Outlines after that are ignored.
        if (rings.size() >= kMostOverlaps) break;
    }
    return rings;
}

ClipNode RoadClipLayer::Uncovered(std::span<const Vec2> outline, const ClipPaths& cover) {
    return ClipToTree(ClipOperation::Difference, OnePath(ToClipRing(outline)), cover,
                      {.fill = ClipFill::NonZero, .preserveCollinear = true});
}

}  // namespace orvane::engine
