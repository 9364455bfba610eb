/*
 * Renders small scenes and checks the pixels, the draw statistics or the culling answers that come
 * out. Most tests place shapes, draw, and compare colours at world points whose expected value
 * follows from the geometry. The baking tests run twice, with and without a large backdrop, and
 * must give the same picture both times. Where a scene changes between draws, the later frame must
 * show the change, so the order of edits and draws is part of the test.
 */
#include <numeric>

#include "platform/assets/mesh_combining.h"
#include "platform/assets/texture.h"
#include "platform/render/batching/depth_pyramid.h"
#include "platform/render/light.h"
#include "tests/platform/render/picture_test.h"

namespace orvane::test {
namespace {

using enum PrimitiveType;

TEST_F(PictureTest, ScreenPointsAndRaysAgreeWithThePicture) {
    camera.Object().SetPose({3, 4, -9}, Euler({15, -10, 20}));
    const Vec3 spot(3, 2, 0);
    Put(Sphere, spot, Vec3(1), Unlit(kRed));
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        Draw();
        const Vec3 point = camera.WorldToScreenPoint(spot);
        // The centre of the ink is made of whole pixel indexes and the projected point is not,
        // hence the tolerance of 1.5 pixels.
        EXPECT_TRUE(Near(InkOf(kRed).Center(), {point.x, point.y, 0}, 1.5f));
        const Ray ray = camera.ScreenPointToRay(Vec2(point));
        // The distance is measured from the ray's own origin, so the check holds for both
        // projections. It also needs the ray's direction to have unit length.
        EXPECT_TRUE(Near(ray.At(glm::distance(ray.origin, spot)), spot, 1e-3f));
        EXPECT_TRUE(camera.Sees(Bounds::Around(spot, Vec3(1))));
        // This box is at z = -15, behind the camera at z = -9.
        EXPECT_FALSE(camera.Sees(Bounds::Around({3, 4, -15}, Vec3(1))));
    }
}

/// Objects are drawn one by one while there are few, and baked once a large one stands among them.
class BakingTest : public PictureTest, public testing::WithParamInterface<bool> {
protected:
    BakingTest() {
        // The backdrop is as black as the cleared background, so it changes how the scene is drawn
        // but not the expected colours.
        if (GetParam()) Put(Quad, {0, 0, 50}, Vec3(300), Unlit(kBlack));
    }
};

INSTANTIATE_TEST_SUITE_P(LooseAndBaked, BakingTest, testing::Bool());

TEST_P(BakingTest, EveryKindOfChangeShowsInTheNextFrame) {
    const auto red = Unlit(kRed);
    const auto at = [](float i) { return Vec3(i * 1.5f - 6, 0, 0); };
    std::vector<MeshRenderer*> quads;
    for (int i = 0; i < 9; ++i) quads.push_back(&Put(Quad, at(static_cast<float>(i)), Vec3(1), red));
    // The fifth quad gets a mesh of its own, because its triangles are removed later and the other
    // quads must keep theirs.
    quads[4]->SetMesh(std::make_shared<Mesh>(MakePrimitiveMesh(Quad)));
    SceneObject& parent = SceneObject::Create("Parent");
    quads[0]->Object().SetParent(&parent);
    camera.cullingMask = ~LayerMask::Of(5);
    Draw();
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(Shows(at(static_cast<float>(i)), kRed));

    // Each quad from 0 to 6 gets a different change: moved by its parent, destroyed, disabled, put
    // on the masked layer 5, emptied of triangles, given its own material, and tinted. Quads 7 and
    // 8 are left to show the change to the shared material.
    parent.SetPosition({0, 2, 0});
    DestroyImmediate(quads[1]->Object());
    Put(Quad, {0, -3, 0}, Vec3(1), red);
    quads[2]->SetEnabled(false);
    quads[3]->Object().SetLayer(5);
    quads[4]->GetMesh()->SetTriangles({});
    quads[5]->OwnMaterial().color = kGreen;
    quads[6]->SetTint(kBlack);
    // Quad 5 took its own material before this line and stays green. The users of the shared one
    // turn blue, including the moved quad 0 and the quad just added at y = -3.
    red->color = kBlue;
    Draw();
    const Color expected[]{kBlack, kBlack, kBlack, kBlack, kBlack, kGreen, kBlack, kBlue, kBlue};
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(Shows(at(static_cast<float>(i)), expected[i])) << i;
    EXPECT_TRUE(Shows(at(0) + 2.0f * kUp, kBlue));
    EXPECT_TRUE(Shows({0, -3, 0}, kBlue));
}

TEST_P(BakingTest, MaterialsBlendCutAndCoat) {
    const auto halves = std::make_shared<Texture>(16, 16, kClear);
    // Fills rows 8 to 15 with opaque white and leaves rows 0 to 7 clear: i = 127 gives x = 15 and
    // y = 8 + 7 = 15. The cutout then covers only the upper half of its quad.
    for (int i = 0; i < 128; ++i) halves->SetPixel(i % 16, 8 + i / 16, kWhite);
    const auto cutout = Unlit(kGreen, BlendMode::Cutout);
    cutout->mainTexture = halves;
    const auto twoSided = Unlit(kGreen);
    twoSided->doubleSided = true;

    // The materials are layers on one quad, which spans y from 1.5 to 4.5. At y = 3.8 the cutout's
    // green covers the red, at 2.2 the red shows through, and the null entry adds nothing visible.
    Put(Quad, {-4, 3, 0}, Vec3(3), Unlit(kRed)).SetMaterials({Unlit(kRed), cutout, nullptr});
    Put(Quad, {0, 3, 0}, Vec3(3), Unlit({0, 0, 1, 0.5f}, BlendMode::Transparent));
    Put(Quad, {4, 3, 0}, Vec3(3), Unlit(kGreen, BlendMode::Additive));
    // This red quad stands 0.1 m behind the two blended ones and spans x from -1.5 to 5.5. It is
    // added after them, yet they must blend over it: half blue on red gives (0.5, 0, 0.5), and
    // green added to red gives (1, 1, 0).
    Put(Quad, {2, 3, 0.1f}, {7, 3, 1}, Unlit(kRed));
    Put(Quad, {-4, -3, 0}, Vec3(2), Unlit(kGreen)).Object().Rotate({0, 180, 0});
    Put(Quad, {-1, -3, 0}, Vec3(2), twoSided).Object().Rotate({0, 180, 0});
    // A negative x scale reverses the winding of the triangles, but the quad still faces the
    // camera and has to be drawn.
    Put(Quad, {2, -3, 0}, {-2, 2, 2}, Unlit(kGreen));
    Put(Quad, {5, -3, 0}, Vec3(2), nullptr);
    Draw();
    EXPECT_TRUE(Shows({-4, 3.8f, 0}, kGreen));
    EXPECT_TRUE(Shows({-4, 2.2f, 0}, kRed));
    EXPECT_TRUE(Shows({0, 3, 0}, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows({4, 3, 0}, {1, 1, 0}));
    EXPECT_TRUE(Shows({-4, -3, 0}, kBlack)) << "seen from behind";
    EXPECT_TRUE(Shows({-1, -3, 0}, kGreen));
    EXPECT_TRUE(Shows({2, -3, 0}, kGreen)) << "mirrored";
    EXPECT_GT(ColorAt({5, -3, 0}).r, 0.6f) << "the default material";
}

// Checks depth precision: the green plane lies 2 mm above the red one and is seen from 600 m, far
// from the world's origin. Eight headings, with the pitch growing from 20 to 78 degrees, each test
// a grid of 11 by 11 points, and a single red one fails.
TEST_F(PictureTest, LayersTwoMillimetresApartStayApartFromFarAway) {
    const Vec3 place(900, 120, -700);
    Put(Plane, place, Vec3(200), Unlit(kRed));
    Put(Plane, place + Vec3(7, 0.002f, 3), Vec3(20), Unlit(kGreen)).Object().Rotate({0, 33, 0});
    for (int heading = 0; heading < 360; heading += 50) {
        camera.Object().SetPosition(place + Euler({20 + heading / 6, heading, 0}) * Vec3(0, 0, -600));
        camera.Object().LookAt(place);
        Draw();
        for (int x = -40; x <= 40; x += 8)
            for (int z = -40; z <= 40; z += 8) ASSERT_TRUE(Shows(place + Vec3(x, 0, z), kGreen)) << heading;
    }
}

TEST_F(PictureTest, ShadowsFollowTheirCastersNearAndFar) {
    Light& sun = SceneObject::Create("Sun").AddComponent<Light>();
    // The light falls eastward at 45 degrees, so a shadow lands as far east of its caster as the
    // caster is high. The slab 10 m up at x = 0 shades x = 10, and the one 40 m up at x = 200
    // shades x = 240.
    sun.Object().SetRotation(Euler({45, 90, 0}));
    Put(Plane, Vec3(0), Vec3(100), MakeMaterial({0.7f, 0.7f, 0.7f}));
    MeshRenderer& slab = Put(Cube, {0, 10, 0}, {6, 1, 6}, nullptr);
    Put(Cube, {200, 40, 0}, {30, 1, 30}, nullptr);
    const auto isShaded = [&](Vec3 point, float height) {
        // The camera looks straight down from above the point, and neither slab stands in that
        // line of sight. Each call draws a new frame, so changes made to the slab or the sun since
        // the last call are seen.
        camera.Object().SetPose(point + kUp * height, Euler({90, 0, 0}));
        Draw();
        return ColorAt(point).r < 0.6f;
    };
    EXPECT_TRUE(isShaded({10, 0, 0}, 20));
    EXPECT_FALSE(isShaded({10, 0, 8}, 20));
    for (const float z : {8.0f, 16.0f}) {
        slab.Object().SetPosition({0, 10, z});
        EXPECT_TRUE(isShaded({10, 0, z}, 20));
        // The slab reaches 3 m to either side in z, so the place it left 8 m away must be lit
        // again. A shadow kept from an earlier frame would fail here.
        EXPECT_FALSE(isShaded({10, 0, z - 8}, 20));
    }
    slab.SetCastsShadows(false);
    EXPECT_FALSE(isShaded({10, 0, 16}, 20));
    EXPECT_TRUE(isShaded({240, 0, 0}, 400));
    EXPECT_FALSE(isShaded({240, 0, 60}, 400));
    sun.shadows = false;
    EXPECT_FALSE(isShaded({240, 0, 0}, 400));
}

TEST_F(PictureTest, BothQualitiesSmoothEdgesAndShadeTheFootOfAWall) {
    // Without sunlight, a darker floor beside the wall can't come from a cast shadow.
    SceneObject::Create("Sun").AddComponent<Light>().intensity = 0;
    Put(Plane, {0, -3, 0}, Vec3(10), nullptr);
    Put(Cube, {-15, 7, 10}, {20, 20, 40}, nullptr);
    Put(Quad, {3, 3, 0}, Vec3(3), Unlit(kRed)).Object().Rotate({0, 0, 20});
    for (const Quality quality : {Quality::Fast, Quality::Fine}) {
        picture = display.Capture(quality);
        // The wall's face is at x = -5, so the first point lies 1.5 m from its foot and the second
        // 11 m away.
        EXPECT_LT(ColorAt({-3.5f, -3, 0}).g, ColorAt({6, -3, 0}).g - 0.08f);
        EXPECT_TRUE(Shows({3, 3, 0}, kRed));
        // The red quad is turned by 20 degrees so that its edges cut across pixels. Half red
        // pixels appear only if those edges are blended with the black behind.
        EXPECT_FALSE(InkOf({0.5f, 0, 0}).IsEmpty());
    }
}

TEST_F(PictureTest, TheSkyRisesFromItsHazeWhichVeilsFarThings) {
    Sky& sky = SceneObject::Create("Sky").AddComponent<Sky>();
    sky.zenithColor = kBlue;
    sky.horizonColor = kGreen;
    sky.cloudCover = 0;
    sky.hazeDistance = 1000;
    camera.clear = CameraClear::Sky;
    camera.fieldOfView = 120;
    // The black quad is 1000 m from the camera, which equals the haze distance, and there the haze
    // covers half of it: black and green mix to (0, 0.5, 0). At this wide angle it spans only
    // about 14 pixels, so the pixel at x = 20 sees the bare horizon.
    Put(Quad, {0, 0, 990}, Vec3(300), MakeMaterial(kBlack));
    Draw();
    EXPECT_TRUE(Shows(100, 1, kBlue));
    EXPECT_TRUE(Shows(20, 80, kGreen));
    EXPECT_TRUE(Shows(100, 80, {0, 0.5f, 0}));
}

TEST_F(PictureTest, APointLightReachesAsFarAsItsRange) {
    Put(Quad, Vec3(0), Vec3(20), MakeMaterial({0.5f, 0.5f, 0.5f}));
    Draw();
    const Color unlit = ColorAt(Vec3(0));
    Light& lamp = SceneObject::Create("Lamp").AddComponent<Light>();
    lamp.Object().SetPosition({0, 0, -1});
    lamp.type = LightType::Point;
    lamp.color = kRed;
    lamp.intensity = 2;
    lamp.range = 4;
    Draw();
    EXPECT_GT(ColorAt(Vec3(0)).r, unlit.r + 0.2f);
    EXPECT_NEAR(ColorAt(Vec3(0)).g, unlit.g, 0.01f);
    // The lamp hangs 1 m in front of the quad, so this point is about 5.1 m from it, beyond the
    // range of 4, and keeps the colour measured before the lamp was added.
    EXPECT_TRUE(Shows({5, 0, 0}, unlit));
}

TEST_F(PictureTest, ThousandsOfObjectsTakeAFewCallsAndOnlyWhatCanBeSeenIsDrawn) {
    SceneObject::Create("Sun").AddComponent<Light>().shadows = false;
    const auto material = Unlit(kRed);
    const Mesh cube = MakePrimitiveMesh(Cube);
    const std::array pieces{MeshPiece{&cube}, MeshPiece{&cube, Compose({0, 1, 0}, Quat(), Vec3(0.05f))}};
    const auto lamp = std::make_shared<Mesh>(CombineMeshes(pieces));
    for (int i = 0; i < 2000; ++i)
        Put(Cube, Vec3(i % 50 - 25, 0, 60) + kUp * std::floor(static_cast<float>(i) / 100), Vec3(2), material)
            .SetMesh(i % 2 ? lamp : std::make_shared<Mesh>(*lamp));
    Draw();  // The first frame also draws the maps that later ones keep.
    Draw();
    EXPECT_LT(display.Stats().drawCalls, 10);
    // Each mesh holds two cubes of 12 triangles, but the count allows 12 per object. The small
    // cube, 0.1 m wide after scaling and about 0.2 pixels at 70 m, must have been left out.
    EXPECT_EQ(display.Stats().triangles, 2000 * 12);

    camera.Object().Rotate({0, 180, 0});
    Draw();
    EXPECT_EQ(display.Stats().triangles, 0);
}

TEST_F(PictureTest, FarRoundThingsKeepTheirBulkWithFewerTriangles) {
    SceneObject::Create("Sun").AddComponent<Light>().shadows = false;
    Put(Sphere, Vec3(0), Vec3(0.37f), Unlit(kRed));
    Draw();
    EXPECT_LT(display.Stats().triangles, 20);
    const auto addRed = [](int sum, Color32 pixel) { return sum + pixel.r; };
    const double pixels = std::accumulate(picture.Pixels().begin(), picture.Pixels().end(), 0, addRed) / 255.0;
    // At 10 m a metre covers about 13.9 pixels, so the sphere's radius of 0.185 m is about 2.6
    // pixels and its disc about 21. Summing the red channel counts partly covered edge pixels by
    // their share.
    EXPECT_NEAR(pixels, kPi * std::pow(0.37 / 2 * 13.9, 2), 5);
}

TEST_F(PictureTest, WhatPeepsPastAWallOrThroughGlassIsStillDrawn) {
    Put(Quad, {-20, -20, 0}, Vec3(40), Unlit(kBlue));
    Put(Quad, {20, -20, 0}, Vec3(40), Unlit(kClear, BlendMode::Transparent));
    // Turned away from the camera, this quad isn't visible and must not hide the cube behind it.
    // Its lower edge at y = 0.5 also leaves a gap above the first wall, which ends at y = 0.
    Put(Quad, {-8, 20.5f, 0}, Vec3(40), Unlit(kBlue)).Object().Rotate({0, 180, 0});
    // The walls are drawn once before the cubes exist, so the next frame has to show cubes that no
    // earlier frame contained.
    Draw();
    for (const Vec3& place : {Vec3(-6, -0.7f, 10), Vec3(6, -5, 10), Vec3(-6, 5, 10), Vec3(-3, -3, -1)})
        Put(Cube, place, Vec3(2), Unlit(kRed));
    Draw();
    // The first cube reaches up to y = 0.3 and shows only a strip above the wall. The second
    // stands behind clear glass, the third behind the turned quad, and the last in front of the
    // blue wall.
    for (const Vec3& point : {Vec3(-6, 0.15f, 9), Vec3(6, -5, 10), Vec3(-6, 5, 10), Vec3(-3, -3, -2)})
        EXPECT_TRUE(Shows(point, kRed)) << ToString(point);
}

TEST(DepthPyramidTest, HidesOnlyWhatLiesWhollyBehind) {
    // The left half of the view is covered at depth 0.5.
    std::vector<float> depths(64 * 48);
    for (std::size_t i = 0; i < depths.size(); ++i) depths[i] = i % 64 < 32 ? 0.5f : 0;
    const DepthPyramid pyramid(Mat4(1), {64, 48}, depths);
    // The matrix is the identity, so boxes are given directly in view coordinates, and a greater
    // depth is nearer. A box reaching 0.4 is behind the cover at 0.5, while one reaching 0.6
    // sticks out in front.
    EXPECT_TRUE(pyramid.Hides({{-3, -3, 0.1f}, {-0.1f, 3, 0.4f}}));
    EXPECT_FALSE(pyramid.Hides({{-3, -3, 0.1f}, {-0.1f, 3, 0.6f}}));
    // The right side at x = -0.01 falls at column 31.68 of 64, less than a pixel from the open
    // half. So close to the border, the box counts as visible.
    EXPECT_FALSE(pyramid.Hides({{-0.5f, 0, 0.1f}, {-0.01f, 0.1f, 0.4f}}));
}

TEST_F(PictureTest, CamerasShareTheScreenOrDrawIntoATexture) {
    Put(Quad, {0, 3, 0}, {30, 6, 1}, Unlit(kRed));
    Camera& inset = SceneObject::Create("Inset").AddComponent<Camera>();
    inset.Object().SetPosition({0, 0, -10});
    inset.clear = CameraClear::SolidColor;
    inset.backgroundColor = kBlue;
    // The viewport is measured from the lower left corner, while picture rows count downward. This
    // one covers columns 100 to 199 and rows 80 to 159, and the red quad fills the upper half of
    // either camera's view.
    inset.viewport = {0.5f, 0, 0.5f, 0.5f};
    Draw();
    EXPECT_TRUE(Shows(150, 150, kBlue));
    EXPECT_TRUE(Shows(150, 100, kRed));
    EXPECT_TRUE(Shows(50, 150, kBlack));

    inset.targetTexture = std::make_shared<Texture>(48, 32);
    Draw();
    // With a texture as its target, the inset leaves the screen, and the main camera's black shows
    // there again.
    EXPECT_TRUE(Shows(150, 150, kBlack));
    EXPECT_TRUE(Matches(inset.targetTexture->GetPixel(24, 24), kRed));
    EXPECT_TRUE(Matches(inset.targetTexture->GetPixel(24, 6), kBlue));
    EXPECT_THROW(inset.RenderToImage(0, 10), std::runtime_error);
}

}  // namespace
}  // namespace orvane::test
