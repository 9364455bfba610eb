#pragma once

#include <span>
#include <vector>

#include "engine/foundation/clipping/clip_path.h"
#include "engine/transport/graph/box_grid.h"

namespace orvane::engine {

/// The outlines of the roads laid so far, which the roads of later layers give way to.
/// They are never united as a whole: a road is clipped against the few that lie near it.
class RoadClipLayer {
public:
    RoadClipLayer();

    /// Starts the next layer. Everything pushed until now lies beneath it.
    void NextLayer();
    /// 0 at first, then 1, 2, 3 and so on.
    int LayerIndex() const { return layerIndex_; }

    void PushPoly(std::span<const Vec2> outline);
    /// The quadrilateral between the ends of a road's two edges.
    void PushTwoLinePoly(std::span<const Vec2> l1, std::span<const Vec2> l2);

    /// What the earlier layers cover around `area`, as rings to be filled where their winding is not zero.
    ClipPaths GetCompiledLayer(const Rect& area) const;
    /// What the earlier layers leave of an outline. Its points stay, even those on a straight line.
    ClipNode Uncovered(std::span<const Vec2> outline) const;

private:
    struct Outline {
        ClipPath ring;
        Rect box;
    };

    std::vector<Outline> outlines_;
    /// The outlines of the earlier layers.
    BoxGrid beneath_;
    std::size_t beneathCount_ = 0;
    int layerIndex_ = 0;
};

}  // namespace orvane::engine
