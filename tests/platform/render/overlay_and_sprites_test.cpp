/*
 * Draws small pictures and reads colours back from them, for the overlay as well as for lines,
 * text and particles in the world. Overlay content is drawn from a handler of OnOverlay, which
 * runs for each Draw. Tests then look at single points or at the bounds of one colour's pixels, so
 * what is measured gets a colour of its own. The last test reads the particle list instead of a
 * picture.
 */
#include "platform/assets/texture.h"
#include "platform/render/line_renderer.h"
#include "platform/render/overlay.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_mesh.h"
#include "tests/platform/render/picture_test.h"

namespace orvane::test {
namespace {

TEST_F(PictureTest, TheOverlayDrawsShapesWithoutACamera) {
    camera.SetEnabled(false);
    const auto texture = std::make_shared<Texture>(1, 2, kRed);
    texture->SetPixel(0, 1, kGreen);
    texture->filter = TextureFilter::Point;
    display.OnOverlay.Subscribe(camera, [&] {
        // A corner radius of 20 makes this square of 40 a disc, so the point (2, 2) stays black.
        Overlay::FillRect({0, 0, 40, 40}, kRed, 20);
        Overlay::FillRect({20, 0, 20, 40}, {0, 0, 1, 0.5f});
        Overlay::DrawImage({50, 0, 40, 40}, texture);
        // Row 1 of the texture, the green one, is at the top; the turn of 90 is clockwise and
        // takes it to the right.
        Overlay::DrawImage({100, 0, 40, 40}, texture, {.rotation = 90});
        // Filling starts at the top and runs clockwise, so the missing quarter is the upper left.
        Overlay::DrawImage({0, 50, 40, 40}, nullptr, {.fillMethod = FillMethod::Radial, .fillAmount = 0.75f});
        Overlay::DrawImage({50, 50, 40, 40}, nullptr, {.fillMethod = FillMethod::Vertical, .fillAmount = 0.5f});
        Overlay::DrawImage({100, 50, 40, 40}, nullptr, {.border = 4});
        Overlay::SetClip(Rect{0, 100, 20, 20});
        Overlay::FillRect({0, 100, 40, 40}, kGreen);
    });
    // Made outside the handler, this call must leave no trace: several probes expect black where
    // it would paint white.
    Overlay::FillRect({0, 0, 200, 160}, kWhite);
    Draw();
    const struct {
        int x;
        int y;
        Color color;
    } probes[] = {{2, 2, kBlack},    {10, 20, kRed},    {30, 20, {0.5f, 0, 0.5f}}, {70, 5, kGreen},
                  {70, 35, kRed},    {135, 20, kGreen}, {10, 60, kBlack},          {10, 80, kWhite},
                  {30, 60, kWhite},  {70, 60, kBlack},  {70, 80, kWhite},          {102, 70, kWhite},
                  {120, 70, kBlack}, {10, 110, kGreen}, {10, 130, kBlack}};
    for (const auto& [x, y, color] : probes) EXPECT_TRUE(Shows(x, y, color)) << x << ", " << y;
}

TEST_F(PictureTest, TextLiesWhereItWasMeasured) {
    TextStyle style{.size = 30, .color = kRed, .bold = true, .anchor = TextAnchor::LowerRight, .outlineColor = kGreen};
    // The handler holds style by reference, so the outline set further down shows in the next
    // Draw.
    display.OnOverlay.Subscribe(camera, [&] { Overlay::DrawText({10, 10, 180, 140}, "HÖHE", style); });
    const Vec2 size = Overlay::MeasureText("HÖHE", style);
    Draw();
    const Bounds ink = InkOf(kRed);
    // The rect ends at x = 10 + 180 = 190 and y = 10 + 140 = 150, where the anchor puts the text.
    EXPECT_NEAR(ink.min.x, 190 - size.x, 4);
    EXPECT_NEAR(ink.max.x, 190, 4);
    EXPECT_NEAR(ink.min.y, 150 - size.y, 4);

    style.outline = 3;
    Draw();
    EXPECT_TRUE(Near(InkOf(kGreen).Size(), ink.Size() + Vec3(6, 6, 0), 2));
    EXPECT_TRUE(Near(InkOf(kGreen).Center(), ink.Center(), 1.5f));
}

TEST_F(PictureTest, TextSurvivesFillingItsGlyphPages) {
    display.OnOverlay.Subscribe(camera, [&] {
        Overlay::DrawText({10, 10, 0, 0}, "H", {.size = 60, .color = kRed});
        // Eight sizes of 26 letters make 208 large glyphs. The first H is already drawn when they
        // crowd the pages and must still come out whole, like the one after them.
        for (int size = 100; size < 160; size += 8)
            Overlay::DrawText({0, 500, 0, 0}, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", {.size = static_cast<float>(size)});
        Overlay::DrawText({110, 10, 0, 0}, "H", {.size = 60, .color = kGreen});
    });
    Draw();
    EXPECT_GT(InkOf(kRed).Size().y, 35);
    EXPECT_TRUE(Near(InkOf(kGreen).Size(), InkOf(kRed).Size()));
}

TEST_F(PictureTest, TextWrapsBetweenWordsAndWithinOverlongOnes) {
    const TextStyle wrapping{.wrap = true};
    const Vec2 word = Overlay::MeasureText("word");
    // Room for 1.6 words breaks the line at the space, and the newline adds a third line. The
    // width of one word shows that the space at the break is not counted.
    EXPECT_EQ(Overlay::MeasureText("word word\nword", wrapping, word.x * 1.6f), word * Vec2(1, 3));
    EXPECT_EQ(Overlay::MeasureText("wordword", wrapping, word.x), word * Vec2(1, 2));
    EXPECT_EQ(Overlay::MeasureText("word word", {}, word.x).y, word.y);
    // The cut-off three-byte sequence becomes one replacement character, not two, and the stray
    // byte another.
    EXPECT_EQ(Overlay::MeasureText("\xE2\x82 \xFF"), Overlay::MeasureText("\uFFFD \uFFFD"));
}

TEST_F(PictureTest, LinesTextAndParticlesStandInTheWorld) {
    auto& line = SceneObject::Create("Line").AddComponent<LineRenderer>();
    line.positions = {{-6, -4, 0}, {6, -4, 0}};
    line.startColor = line.endColor = kGreen;
    // Stands 0.1 nearer to the camera than the line and must hide its middle.
    Put(PrimitiveType::Quad, {0, -4, -0.1f}, Vec3(2), Unlit(kBlack));

    auto& label = SceneObject::Create("Label").AddComponent<TextMesh>();
    label.text = "HH";
    label.fontSize = 40;
    label.bold = true;
    label.color = kRed;
    label.anchor = TextAnchor::LowerRight;

    auto& smoke = SceneObject::Create("Smoke").AddComponent<ParticleSystem>();
    smoke.colors = {kBlue};
    smoke.Particles().push_back({.position = {4, 2, 0}, .size = 3});
    Draw();
    EXPECT_TRUE(Shows({3, -4.3f, 0}, kGreen));
    EXPECT_TRUE(Shows({3, -4.8f, 0}, kBlack));
    EXPECT_TRUE(Shows({0, -4, 0}, kBlack));
    EXPECT_TRUE(Shows({4, 2, 0}, kBlue));
    const Bounds ink = InkOf(kRed);
    // The label's lower right corner is at the world's origin, so its ink lies to the left of and
    // above the middle of the picture.
    EXPECT_NEAR(ink.max.x, 95, 5);
    EXPECT_LT(ink.max.y, 80);
    EXPECT_NEAR(ink.Size().y, 0.73f * 4 * 13.9f, 4) << "capitals are 0.73 em tall, and a metre is 13.9 pixels";

    camera.cullingMask = {};
    Draw();
    EXPECT_TRUE(InkOf(kGreen).IsEmpty());
}

TEST_F(PictureTest, ParticlesAreBornMoveAndDieOnTime) {
    const Ref<SceneObject> object = SceneObject::Create("Sparks");
    auto& sparks = object->AddComponent<ParticleSystem>();
    object->SetPose({5, 0, 0}, Euler({0, 90, 0}));
    sparks.looping = false;
    sparks.destroyWhenDone = true;
    sparks.burst = 7;
    sparks.rate = 20;
    sparks.angle = 0;
    sparks.speed = {4, 4};
    sparks.gravity = 1;
    StepSeconds(0.5f);
    // The burst gives 7 and the rate 20 * 0.5 = 10 more.
    EXPECT_NEAR(sparks.Particles().size(), 17, 1);
    // Turned by 90 about Y, the sparks fly along x: the oldest is at 5 + 4 * 0.5 = 7 and has
    // fallen 9.81 * 0.5² / 2.
    EXPECT_TRUE(Near(sparks.Particles().at(0).position, {7, -9.81f / 8, 0}, 0.12f));

    StepSeconds(1);
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_NEAR(sparks.Particles().size(), 10, 1);
    StepSeconds(0.6f);
    // The component goes with its object, so sparks must not be used from here on; the Ref can
    // still be asked.
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace orvane::test
