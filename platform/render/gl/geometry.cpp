#include "platform/render/gl/geometry.h"

#include "platform/render/batching/stand_in.h"

namespace orvane::gl {

namespace {

// These match the layout locations in kMeshVertex: the three rows take 4 to 6 and the tint 7.
enum MeshAttribute : GLuint { kPosition, kNormal, kUv, kColor, kFirstRow, kTint = kFirstRow + 3 };

}  // namespace

Geometry::Geometry(PackedGeometry packed)
    : clusters_(std::move(packed.clusters)), sourceStarts_(std::move(packed.sourceStarts)) {
    // The vertex array comes first because it records the index buffer bound while it is current.
    // Bind then has no need to name the indices again.
    glBindVertexArray(array_.Id());
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, packed.indices, GL_STATIC_DRAW);
    Upload(GL_ARRAY_BUFFER, vertices_, packed.vertices, GL_STATIC_DRAW);
    SetAttribute<PackedVertex>(kPosition, 3, GL_FLOAT, offsetof(PackedVertex, position));
    SetAttribute<PackedVertex>(kNormal, 4, GL_BYTE, offsetof(PackedVertex, normal));
    SetAttribute<PackedVertex>(kUv, 2, GL_FLOAT, offsetof(PackedVertex, uv));
    SetAttribute<PackedVertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
    // A divisor of 1 steps these attributes once per instance instead of once per vertex.
    for (GLuint attribute = kFirstRow; attribute <= kTint; ++attribute) glVertexAttribDivisor(attribute, 1);
}

void Geometry::Bind(std::size_t firstInstance) const {
    glBindVertexArray(array_.Id());
    // GLES 3.0 has no draw call that takes a first instance, so the attribute pointers are moved
    // instead.
    const std::size_t start = firstInstance * sizeof(Instance);
    for (GLuint row = 0; row < 3; ++row)
        SetAttribute<Instance>(kFirstRow + row, 4, GL_FLOAT, start + row * sizeof(Vec4));
    SetAttribute<Instance>(kTint, 4, GL_UNSIGNED_BYTE, start + offsetof(Instance, tint));
}

void Geometry::Erase(std::size_t source) {
    // With its corners all at one point a triangle covers no pixels, so indices and clusters can
    // stay as they are. Starts of {0, 100, 250} make source 1 the vertices 100 to 249, so the list
    // needs an entry past the last source.
    const std::vector<std::byte> zeros((sourceStarts_[source + 1] - sourceStarts_[source]) * sizeof(PackedVertex));
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(sourceStarts_[source] * sizeof(PackedVertex)),
                    std::ssize(zeros), zeros.data());
}

UploadedMesh::UploadedMesh(const Mesh& mesh) {
    const auto upload = [](const Mesh& source, int subMesh) {
        return Geometry(Pack(std::array{PackSource{&source, subMesh, Mat4(1), kWhite}}, kInfinity));
    };
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        if (const std::optional<StandIn> standIn = MakeStandIn(mesh, subMesh))
            subMeshes.push_back(
                {upload(mesh, subMesh), upload(standIn->mesh, 0), standIn->largestReplaced, standIn->solid});
        else
            subMeshes.push_back({upload(mesh, subMesh)});
    }
}

}  // namespace orvane::gl
