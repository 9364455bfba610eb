/*
 * Builds meshes from their JSON descriptions, or directly from vertices and indices, and measures
 * the result: enclosed volume, size, normals, material slots and colours. Further tests cover
 * refused descriptions, the values that must follow an edit, and the renumbering of vertices when
 * meshes are combined. The volume check carries most of the weight, as a missing or inverted face
 * changes the sum.
 */
#include <gmock/gmock.h>

#include "platform/assets/mesh_combining.h"
#include "platform/assets/primitives.h"
#include "platform/data/fields.h"
#include "tests/support/world_test.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class MeshTest : public WorldTest {};

std::shared_ptr<Mesh> MeshFrom(std::string_view text) {
    return ReadAs<std::shared_ptr<Mesh>>(DataNode::FromText(text));
}

/// Right only for a closed mesh whose faces all look outwards. It also checks the normals against the faces.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh)
        mesh.ForEachTriangle(subMesh, [&](int a, int b, int c) {
            const std::vector<Vec3>& points = mesh.Vertices();
            // With this order of the corners the cross product points out of the front side, and
            // its length is twice the triangle's area.
            const Vec3 front = glm::cross(points[b] - points[a], points[c] - points[a]);
            // Adds the signed volume of the tetrahedron between the triangle and the point (-1,
            // -1, -1). For a closed mesh the choice of point does not matter. Measured from the
            // origin, a face in a plane through it would add 0, and its absence would go
            // unnoticed.
            volume += glm::dot(points[a] + 1.0f, front) / 6;
            // Smooth normals lean away from the flat face on round shapes, hence the wide limit.
            EXPECT_LT(Angle(Normalized(front), mesh.Normals()[a]), 30);
        });
    return volume;
}

TEST_F(MeshTest, SolidsAreClosedAndFaceOutwards) {
    // The volumes come from geometry. The bevelled box keeps a core of 1, six slabs of 0.5, twelve
    // edge wedges of 0.125 and eight corners of 1/48, together 17/3. The extruded outline is a 2
    // by 2 square less a notch of area 1, times width 3. The mirrored box is repeated three times
    // on both sides, which makes 6. The negative scale turns the mesh inside out unless its
    // triangles are turned round as well.
    const struct {
        const char* text;
        float volume;
        Vec3 size;
    } cases[] = {
        {R"("cube")", 1, {1, 1, 1}},
        {R"("sphere")", kPi / 6, {1, 1, 1}},
        {R"("cylinder")", kPi / 2, {1, 2, 1}},
        {R"("capsule")", kPi / 6 + kPi / 4, {1, 2, 1}},
        {R"({"box": 2, "bevel": 0.5})", 17.0f / 3, {2, 2, 2}},
        {R"({"box": [2, 3, 2], "taper": 0, "shift": [0.5, 0]})", 4, {2, 3, 2}},
        {R"({"cone": [1, 3], "segments": 32, "flat": true})", kPi, {2, 3, 2}},
        {R"({"sphere": [1, 2, 3], "segments": 32})", 8 * kPi, {2, 4, 6}},
        {R"({"rod": 1, "from": [0, 0, 1], "to": [0, 0, 5], "segments": 32})", 4 * kPi, {2, 2, 4}},
        {R"({"extrude": [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0]], "width": 3})", 9, {3, 2, 2}},
        {R"({"box": 1, "position": [2, 0, 0], "mirror": true, "repeat": {"count": 3, "position": [0, 2, 0]}})",
         6,
         {5, 5, 1}},
        {R"({"parts": [{"mesh": "cube", "material": 1}], "scale": [-2, 1, 3], "rotation": [0, 90, 0]})", 6, {3, 1, 2}},
    };
    for (const auto& [text, volume, size] : cases) {
        SCOPED_TRACE(text);
        const std::shared_ptr<Mesh> mesh = MeshFrom(text);
        // Round shapes are made of flat facets and fall slightly short of the exact volume.
        EXPECT_NEAR(VolumeOf(*mesh), volume, volume * 0.05f);
        EXPECT_TRUE(Near(mesh->GetBounds().Size(), size, 1e-3f));
    }
    // Plane and quad are open, so only the side they face can be checked.
    EXPECT_TRUE(Near(MeshFrom(R"("plane")")->Normals()[0], kUp));
    EXPECT_TRUE(Near(MeshFrom(R"("quad")")->Normals()[0], -kForward));
}

