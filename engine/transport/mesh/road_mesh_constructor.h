#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/foundation/geometry/points.h"

namespace orvane {
class Mesh;
}

namespace orvane::engine {

class OrvaneTransportFeature;

/// What one strip, clipped polygon or fan adds to a road mesh, in world space.
struct RoadSection {
    void AddVert(Vec3 vertex, Vec2 uv) {
        verts.push_back(vertex);
        uvs.push_back(uv);
    }
    void AddTriangle(int a, int b, int c) {
        for (const int corner : {a, b, c}) tris.push_back(corner);
    }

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

    /// Starts a section: what is added until the next one stays in one mesh.
    void CreateMeshSection();
    /// A component that is not finite is stored as 0.
    void AddVert(Vec3 vertex, Vec2 uv);
    void AddVerts(std::span<const Vec3> vertices, std::span<const Vec2> uvs);
    /// The corners count from the start of the latest section.
    void AddTriangle(int a, int b, int c);
    /// All of that for a section that has triangles.
    void AddSection(const RoadSection& section);
    static float SecureFloat(float value);

    std::vector<TripleVector3> Triangles() const;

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
    struct SectionStart {
        std::size_t verts = 0;
        std::size_t tris = 0;
    };

    /// For the section after the last, the end of the lists.
    SectionStart StartOf(std::size_t section) const;

    RoadSection all_;
    std::vector<SectionStart> sections_;
    std::size_t consumedMeshSections_ = 0;
};

}  // namespace orvane::engine
