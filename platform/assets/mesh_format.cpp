/// Meshes in content: lists of simple solids, described in docs/content.md.
#include <algorithm>
#include <cctype>

#include "platform/assets/mesh_combining.h"
#include "platform/assets/primitives.h"
#include "platform/assets/shapes.h"
#include "platform/data/fields.h"

namespace orvane {

namespace {

constexpr int kMaxSegments = 256;
constexpr int kMaxCopies = 1000;
/// Repeats within repeats multiply.
constexpr std::int64_t kMaxVertices = 250'000;
constexpr int kMaxMaterialSlot = 15;

/// Three numbers, or one for all three.
struct Triple {
    Vec3 value{1};

    // A single number fills all three components, so 2 reads as (2, 2, 2).
    void Read(const DataNode& node) { value = node.IsNumber() ? Vec3(ReadAs<float>(node)) : ReadAs<Vec3>(node); }
};

/// Two numbers, or one for both.
struct Couple {
    Vec2 value{1};

    void Read(const DataNode& node) { value = node.IsNumber() ? Vec2(ReadAs<float>(node)) : ReadAs<Vec2>(node); }
};

// The step from one copy of a part to the next. It is applied again for each copy, so turns and
// scales build up as well as offsets.
struct Repetition {
    int count = 1;
    Vec3 position{0};
    Quat rotation;
    Triple scale;

    void ListFields(Fields& fields) {
        fields("count", count);
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);
    }

    void Validate(const DataNode& node) const {
        if (count < 1 || count > kMaxCopies) node.Fail("\"count\" must be from 1 to 1000");
    }
};

// One solid with its finishing touches, as read from content. Exactly one of the fields from `box`
// to `parts` picks the shape; the others adjust it in the order that BuildPart lays down. `parts`
// nests whole parts, which makes building recursive.
struct MeshPart {
    std::optional<Triple> box;
    std::optional<Triple> sphere;
    std::optional<Vec2> cylinder;
    std::optional<Vec2> cone;
    std::optional<Vec2> capsule;
    std::optional<Vec2> quad;
    std::optional<float> rod;
    std::vector<Vec2> extrude;
    std::vector<Vec2> lathe;
    std::vector<Vec3> polygon;
    std::shared_ptr<Mesh> mesh;
    std::vector<MeshPart> parts;

    float bevel = 0;
    float width = 1;
    int segments = 10;
    Vec3 from{0};
    Vec3 to{0, 1, 0};
    Couple taper;
    Vec2 shift{0};
    bool flat = false;

    std::optional<Color> color;
    std::optional<Color> topColor;
    int material = 0;
    Vec3 position{0};
    Quat rotation;
    Triple scale;
    Repetition repeat;
    bool mirror = false;

    void ListFields(Fields& fields) {
        fields("box", box);
        fields("sphere", sphere);
        fields("cylinder", cylinder);
        fields("cone", cone);
        fields("capsule", capsule);
        fields("quad", quad);
        fields("rod", rod);
        fields("extrude", extrude);
        fields("lathe", lathe);
        fields("polygon", polygon);
        fields("mesh", mesh);
        fields("parts", parts);
        fields("bevel", bevel);
        fields("width", width);
        fields("segments", segments);
        fields("from", from);
        fields("to", to);
        fields("taper", taper);
        fields("shift", shift);
        fields("flat", flat);
        fields("color", color);
        fields("topColor", topColor);
        fields("material", material);
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);
        fields("repeat", repeat);
        fields("mirror", mirror);
    }

    void Validate(const DataNode& node) const {
        // A list too short to form a solid counts as not given. BuildSolid tests the lists against
        // the same lengths, so it finds the one shape that was accepted here.
        const std::array given{bool(box),        bool(sphere),       bool(cylinder), bool(cone),
                               bool(capsule),    bool(quad),         bool(rod),      extrude.size() > 2,
                               lathe.size() > 1, polygon.size() > 2, bool(mesh),     !parts.empty()};
        if (std::count(given.begin(), given.end(), true) != 1)
            node.Fail(
                "needs exactly one of box, sphere, cylinder, cone, capsule, quad, rod, extrude (3 points or more), "
                "lathe (2 or more), polygon (3 or more), mesh and parts");
        if (segments < 3 || segments > kMaxSegments) node.Fail("\"segments\" must be from 3 to 256");
        if (material < 0 || material > kMaxMaterialSlot) node.Fail("\"material\" must be from 0 to 15");
    }
};

// Declared early because BuildGroup, BuildSolid and BuildPart call one another in a circle.
Mesh BuildPart(const MeshPart& part);

