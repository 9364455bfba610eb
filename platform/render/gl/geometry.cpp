#include "platform/render/gl/geometry.h"

namespace orvane::gl {

namespace {

enum MeshAttribute : GLuint { kPosition, kNormal, kUv, kColor, kFirstRow, kTint = kFirstRow + 3 };

}  // namespace

Geometry::Geometry(PackedGeometry packed)
    : clusters_(std::move(packed.clusters)), sourceStarts_(std::move(packed.sourceStarts)) {
    glBindVertexArray(array_.Id());
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, packed.indices, GL_STATIC_DRAW);
    Upload(GL_ARRAY_BUFFER, vertices_, packed.vertices, GL_STATIC_DRAW);
    SetAttribute<PackedVertex>(kPosition, 3, GL_FLOAT, offsetof(PackedVertex, position));
    SetAttribute<PackedVertex>(kNormal, 4, GL_BYTE, offsetof(PackedVertex, normal));
    SetAttribute<PackedVertex>(kUv, 2, GL_FLOAT, offsetof(PackedVertex, uv));
    SetAttribute<PackedVertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
    for (GLuint attribute = kFirstRow; attribute <= kTint; ++attribute) glVertexAttribDivisor(attribute, 1);
}

void Geometry::Bind(std::size_t firstInstance) const {
    glBindVertexArray(array_.Id());
    const std::size_t start = firstInstance * sizeof(Instance);
    for (GLuint row = 0; row < 3; ++row)
        SetAttribute<Instance>(kFirstRow + row, 4, GL_FLOAT, start + row * sizeof(Vec4));
    SetAttribute<Instance>(kTint, 4, GL_UNSIGNED_BYTE, start + offsetof(Instance, tint));
}

void Geometry::Erase(std::size_t source) {
    const std::vector<std::byte> zeros((sourceStarts_[source + 1] - sourceStarts_[source]) * sizeof(PackedVertex));
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(sourceStarts_[source] * sizeof(PackedVertex)),
                    std::ssize(zeros), zeros.data());
}

UploadedMesh::UploadedMesh(const Mesh& mesh) {
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh)
        subMeshes.emplace_back(Pack(std::array{PackSource{&mesh, subMesh, Mat4(1), kWhite}}, kInfinity));
}

}  // namespace orvane::gl
