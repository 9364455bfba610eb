/*
 * Builds a cheaper version of a sub-mesh by splitting it into connected pieces and replacing the
 * round, closed ones with octahedra. The other pieces keep their triangles, and all parts are
 * combined into one mesh at the end. `MakeStandIn` returns nothing when the mesh is too large,
 * when no piece qualifies, or when too few triangles are saved.
 */
#include "platform/render/batching/stand_in.h"

#include <algorithm>
#include <map>

#include "platform/assets/mesh_combining.h"
#include "platform/render/batching/connected_pieces.h"

namespace orvane {

namespace {

/// Nobody stands so large a mesh about by the hundred.
constexpr int kMostVertices = 4000;
// An octahedron has 8 faces, so each replacement at least halves a piece.
constexpr std::size_t kFewestReplacedTriangles = 16;

// `triangles` is a flat list of the source mesh's vertex indices, three to a triangle.
struct SolidPiece {
    std::vector<int> triangles;
    Bounds bounds;
    SurfaceArea area;

    // A sphere covers about 0.52 of its box's area and passes; a closed slab of 1 by 1 by 0.2
    // fails on its proportions.
    bool IsRound() const {
        const Vec3 size = bounds.Size();
        const float boxArea = 2 * (size.x * size.y + size.y * size.z + size.z * size.x);
        return area.IsClosed() && area.total > 0.3f * boxArea &&
               std::min({size.x, size.y, size.z}) > 0.3f * std::max({size.x, size.y, size.z});
    }
};

std::map<std::uint32_t, SolidPiece> PiecesOf(const Mesh& mesh, int subMesh) {
    const std::vector<Vec3>& points = mesh.Vertices();
    ConnectedPieces connected(points);
    // All joins must be done before `Of` is asked, since a later join could merge two pieces.
    mesh.ForEachTriangle(subMesh, [&](int a, int b, int c) { connected.Join(a, b, c); });
    std::map<std::uint32_t, SolidPiece> pieces;
    mesh.ForEachTriangle(subMesh, [&](int a, int b, int c) {
        SolidPiece& piece = pieces[connected.Of(a)];
        piece.area.Add(points[a], points[b], points[c]);
        for (const int corner : {a, b, c}) {
            piece.triangles.push_back(corner);
            piece.bounds.Encapsulate(points[corner]);
        }
    });
    return pieces;
}

/// Each tip takes the colour and uv of the piece's vertex that reaches farthest that way.
Mesh OctahedronFor(const SolidPiece& piece, const Mesh& mesh) {
    const std::vector<Vec3> tips{kRight, -kRight, kUp, kDown, kForward, -kForward};
    const Vec3 extents = piece.bounds.Extents();
    // With half axes a, b and c, the eight faces add up to 4 * sqrt(a²b² + b²c² + c²a²). For a
    // sphere of radius 1 that is 6.93 against 12.57, so the tips move out by 1.35, beyond the box.
    // `IsRound` has ruled out flat boxes, so the area is not 0.
    const float area = 4 * glm::length(extents * Vec3(extents.y, extents.z, extents.x));
    const float scale = std::sqrt(piece.area.total / area);
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<Color32> colors;
    for (const Vec3& tip : tips) {
        const int farthest =
            std::ranges::max(piece.triangles, {}, [&](int vertex) { return glm::dot(mesh.Vertices()[vertex], tip); });
        vertices.push_back(piece.bounds.Center() + tip * extents * scale);
        uvs.push_back(mesh.UvAt(farthest));
        colors.push_back(mesh.ColorAt(farthest));
    }
    // The indices follow the order of `tips`, so the two must change together.
    Mesh octahedron(std::move(vertices), {0, 2, 4, 4, 2, 1, 1, 2, 5, 5, 2, 0, 4, 3, 0, 1, 3, 4, 5, 3, 1, 0, 3, 5},
                    std::move(uvs));
    octahedron.SetColors(std::move(colors));
    // Each tip's normal is shared by its four faces, so the shading runs smoothly across the
    // edges.
    octahedron.SetNormals(tips);
    return octahedron;
}

}  // namespace

std::optional<StandIn> MakeStandIn(const Mesh& mesh, int subMesh) {
    if (mesh.VertexCount() > kMostVertices) return std::nullopt;
    StandIn standIn;
    std::vector<int> kept;
    std::vector<Mesh> parts;
    for (const auto& [root, piece] : PiecesOf(mesh, subMesh)) {
        standIn.solid = standIn.solid && piece.area.IsClosed();
        if (piece.triangles.size() / 3 >= kFewestReplacedTriangles && piece.IsRound()) {
            parts.push_back(OctahedronFor(piece, mesh));
            standIn.largestReplaced = std::max(standIn.largestReplaced, piece.area.ApparentSize());
        } else {
            kept.insert(kept.end(), piece.triangles.begin(), piece.triangles.end());
        }
    }
    if (parts.empty()) return std::nullopt;
    // Copying the whole mesh brings its vertex data along; only the triangles are replaced.
    parts.emplace_back(mesh).SetTriangles(std::move(kept));

    std::vector<MeshPiece> pieces;
    // These pointers lead into `parts`, which must not grow after this.
    for (const Mesh& part : parts) pieces.push_back({&part});
    standIn.mesh = CombineMeshes(pieces);
    if (standIn.mesh.Triangles().size() * 3 > mesh.Triangles(subMesh).size() * 2) return std::nullopt;
    return standIn;
}

}  // namespace orvane
