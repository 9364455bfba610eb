/*
 * Answers which triangles of a mesh collider may touch a box on its way between two points.
 * Vertices go to world space at the first search after a placement, and searches scan all
 * triangles until enough of them have gone by to build a Bullet tree. Place throws away the world
 * vertices and the tree, while Follow keeps the tree and records how far vertices have strayed,
 * which widens later searches. The results are candidates, not hits, and share one list.
 */
#include "platform/physics/shapes/triangle_set.h"

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "platform/assets/mesh.h"
#include "platform/physics/shapes/bullet_math.h"
#include "platform/physics/shapes/sweep.h"

namespace orvane::physics {
namespace {

constexpr int kFewestTrianglesForTree = 24;
/// Building a tree costs about as much as this many looks at every triangle.
constexpr int kSearchesBeforeTree = 256;
/// Metres that a vertex may stray from where the tree has it.
constexpr float kMostSlack = 4;
/// A sweep that covers less ground than this, in metres, is searched faster as one box.
constexpr float kShortSweep = 3;
constexpr float kRoundingMargin = 1e-3f;

/// A bit for each side of the box that the point lies beyond.
std::uint8_t SidesBeyond(const Bounds& box, const Vec3& point) {
    return int{point.x < box.min.x} | int{point.x > box.max.x} << 1 | int{point.y < box.min.y} << 2 |
           int{point.y > box.max.y} << 3 | int{point.z < box.min.z} << 4 | int{point.z > box.max.z} << 5;
}

struct LeafCollector final : btNodeOverlapCallback {
    explicit LeafCollector(std::vector<int>& found) : found(found) {}
    void processNode(int /*part*/, int triangle) override { found.push_back(triangle); }

    std::vector<int>& found;
};

}  // namespace

TriangleSet::TriangleSet(const Mesh& mesh) : local_(mesh.Vertices()), indices_(mesh.Triangles()) {
    DropBrokenTriangles();
}

TriangleSet::~TriangleSet() = default;

void TriangleSet::DropBrokenTriangles() {
    // Indices after the last whole triangle are cut off, so 8 become 6.
    indices_.resize(local_.empty() ? 0 : indices_.size() / 3 * 3);
    bool allFinite = true;
    for (const Vec3& vertex : local_) {
        if (IsFinite(vertex))
            localBounds_.Encapsulate(vertex);
        else
            allFinite = false;
    }
    // The cast turns a negative index into a huge one, so one comparison rejects both ends of the
    // range.
    const auto isBroken = [&](int index) {
        return static_cast<std::size_t>(index) >= local_.size() || (!allFinite && !IsFinite(local_[index]));
    };
    // Collapsing a triangle onto vertex 0, rather than erasing it, keeps the indices of those
    // behind it.
    for (auto corners = indices_.begin(); corners != indices_.end(); corners += 3)
        if (std::any_of(corners, corners + 3, isBroken)) std::fill_n(corners, 3, 0);
    // These vertices are still transformed and handed to the tree, so they need a finite place
    // within the bounds.
    if (!allFinite) std::ranges::replace_if(local_, [](Vec3 v) { return !IsFinite(v); }, localBounds_.Center());
}

bool TriangleSet::Follow(const Mesh& mesh) {
    const std::vector<Vec3>& vertices = mesh.Vertices();
    // A tree is built after Prepare and dropped by Place, so where there is one, world_ is full
    // and can be written by index below.
    if (!tree_ || vertices.size() != local_.size() || mesh.Triangles() != indices_) return false;
    // Copied before the first vertex moves, because slack is measured from what the tree holds and
    // not from the last position.
    if (treeVertices_.empty()) treeVertices_ = world_;
    localBounds_ = {};
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        localBounds_.Encapsulate(vertices[i]);
        if (vertices[i] == local_[i]) continue;
        if (!IsFinite(vertices[i])) return false;
        local_[i] = vertices[i];
        world_[i] = TransformPoint(toWorld_, local_[i]);
        // Slack grows on each axis apart: strays of (1, 0, 0) and (0, 2, 0) give (1, 2, 0), whose
        // length of about 2.24 still keeps the tree.
        slack_ = glm::max(slack_, glm::abs(world_[i] - treeVertices_[i]));
    }
    if (glm::length(slack_) > kMostSlack) DropTree();
    return true;
}

void TriangleSet::Place(const Mat4& toWorld) {
    if (toWorld == toWorld_) return;
    toWorld_ = toWorld;
    mirrored_ = glm::determinant(glm::mat3(toWorld)) < 0;
    world_.clear();
    DropTree();
}

void TriangleSet::Prepare() {
    if (world_.size() == local_.size()) return;
    world_.reserve(local_.size());
    for (const Vec3& vertex : local_) world_.push_back(TransformPoint(toWorld_, vertex));
}

void TriangleSet::BuildTree() {
    btTriangleIndexVertexArray source(Count(), indices_.data(), 3 * sizeof(int), static_cast<int>(world_.size()),
                                      &world_[0].x, sizeof(Vec3));
    const Bounds bounds = localBounds_.Transformed(toWorld_);
    tree_ = std::make_unique<btOptimizedBvh>();
    tree_->build(&source, /*useQuantizedAabbCompression=*/true, ToBullet(bounds.min), ToBullet(bounds.max));
}

void TriangleSet::DropTree() {
    tree_.reset();
    treeVertices_.clear();
    slack_ = Vec3(0);
    searchesWithoutTree_ = 0;
}

void TriangleSet::ScanFor(const Bounds& box) {
    // A triangle misses the box when all its corners lie beyond one side of it.
    sides_.resize(world_.size());
    std::ranges::transform(world_, sides_.begin(), [box](const Vec3& vertex) { return SidesBeyond(box, vertex); });
    for (int i = 0, count = Count(); i < count; ++i) {
        const int* corners = &indices_[3 * i];
        // Corners with the codes 2, 10 and 2 share bit 2, all beyond the high x side, and are
        // skipped. Codes 2, 8 and 0 share none, so that triangle is kept though it may still miss.
        if ((sides_[corners[0]] & sides_[corners[1]] & sides_[corners[2]]) == 0) found_.push_back(i);
    }
}

const std::vector<int>& TriangleSet::Along(Vec3 from, Vec3 to, Vec3 extents) {
    Prepare();
    // The 257th search since the last placement or drop builds the tree. Smaller meshes are not
    // even counted.
    if (!tree_ && Count() >= kFewestTrianglesForTree && ++searchesWithoutTree_ > kSearchesBeforeTree) BuildTree();

    found_.clear();
    const Vec3 reach = extents + slack_ + kRoundingMargin;
    const Bounds box = Grown({glm::min(from, to), glm::max(from, to)}, reach);
    if (!tree_) {
        ScanFor(box);
        return found_;
    }
    LeafCollector collector(found_);
    if (glm::distance(XZ(from), XZ(to)) < kShortSweep)
        tree_->reportAabbOverlappingNodex(&collector, ToBullet(box.min), ToBullet(box.max));
    else
        tree_->reportBoxCastOverlappingNodex(&collector, ToBullet(from), ToBullet(to), ToBullet(-reach),
                                             ToBullet(reach));
    // So that an answer does not depend on whether the tree is there yet.
    std::ranges::sort(found_);
    return found_;
}

}  // namespace orvane::physics
