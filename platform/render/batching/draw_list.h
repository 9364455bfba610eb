#pragma once

#include <unordered_map>
#include <vector>

#include "platform/assets/material.h"
#include "platform/render/batching/depth_pyramid.h"
#include "platform/render/frustum.h"
#include "platform/render/gl/geometry.h"
#include "platform/world/layers.h"

namespace orvane {

/// What one pass over the scene looks for.
struct CullView {
    enum class Subjects { Everything, Still, Occluders, StillCasters, MovingCasters };

    Frustum frustum;
    LayerMask layers;
    Subjects subjects = Subjects::Everything;
    Vec3 eye{0};
    /// Pieces smaller than `leastSize + leastSizePerMetre * distance` metres are left out.
    float leastSize = 0;
    float leastSizePerMetre = 0;
    /// Round pieces of less than so many times the least size are drawn as octahedra.
    float blobFactor = 4;
    float farthest = kInfinity;
    const DepthPyramid* occluders = nullptr;

    bool Takes(int layer, bool still, bool castsShadows) const {
        if (!layers.Contains(layer)) return false;
        if (subjects == Subjects::Everything) return true;
        if (subjects == Subjects::Still || subjects == Subjects::Occluders) return still;
        return castsShadows && still == (subjects == Subjects::StillCasters);
    }
    bool IsHidden(const Bounds& box) const { return occluders && occluders->Hides(box); }
    float DistanceTo(const Bounds& box) const { return glm::distance(eye, glm::clamp(eye, box.min, box.max)); }
    float LeastSizeAt(float distance) const { return leastSize + leastSizePerMetre * distance; }
};

/// A material, and whether it goes over a sub-mesh that another has drawn.
struct Coat {
    const Material* material;
    int depth;  ///< 0 for the first on its sub-mesh.

    bool IsBlended() const {
        return material->blend == BlendMode::Transparent || material->blend == BlendMode::Additive;
    }
    bool operator==(const Coat&) const = default;
};

/// The draw calls of one pass.
class DrawList {
public:
    struct Call {
        const gl::Geometry* geometry;
        Coat coat;
        bool ground = false;
        bool mirrored = false;
        bool frontsOnly = false;  ///< Even of a double-sided material.
        float distance = kInfinity;
        /// Runs of indices. Geometry in world space has many and no instances; the rest has one.
        std::vector<GLsizei> counts;
        std::vector<const void*> offsets;
        std::vector<gl::Instance> instances;
    };

    explicit DrawList(const CullView& view) : view_(view) {}

    /// Geometry in world space. Ground is near, yet hides little and lies under much, so it is drawn late.
    void AddBaked(const gl::Geometry& geometry, Coat coat, bool ground);
    /// A copy that is in view; `leastSize` is in the mesh's own space.
    void AddInstance(const gl::UploadedSubMesh& subMesh, Coat coat, const gl::Instance& instance, float distance,
                     float leastSize);

    /// In drawing order: the opaque from the front, then what lies on them, then the blended from the back.
    std::vector<Call> Finish();

private:
    struct Key {
        const gl::Geometry* geometry;
        Coat coat;
        GLsizei count;
        bool mirrored;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    bool Wants(Coat coat) const;

    CullView view_;
    std::vector<Call> calls_;
    std::unordered_map<Key, std::size_t, KeyHash> instanced_;
};

}  // namespace orvane