TEST_F(MeshTest, PartsKeepTheirSlotsAndColors) {
    const auto mesh = MeshFrom(R"([{"quad": [1, 1], "material": 2, "color": "#FF0000"}, {"box": 1}])");
    // The quad asks for slot 2 and the box falls into slot 0, so slot 1 exists but is empty. The
    // box has 12 triangles or 36 indices, and the quad brings the total to 42.
    ASSERT_EQ(mesh->SubMeshCount(), 3);
    EXPECT_EQ(mesh->Triangles(0).size(), 36u);
    EXPECT_EQ(mesh->Triangles().size(), 42u);
    EXPECT_EQ(mesh->ColorAt(mesh->Triangles(2).at(0)), (Color32{255, 0, 0}));
    EXPECT_EQ(mesh->ColorAt(mesh->Triangles(0).at(0)), (Color32{255, 255, 255}));
}

TEST_F(MeshTest, WrongPartsAreRefusedByName) {
    // An outline of two points gets the same complaint as two shapes in one part. The nested
    // repeats are each acceptable but multiply to a million boxes, so the limit has to apply to
    // the product.
    for (const auto& [text, complaint] :
         {std::pair(R"([{"box": 1, "sphere": 1}])", "exactly one"),
          std::pair(R"({"extrude": [[0, 0], [1, 1]]})", "exactly one"),
          std::pair(R"({"sphere": 1, "segments": 0})", "segments"),
          std::pair(R"({"box": 1, "material": -1})", "material"),
          std::pair(R"({"parts": [{"box": 1, "repeat": {"count": 1000}}], "repeat": {"count": 1000}})", "vertices"),
          std::pair(R"({"box": 1, "colour": "#000000"})", "colour"), std::pair(R"("teapot")", "teapot")})
        EXPECT_THAT([source = text] { MeshFrom(source); }, ThrowsMessage<SettingsError>(HasSubstr(complaint))) << text;
}

TEST_F(MeshTest, EditsReachBoundsNormalsAndRevision) {
    // The last two triangles use the indices 7 and -1, which do not exist. Normal and bounds must
    // come out as if only the first triangle were there.
    Mesh mesh({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2, 0, 1, 7, -1, 0, 1});
    EXPECT_TRUE(Near(mesh.Normals()[0], kUp));
    EXPECT_EQ(mesh.GetBounds().max.y, 0);

    std::uint64_t revision = mesh.Revision();
    // This moves the triangle into the plane x = 0, so both the normal and the bounds computed
    // earlier are out of date and have to be worked out again.
    mesh.SetVertex(2, {0, 1, 0});
    EXPECT_TRUE(Near(mesh.Normals()[0], -kRight));
    EXPECT_TRUE(Near(mesh.GetBounds().max, {0, 1, 1}));
    EXPECT_GT(mesh.Revision(), revision);

    revision = mesh.Revision();
    // Assignment has to raise the revision of the target, so that whoever compares revisions
    // notices the new contents.
    mesh = MakePrimitiveMesh(PrimitiveType::Quad);
    EXPECT_GT(mesh.Revision(), revision);
}

TEST_F(MeshTest, CombiningOneSubMeshBringsOnlyItsVertices) {
    Mesh source({{9, 9, 9}, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2});
    source.SetTriangles({1, 2, 3}, 1);
    // The first piece takes sub-mesh 1 alone, three vertices without the unused (9, 9, 9), raised
    // by 5. The second takes the whole source into slot 1, four more vertices. Its indices move up
    // by 3, so 0, 1, 2 and 1, 2, 3 become 3, 4, 5 and 4, 5, 6.
    const Mesh combined = CombineMeshes(
        std::array{MeshPiece{&source, Compose({0, 5, 0}, Quat(), Vec3(1)), 1}, MeshPiece{&source, Mat4(1), {}, 1}});
    EXPECT_EQ(combined.VertexCount(), 7);
    EXPECT_THAT(combined.Triangles(0), ElementsAre(0, 1, 2));
    EXPECT_THAT(combined.Triangles(1), ElementsAre(3, 4, 5, 4, 5, 6));
    EXPECT_TRUE(Near(combined.Vertices()[2], {1, 5, 0}));
}

}  // namespace
}  // namespace orvane::test
