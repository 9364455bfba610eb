#pragma once

#include "platform/render/batching/packing.h"
#include "platform/render/gl/handles.h"

namespace orvane::gl {

/// One copy of a geometry: the top three rows of its transformation, and its tint.
struct Instance {
    std::array<Vec4, 3> rows;
    Color32 tint;
};

/// Packed triangles on the GPU.
class Geometry {
public:
    explicit Geometry(PackedGeometry packed);

    const std::vector<Cluster>& Clusters() const { return clusters_; }
    /// Readies it for drawing, with the instances in the bound array buffer from `firstInstance` on.
    void Bind(std::size_t firstInstance) const;
    /// Collapses the triangles of one of the sources that were packed.
    void Erase(std::size_t source);

private:
    VertexArray array_;
    Buffer vertices_;
    Buffer indices_;
    std::vector<Cluster> clusters_;
    std::vector<std::uint32_t> sourceStarts_;
};

/// A sub-mesh in its own space.
struct UploadedSubMesh {
    Geometry geometry;
    std::optional<Geometry> standIn;
    /// The stand-in will do where pieces of this size are a mere blob.
    float standInSize = 0;
    bool standInIsSolid = false;
};

struct UploadedMesh {
    explicit UploadedMesh(const Mesh& mesh);

    std::vector<UploadedSubMesh> subMeshes;
};

}  // namespace orvane::gl
