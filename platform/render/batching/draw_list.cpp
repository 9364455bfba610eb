/*
 * Collects what a view shall draw and puts it into drawing order. Baked geometry is cut down to
 * its visible clusters, while instances of the same geometry, coat and detail are gathered into
 * one call. `Finish` then sorts the calls so that opaque things come first, and hands them over.
 */
#include "platform/render/batching/draw_list.h"

#include <algorithm>

namespace orvane {

namespace {

/// Baked geometry nearer than this gets a call of its own, so that it hides the rest of every material.
constexpr float kForegroundMetres = 70;

}  // namespace

// Coat depth and mirroring are left out, so keys that differ only there share a hash.
std::size_t DrawList::KeyHash::operator()(const Key& key) const {
    return std::hash<const void*>()(key.geometry) * 31 + std::hash<const void*>()(key.coat.material) + key.count;
}

bool DrawList::Wants(Coat coat) const {
    const bool hides = coat.material->blend == BlendMode::Opaque && !coat.material->seeThrough;
    if (view_.subjects == CullView::Subjects::Occluders && !hides) return false;
    return view_.subjects == CullView::Subjects::Everything || (coat.depth == 0 && !coat.IsBlended());
}

void DrawList::AddBaked(const gl::Geometry& geometry, Coat coat, bool ground) {
    if (!Wants(coat)) return;
    struct Run {
        float distance;
        std::uint32_t first;
        std::uint32_t count;
    };
    std::vector<Run> runs;
    for (const Cluster& cluster : geometry.Clusters()) {
        if (!view_.frustum.Touches(cluster.bounds)) continue;
        const float distance = view_.DistanceTo(cluster.bounds);
        const std::uint32_t count = cluster.indexCounts[DetailLevel(view_.LeastSizeAt(distance))];
        if (count > 0 && distance < view_.farthest && !view_.IsHidden(cluster.bounds))
            runs.push_back({distance, cluster.firstIndex, count});
    }
    std::stable_sort(runs.begin(), runs.end(), [&](const Run& a, const Run& b) {
        return coat.IsBlended() ? a.distance > b.distance : a.distance < b.distance;
    });
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // The runs are sorted by distance, so this makes at most two calls. Opaque runs at 20, 50
        // and 90 metres become one call with the first two and another with the third.
        if (i == 0 || (runs[i - 1].distance < kForegroundMetres) != (runs[i].distance < kForegroundMetres))
            calls_.push_back({.geometry = &geometry, .coat = coat, .ground = ground, .distance = runs[i].distance});
        calls_.back().counts.push_back(static_cast<GLsizei>(runs[i].count));
        calls_.back().offsets.push_back(gl::BufferOffset(runs[i].first * sizeof(std::uint32_t)));
    }
}

void DrawList::AddInstance(const gl::UploadedSubMesh& subMesh, Coat coat, const gl::Instance& instance, float distance,
                           float leastSize) {
    const bool blob = subMesh.standIn && subMesh.standInSize < leastSize * view_.blobFactor;
    const gl::Geometry& geometry = blob ? *subMesh.standIn : subMesh.geometry;
    if (!Wants(coat) || geometry.Clusters().empty()) return;
    const auto count = static_cast<GLsizei>(geometry.Clusters().front().indexCounts[DetailLevel(leastSize)]);
    if (count == 0) return;
    const auto& [x, y, z] = instance.rows;
    // A negative determinant turns the triangles' winding round, so mirrored instances need a call
    // of their own.
    const bool mirrored = glm::dot(Vec3(x), glm::cross(Vec3(y), Vec3(z))) < 0;

    // A new key is given the place of the call about to be added, so an index equal to the size
    // means that the call is still missing.
    const std::size_t index = instanced_.try_emplace({&geometry, coat, count, mirrored}, calls_.size()).first->second;
    if (index == calls_.size())
        calls_.push_back({.geometry = &geometry,
                          .coat = coat,
                          .mirrored = mirrored,
                          .frontsOnly = blob && subMesh.standInIsSolid,
                          .counts = {count}});
    calls_[index].distance = std::min(calls_[index].distance, distance);
    calls_[index].instances.push_back(instance);
}

std::vector<DrawList::Call> DrawList::Finish() {
    // False sorts before true: opaque calls go first, with ground after the rest and near before
    // far. Blended ones follow, coats on surfaces first, then the others from far to near.
    const auto order = [](const Call& call) {
        const bool blended = call.coat.IsBlended();
        // A blended coat on a surface goes before the blended things that may stand in front of it.
        return std::tuple(blended, blended && call.coat.depth == 0, call.coat.depth, !blended && call.ground,
                          blended ? -call.distance : call.distance);
    };
    std::stable_sort(calls_.begin(), calls_.end(), [&](const Call& a, const Call& b) { return order(a) < order(b); });
    // The calls are moved out while `instanced_` keeps its places, so nothing may be added
    // afterwards.
    return std::move(calls_);
}

}  // namespace orvane
