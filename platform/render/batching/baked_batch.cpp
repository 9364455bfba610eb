/*
 * Merges still objects into groups that share material, coat depth, layer and shadow casting. The
 * constructor first sorts the members' submeshes into groups, then packs these in parallel and
 * makes their geometry. Each submesh leaves a share that says where it went, which `Remove`
 * follows to take a member out again. `AddTo` offers the groups that still have something in them.
 */
#include "platform/render/batching/baked_batch.h"

#include <algorithm>
#include <map>

#include "platform/world/parallel.h"

namespace orvane {

namespace {

constexpr float kCellMetres = 80;
/// A material with more triangles gets several geometries, which are packed side by side.
constexpr int kGroupTriangles = 60'000;
/// So many groups are packed before they are uploaded and their memory is given back.
constexpr std::size_t kGroupsAtOnce = 32;

/// Normals are worked out on first reading, which two threads must not do at once.
void ReadyNormals(std::span<const Drawable* const> members) {
    std::vector<const Mesh*> meshes;
    for (const Drawable* member : members) meshes.push_back(member->mesh);
    // Many members may use the same mesh; without duplicates, no two threads work on one.
    std::sort(meshes.begin(), meshes.end());
    meshes.erase(std::unique(meshes.begin(), meshes.end()), meshes.end());
    ParallelFor(meshes.size(), [&](std::size_t i) { meshes[i]->Normals(); });
}

}  // namespace

BakedBatch::BakedBatch(std::span<const Drawable* const> members) {
    struct Filling {
        int group = -1;
        int triangles = 0;
    };
    std::map<std::tuple<const Material*, int, int, bool>, Filling> fillings;
    std::vector<std::vector<PackSource>> sources;
    for (const Drawable* member : members) {
        firstShares_.push_back(shares_.size());
        const bool casts = member->renderer->CastsShadows();
        member->ForEachCoat([&](int subMesh, Coat coat) {
            Filling& filling = fillings[{coat.material, coat.depth, member->layer, casts}];
            // The limit is checked before adding, so a group can pass it by one submesh: 59,000
            // and 5,000 triangles make 64,000, and the next submesh opens a new group.
            if (filling.group < 0 || filling.triangles > kGroupTriangles) {
                filling = {static_cast<int>(groups_.size()), 0};
                groups_.push_back({coat, member->layer, casts});
                sources.emplace_back();
            }
            const auto triangles = static_cast<int>(member->mesh->Triangles(subMesh).size() / 3);
            // The count before the increment is also the place that the source takes in the
            // group's list below, and `Erase` is given that place.
            shares_.push_back({filling.group, groups_[filling.group].living++, triangles});
            sources[filling.group].push_back({member->mesh, subMesh, member->transform, member->renderer->Tint()});
            filling.triangles += triangles;
            triangles_ += triangles;
        });
    }
    // Closes the last member's range, as `Remove` reads the entry after the member's own.
    firstShares_.push_back(shares_.size());
    bakedTriangles_ = triangles_;

    ReadyNormals(members);
    for (std::size_t first = 0; first < groups_.size(); first += kGroupsAtOnce) {
        std::vector<PackedGeometry> packed(std::min(kGroupsAtOnce, groups_.size() - first));
        ParallelFor(packed.size(), [&](std::size_t i) { packed[i] = Pack(sources[first + i], kCellMetres); });
        for (std::size_t i = 0; i < packed.size(); ++i) groups_[first + i].geometry.emplace(std::move(packed[i]));
    }
}

// Must be called at most once for a member, since a second call would lower the counts again. The
// last share to leave frees the group's geometry.
void BakedBatch::Remove(int member) {
    for (std::size_t i = firstShares_[member]; i < firstShares_[member + 1]; ++i) {
        const Share& share = shares_[i];
        Group& group = groups_[share.group];
        triangles_ -= share.triangles;
        if (--group.living == 0)
            group.geometry.reset();
        else
            group.geometry->Erase(share.source);
    }
}

void BakedBatch::AddTo(DrawList& list, const CullView& view) const {
    // The living count is tested first because an empty group has no geometry and its material may
    // be gone.
    for (const Group& group : groups_)
        if (group.living > 0 && view.Takes(group.layer, true, group.castsShadows))
            list.AddBaked(*group.geometry, group.coat, !group.castsShadows);
}

}  // namespace orvane
