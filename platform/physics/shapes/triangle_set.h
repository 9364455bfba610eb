#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/bounds.h"

class btOptimizedBvh;

namespace orvane {
class Mesh;
}

namespace orvane::physics {

using Triangle = std::array<Vec3, 3>;

inline Bounds BoundsOf(const Triangle& triangle) {
    return {glm::min(triangle[0], glm::min(triangle[1], triangle[2])),
            glm::max(triangle[0], glm::max(triangle[1], triangle[2]))};
}

/// Points out of the front.
inline Vec3 FaceNormal(const Triangle& triangle) {
    const Vec3 normal = glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    const float length = glm::length(normal);
    return length > 0 ? normal / length : kUp;
}

/// A mesh collider's own copy of its triangles. They are moved into world space when first searched, and get a tree
/// once they have been searched often enough to pay for it.
class TriangleSet {
public:
    /// A triangle with a missing or infinite corner keeps its index and is never hit.
    explicit TriangleSet(const Mesh& mesh);
    ~TriangleSet();

    /// Takes over moved vertices and keeps the tree. False when the mesh differs in more than that.
    bool Follow(const Mesh& mesh);
    void Place(const Mat4& toWorld);

    const Bounds& LocalBounds() const { return localBounds_; }
    int Count() const { return static_cast<int>(indices_.size() / 3); }

    /// Makes the world-space triangles ready. Every search does so.
    void Prepare();
    /// In world space, after `Prepare`.
    Triangle operator[](int index) const {
        const int* corners = &indices_[3 * index];
        return {world_[corners[0]], world_[corners[mirrored_ ? 2 : 1]], world_[corners[mirrored_ ? 1 : 2]]};
    }

    /// The triangles that may touch a box of `extents` on its way between two points. Good until the next search.
    const std::vector<int>& Along(Vec3 from, Vec3 to, Vec3 extents);
    const std::vector<int>& Within(const Bounds& box) { return Along(box.Center(), box.Center(), box.Extents()); }

private:
    void DropBrokenTriangles();
    void BuildTree();
    void DropTree();
    /// The search without a tree.
    void ScanFor(const Bounds& box);

    std::vector<Vec3> local_;
    std::vector<int> indices_;
    Bounds localBounds_;

    Mat4 toWorld_;
    bool mirrored_ = false;
    std::vector<Vec3> world_;  ///< Empty until it is needed.

    std::unique_ptr<btOptimizedBvh> tree_;
    int searchesWithoutTree_ = 0;
    /// The vertices that the tree was built on, kept once one of them moves, and the furthest that any has strayed.
    std::vector<Vec3> treeVertices_;
    Vec3 slack_{0};
    std::vector<int> found_;
    std::vector<std::uint8_t> sides_;  ///< Of each vertex, in the last scan.
};

}  // namespace orvane::physics
