#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/foundation/clipping/clip_path.h"
#include "engine/transport/graph/box_grid.h"

namespace orvane::engine {

/// The outlines of the roads laid so far, which the roads of later layers give way to.
/// They are never united as a whole: a road is clipped against the few that lie near it.
/// What they cover comes as rings, to be filled where their winding is not zero.
class RoadClipLayer {
public:
    RoadClipLayer();

    /// Starts the next layer. Everything pushed until now lies beneath it.
    void NextLayer();
    /// 0 at first, then 1, 2, 3 and so on.
    int LayerIndex() const { return layerIndex_; }

    /// Outlines of one `level` lie at the same height, or within millimetres of it.
    void PushPoly(std::span<const Vec2> outline, int level);
    /// The quadrilateral between the ends of a road's two edges.
    void PushTwoLinePoly(std::span<const Vec2> l1, std::span<const Vec2> l2, int level);
    /// Adds a result of the clipper, whose holes stay open, to this layer.
    void AddPolyTree(const ClipNode& tree, int level);

    /// What the earlier layers cover around `area`.
    ClipPaths GetCompiledLayer(const Rect& area) const;
    /// What has been laid at the same level, in any layer, and reaches into the outline: the two would flicker.
    ClipPaths CoplanarOverlaps(std::span<const Vec2> outline, int level) const;

    /// What the cover leaves of an outline. Its points stay, even those on a straight line.
    static ClipNode Uncovered(std::span<const Vec2> outline, const ClipPaths& cover);
    static std::array<Vec2, 4> QuadBetween(std::span<const Vec2> l1, std::span<const Vec2> l2) {
        return {l1.front(), l1.back(), l2.back(), l2.front()};
    }

private:
    struct Outline {
        void AppendRingsTo(ClipPaths& rings) const;

        std::vector<Vec2> points;
        /// Clockwise. Only a clipped outline has any.
        ClipPaths holes;
        Rect box;
        int layerIndex;
        int level;
    };

    std::vector<Outline> outlines_;
    BoxGrid grid_;
    int layerIndex_ = 0;
};

}  // namespace orvane::engine
