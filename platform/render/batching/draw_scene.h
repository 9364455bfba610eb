#pragma once

#include <memory>

#include "platform/render/batching/baked_batch.h"
#include "platform/render/gl/asset_cache.h"

namespace orvane {

/// The scene's mesh renderers, arranged for drawing. Whatever stands still is baked by material, or instanced where
/// one mesh stands many times; what moves is instanced frame by frame. Objects pass between the two by themselves.
class DrawScene {
public:
    /// Catches up with the scene. It must come before each drawing.
    void Update();
    std::vector<DrawList::Call> Collect(const CullView& view);

    /// Around everything that casts a shadow, and around everything that stands still.
    const Bounds& CasterBounds() const { return casterBounds_; }
    const Bounds& StillBounds() const { return stillBounds_; }
    /// Grows whenever a still thing comes or goes, by about its area in square metres.
    double StillChange() const { return stillChange_; }
    /// Whether a map of the whole scene, drawn at that reading, is worth drawing again.
    bool HasChangedMuchSince(double stillChange) const { return stillChange_ - stillChange > 150; }

private:
    struct Entry : Drawable {
        Bounds bounds;
        float scale = 1;  ///< Along the axis that is stretched most.
        std::uint64_t meshRevision = 0;
        unsigned tenancy = 0;
        unsigned style = 0;
        bool castsShadows = false;

        bool still = false;
        BakedBatch* batch = nullptr;
        int member = 0;
        /// How often it has been taken for still and then changed; each time it must rest longer.
        int disturbances = 0;
        long long restedAt = 0;  ///< The frame from which it counts as still.
    };

    void Refresh(int slot);
    void Disturb(Entry& entry);
    void Settle(const std::vector<Entry*>& rested);
    /// Breaks up the batches that are not worth keeping beside a new one, and gives their members.
    std::vector<Entry*> Dissolve(long long newTriangles);
    void Bake(const std::vector<Entry*>& entries);
    void Survey();

    std::vector<Entry> entries_;  ///< By slot of the `RendererList`.
    std::vector<const Entry*> unbaked_;
    std::vector<std::unique_ptr<BakedBatch>> batches_;
    gl::AssetCache<Mesh, gl::UploadedMesh> meshes_;
    Bounds casterBounds_;
    Bounds stillBounds_;
    double stillChange_ = 0;
    long long frame_ = 0;
};

}  // namespace orvane