// Thrown from deep inside the recursion, where no DataNode is at hand, and turned into a content
// error by Mesh::ReadAsset.
struct TooManyVertices : std::exception {};

void LimitVertices(std::int64_t count) {
    if (count > kMaxVertices) throw TooManyVertices();
}

// Adds one piece for each sub-mesh, in consecutive slots: with `firstSlot` 2, a mesh of three
// sub-meshes fills slots 2, 3 and 4. The pieces keep a pointer to `mesh`, so it must stay in place
// until they are combined.
void AddSubMeshes(std::vector<MeshPiece>& pieces, const Mesh& mesh, const Mat4& transform, int firstSlot) {
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh)
        pieces.push_back({&mesh, transform, subMesh, firstSlot + subMesh});
}

Mesh BuildGroup(const std::vector<MeshPart>& parts) {
    std::vector<Mesh> meshes;
    // The pieces point into this vector, so it must not reallocate while it grows; reserving one
    // place for each part ensures that.
    meshes.reserve(parts.size());
    std::vector<MeshPiece> pieces;
    for (std::int64_t vertices = 0; const MeshPart& part : parts) {
        AddSubMeshes(pieces, meshes.emplace_back(BuildPart(part)), Mat4(1), 0);
        // Checking the running total after each part stops a group that is too large before the
        // rest of it is built.
        LimitVertices(vertices += meshes.back().VertexCount());
    }
    return CombineMeshes(pieces);
}

Mesh TwoSidedFan(const std::vector<Vec3>& corners) {
    std::vector<int> triangles;
    // Each triangle of the fan goes in twice, once in each winding. Four corners give the
    // triangles 0 1 2 and 0 2 3 and their reverses.
    for (int i = 2; i < std::ssize(corners); ++i) triangles.insert(triangles.end(), {0, i - 1, i, 0, i, i - 1});
    // Both sides still share their vertices here, and a vertex has only one normal. Faceted gives
    // each triangle its own, so the front and the back can be lit separately.
    return Faceted(Mesh(corners, std::move(triangles)));
}

Mesh BuildSolid(const MeshPart& part) {
    if (part.box) return MakeBox(part.box->value, part.bevel);
    if (part.sphere) {
        // The ball has a radius of 1, so the values of `sphere` are radii along the three axes,
        // not widths. Scaling through CombineMeshes also corrects the normals when the radii
        // differ.
        const Mesh ball = MakeCapsule(1, 0, part.segments);
        return CombineMeshes(std::array{MeshPiece{&ball, Compose(Vec3(0), Quat(), part.sphere->value)}});
    }
    if (part.cylinder) return MakeCylinder(part.cylinder->x, part.cylinder->y, part.segments, part.cylinder->x);
    if (part.cone) return MakeCylinder(part.cone->x, part.cone->y, part.segments, 0);
    if (part.capsule) return MakeCapsule(part.capsule->x, part.capsule->y, part.segments);
    if (part.quad) return MakeQuad(*part.quad);
    // The rod is made upright and centred on the origin, with only its length taken from the end
    // points. BuildPart then moves it between them.
    if (part.rod) return MakeCylinder(*part.rod, glm::distance(part.from, part.to), part.segments, *part.rod);
    // This returns a copy, so the tapering and painting that follow leave the loaded mesh as it
    // was.
    if (part.mesh) return *part.mesh;
    if (part.extrude.size() > 2) return MakeExtrusion(part.extrude, part.width);
    if (part.lathe.size() > 1) return MakeLathe(part.lathe, part.segments);
    if (part.polygon.size() > 2) return TwoSidedFan(part.polygon);
    return BuildGroup(part.parts);
}

/// Scales x and z by `taper` and moves them by `shift` at the top, and not at all at the bottom.
void Taper(Mesh& mesh, Vec2 taper, Vec2 shift) {
    const Bounds bounds = mesh.GetBounds();
    const float height = bounds.Size().y;
    // A mesh without height has no top to taper towards, and would divide by zero below.
    if (height <= 0) return;
    std::vector<Vec3> vertices = mesh.Vertices();
    std::vector<Vec3> normals = mesh.Normals();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const float up = (vertices[i].y - bounds.min.y) / height;
        const Vec2 scale = Lerp(Vec2(1), taper, up);
        // How far the surface moves sideways for each unit of height. At x = 1 on a mesh 2 tall, a
        // taper of 0.5 gives (1 * -0.5 + 0) / 2 = -0.25.
        const Vec2 lean = (XZ(vertices[i]) * (taper - 1.0f) + shift) / height;
        // A tip has no normal of its own, so it takes that of the surface just below it.
        const Vec2 across = XZ(normals[i]) / glm::max(scale, Vec2(1e-3f));
        // Keeps the normal at right angles to the leaning surface. With the lean of -0.25 above, a
        // level normal (1, 0) at the bottom gets a rise of 0.25, so walls that narrow upwards face
        // slightly up.
        const float rise = normals[i].y - glm::dot(across, lean);
        normals[i] = Normalized(FromXZ(across, rise));
        vertices[i] = FromXZ(XZ(vertices[i]) * scale + shift * up, vertices[i].y);
    }
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
}

