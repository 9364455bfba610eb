#include "engine/transport/mesh/road_clip_layer.h"

#include <algorithm>
#include <array>

#include "engine/foundation/clipping/clipping.h"
#include "engine/transport/ground/plan_geometry.h"

namespace orvane::engine {
namespace {

constexpr float kOutlineGridMetres = 32;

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
        leftTurns += SignedArea(corner) > 0 ? 1 : 0;
    }
    return leftTurns == 0 || leftTurns == ring.size();
}

/// Appends rings that wind once anticlockwise around what `ring` covers, so that overlaps never cancel out.
void AppendAnticlockwise(const ClipPath& ring, ClipPaths& rings) {
    if (AlwaysTurnsOneWay(ring)) {
        rings.push_back(ring);
        if (SignedArea(ring) < 0) std::ranges::reverse(rings.back());
        return;
    }
    for (ClipPath& piece : Clip(ClipOperation::Union, OnePath(ring), {})) rings.push_back(std::move(piece));
}

}  // namespace

RoadClipLayer::RoadClipLayer() : beneath_(kOutlineGridMetres) {}

void RoadClipLayer::NextLayer() {
    for (; beneathCount_ < outlines_.size(); ++beneathCount_) beneath_.Add(outlines_[beneathCount_].box);
    ++layerIndex_;
}

void RoadClipLayer::PushPoly(std::span<const Vec2> outline) {
    outlines_.push_back({ToClipRing(outline), RectAround(outline)});
}

void RoadClipLayer::PushTwoLinePoly(std::span<const Vec2> l1, std::span<const Vec2> l2) {
    PushPoly(std::array{l1.front(), l1.back(), l2.back(), l2.front()});
}

ClipPaths RoadClipLayer::GetCompiledLayer(const Rect& area) const {
    ClipPaths rings;
    for (const int index : beneath_.Near(area))
        if (outlines_[index].box.Overlaps(area)) AppendAnticlockwise(outlines_[index].ring, rings);
    return rings;
}

ClipNode RoadClipLayer::Uncovered(std::span<const Vec2> outline) const {
    return ClipToTree(ClipOperation::Difference, OnePath(ToClipRing(outline)), GetCompiledLayer(RectAround(outline)),
                      {.fill = ClipFill::NonZero, .preserveCollinear = true});
}

}  // namespace orvane::engine
