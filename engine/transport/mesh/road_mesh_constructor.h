#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/vector.h"

namespace orvane {
class Mesh;
}

namespace orvane::engine {

class OrvaneTransportFeature;

/// What one strip, clipped polygon or fan adds to a road mesh, in world space.
struct RoadSection {
    /// A component that is not finite is stored as 0.
    void AddVert(Vec3 vertex, Vec2 uv);
    void AddTriangle(int a, int b, int c) { tris.insert(tris.end(), {a, b, c}); }

    std::vector<Vec3> verts;
    std::vector<Vec2> uvs;
    /// Three positions in `verts` for each triangle.
    std::vector<int> tris;
};

/// Collects the sections of one kind of road surface, and deals them out as meshes.
class RoadMeshConstructor {
public:
    /// A mesh takes no further section once it has this many vertices.
    static constexpr std::size_t kFullMeshVertices = 64000;

    void AddSection(const RoadSection& section);

    bool HasNextMeshSection() const { return consumedMeshSections_ < sections_.size(); }
    /// The next mesh of whole sections, named `name` + "_" + `consumedMeshes`. Null when none is left.
    std::shared_ptr<Mesh> GetNextMaxMesh();

    std::string name;
    /// Its subtype gives the materials.
    std::shared_ptr<OrvaneTransportFeature> RoadInfo;
    bool isBridgeSupport = false;
    bool isIntersections = false;
    bool shadowCastingMode = false;
    int consumedMeshes = 0;

private:
    struct SectionEnd {
        std::size_t verts = 0;
        std::size_t tris = 0;
    };

    RoadSection all_;
    std::vector<SectionEnd> sections_;
    std::size_t consumedMeshSections_ = 0;
};

}  // namespace orvane::engine