// Blends from `bottom` to `top` by the height of each vertex within the mesh. The result
// multiplies the colours already there, so painting a group tints its parts instead of replacing
// their colours.
void Paint(Mesh& mesh, Color bottom, Color top) {
    const Bounds bounds = mesh.GetBounds();
    std::vector<Color32> colors;
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        const Color paint = Lerp(bottom, top, InverseLerp(bounds.min.y, bounds.max.y, mesh.Vertices()[i].y));
        colors.push_back(ToColor32(paint * ToColor(mesh.ColorAt(i))));
    }
    mesh.SetColors(std::move(colors));
}

Mesh BuildPart(const MeshPart& part) {
    Mesh solid = BuildSolid(part);
    if (part.taper.value != Vec2(1) || part.shift != Vec2(0)) Taper(solid, part.taper.value, part.shift);
    // Faceted carries no normals over, so it has to come after Taper, which would otherwise work
    // on the smooth ones.
    if (part.flat) solid = Faceted(solid);
    if (part.color || part.topColor)
        Paint(solid, part.color.value_or(kWhite), part.topColor.value_or(part.color.value_or(kWhite)));

    // Checked before the copies are made, and in 64 bits so that the product can't overflow. A
    // solid of 200 vertices, repeated 1000 times and mirrored, comes to 400,000 and is refused.
    LimitVertices(std::int64_t{solid.VertexCount()} * part.repeat.count * (part.mirror ? 2 : 1));
    Mat4 pose = Compose(part.position, part.rotation, part.scale.value);
    // Multiplying on the right makes the rod's own placement act first, so `position`, `rotation`
    // and `scale` then apply to the rod as it lies between its ends.
    if (part.rod) pose *= Compose((part.from + part.to) / 2.0f, FromToRotation(kUp, part.to - part.from), Vec3(1));
    const Mat4 step = Compose(part.repeat.position, part.repeat.rotation, part.repeat.scale.value);
    const Mat4 mirror = Compose(Vec3(0), Quat(), {-1, 1, 1});
    std::vector<MeshPiece> pieces;
    // The step multiplies on the left, so it acts about the origin of the parent and not of the
    // part. From x = 1 with a step of 2, three copies stand at 1, 3 and 5; from x = 4 with a step
    // scale of 0.5, they stand at 4, 2 and 1.
    for (int copy = 0; copy < part.repeat.count; ++copy, pose = step * pose) {
        AddSubMeshes(pieces, solid, pose, part.material);
        // Mirroring after the pose reflects across the parent's x = 0 plane: a copy at x = 3 gets
        // a twin at -3. CombineMeshes sees the negative determinant and rewinds the triangles.
        if (part.mirror) AddSubMeshes(pieces, solid, mirror * pose, part.material);
    }
    return CombineMeshes(pieces);
}

}  // namespace

// Tries the primitives first, so a content file with the name of one is not reached. "cube" is
// looked up as "Cube". A primitive comes back as the shared mesh, and a name that matches nothing
// gives null.
std::shared_ptr<Mesh> Mesh::LoadAsset(std::string_view path) {
    std::string capitalised(path);
    if (!path.empty()) capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
    if (const auto primitive = EnumFromName<PrimitiveType>(capitalised)) return PrimitiveMesh(*primitive);
    const std::optional<std::filesystem::path> file = FindContentFile(path, ".json");
    return file ? LoadAssetFile<Mesh>(*file) : nullptr;
}

// A list is read as a group of parts, and anything else as a single part.
std::shared_ptr<Mesh> Mesh::ReadAsset(const DataNode& node) {
    try {
        return std::make_shared<Mesh>(node.IsList() ? BuildGroup(ReadAs<std::vector<MeshPart>>(node))
                                                    : BuildPart(ReadAs<MeshPart>(node)));
    } catch (const TooManyVertices&) {
        node.Fail("the mesh has more than 250,000 vertices");
    }
}

}  // namespace orvane
