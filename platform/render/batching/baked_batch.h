#pragma once

#include <optional>
#include <span>

#include "platform/render/batching/drawable.h"

namespace orvane {

/// Objects that stand still, merged in world space into one geometry for each material. They can only leave.
class BakedBatch {
public:
    explicit BakedBatch(std::span<const Drawable* const> members);

    /// By its place among the members that the batch was made of.
    void Remove(int member);
    void AddTo(DrawList& list, const CullView& view) const;

    /// Those of the members that are left.
    long long Triangles() const { return triangles_; }
    bool IsMostlyGone() const { return triangles_ * 2 <= bakedTriangles_; }

private:
    struct Group {
        Coat coat;  ///< Its material is only sure to exist while `living` is above zero.
        int layer;
        bool castsShadows;
        int living = 0;
        std::optional<gl::Geometry> geometry;
    };
    struct Share {
        int group;
        int source;
        int triangles;
    };

    std::vector<Group> groups_;
    std::vector<Share> shares_;
    std::vector<std::size_t> firstShares_;  ///< Of each member, and the end of the last one's.
    long long triangles_ = 0;
    long long bakedTriangles_ = 0;
};

}  // namespace orvane
