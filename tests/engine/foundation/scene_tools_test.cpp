#include <gmock/gmock.h>

#include "engine/foundation/effects/color_pulser.h"
#include "engine/foundation/tools/collections.h"
#include "engine/foundation/tools/hierarchy.h"
#include "engine/foundation/tools/lookup.h"
#include "engine/foundation/tools/materials.h"
#include "engine/foundation/tools/probes.h"
#include "engine/foundation/tools/routines.h"
#include "engine/foundation/tools/screen.h"
#include "engine/foundation/tools/textures.h"
#include "engine/foundation/tools/visibility.h"
#include "platform/assets/texture.h"
#include "platform/audio/audio.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world/scenes.h"
#include "tests/support/world_test.h"

namespace orvane::engine::MiscTools {
namespace {

using test::Near;
using testing::ElementsAre;

class SceneToolsTest : public test::WorldTest, public Tracked {
protected:
    static SceneObject& Crate(Vec3 position, std::string_view layer = "Default") {
        SceneObject& crate = CreatePrimitive(PrimitiveType::Cube);
        crate.SetPosition(position);
        crate.SetLayer(LayerFromName(layer));
        crate.AddComponent<BoxCollider>();
        return crate;
    }

    static Color ColorOf(const SceneObject& object) { return GetSceneObjectMaterial(object)->color; }
};

TEST_F(SceneToolsTest, LookupsDifferInWhereTheyLook) {
    SceneObject& root = BuildObject(R"({"name": "root", "tag": "Player", "children": [
        {"name": "left", "components": {"MeshRenderer": {"mesh": "Cube"}, "BoxCollider": {}},
         "children": [{"name": "leaf"}, {"name": "hidden", "active": false, "tag": "Player"}]},
        {"name": "right", "tag": "Player"}]})");
    SceneObject& left = *root.FindChild("left");
    SceneObject& right = *root.FindChild("right");
    SceneObject& leaf = *left.FindChild("leaf");

    EXPECT_EQ(&getRenderer(leaf)->Object(), &left);
    EXPECT_EQ(getRenderer(right), nullptr);
    EXPECT_EQ(&getCollider(right)->Object(), &left);
    EXPECT_EQ(getTransform(right, "leaf"), &leaf);
    EXPECT_EQ(getChildSceneObject(root, "hidden"), nullptr);
    EXPECT_EQ(getChildSceneObject(root, "hidden", Inactive::Include), FindDescendantWithTag(root, "Player"));
    EXPECT_EQ(getAncestorSceneObject(leaf, "root"), &root);

    const std::vector<Component*> parts = left.GetComponents<Component>();
    EXPECT_THAT(UpcastList<Collider>(parts), ElementsAre(GetComponentInAncestor<Collider>(right)));
    EXPECT_THROW(SafeCast<Collider>(parts.front()), std::bad_cast);

    EXPECT_EQ(getMesh(leaf), nullptr);
    EXPECT_EQ(getMesh(leaf, {.fallbackToParent = true}), PrimitiveMesh(PrimitiveType::Cube));
    const auto made = getMesh(right, {.createIfNotFound = true, .fallbackToParent = true});
    EXPECT_EQ(made, root.RequireComponent<MeshRenderer>().GetMesh());

    EXPECT_EQ(ActivateSceneObject(root, true), 0);
    EXPECT_EQ(ActivateSceneObject(root, false), 4);
    MoveChildren(root, SceneObject::Create("other"));
    EXPECT_THAT(left.Parent()->Children(), ElementsAre(&right, &left));
}

TEST_F(SceneToolsTest, BrushesPaintWholePixelsInsideTheTexture) {
    SceneObject& board = Crate(Vec3(0));
    EXPECT_THROW(PaintSceneObject(board, kBlack), std::invalid_argument);
    const auto texture = std::make_shared<Texture>(8, 8);
    board.RequireComponent<MeshRenderer>().OwnMaterial().mainTexture = texture;

    const struct {
        const char* name;
        Vec2 position, brush;
        int pixels;
    } cases[] = {
        {"least brush", {4.9f, 4}, {0, 1.9f}, 1},   {"inside", {4, 4}, {4, 2}, 8},
        {"over the corner", {7, 7}, {6, 6}, 9},     {"far outside", {1e20f, 4}, {4, 4}, 0},
        {"nowhere", {std::nanf(""), 4}, {4, 4}, 0}, {"endless", {4, 4}, Vec2(kInfinity), 49},
    };
    for (const auto& c : cases) {
        FillTexture2D(*texture, kWhite);
        DrawOnSceneObject(board, c.position, c.brush, kBlack);
        EXPECT_EQ(std::ranges::count(texture->GetImage().Pixels(), Color32{}), c.pixels) << c.name;
    }

    FillTexture2D(*texture, kWhite);
    EXPECT_FALSE(TryGetPixelNotOfColor(kWhite, *texture));
    RunToEnd(DrawOnSceneObject_Async(board, {5, 1}, {0, 0}, kBlack));
    EXPECT_EQ(TryGetPixelNotOfColor(kWhite, *texture), kBlack);
    const auto half = RescaleTexture2D(*texture, 4, 4);
    EXPECT_EQ(half->GetPixel(2, 0), kBlack);
    EXPECT_EQ(half->GetPixel(3, 0), kWhite);
}

TEST_F(SceneToolsTest, TexturesAreTiledOverTheFrame) {
    const auto red = std::make_shared<Texture>(2, 2, Color{1, 0, 0, 1});
    auto& display = Service<Display>();
    display.Resize(120, 60);
    display.OnOverlay.Subscribe(*this, [&] {
        TileTexture(red, {0, 0, 40, 20}, {0, 0, 80, 20}, ScaleMode::ScaleToFit);
        for (const float step : {0.0f, -5.0f, 1e-30f})
            TileTexture(red, {0, 0, step, 5}, {0, 0, 9, 9}, ScaleMode::StretchToFill);
        for (const Rect flat : {Rect{0, 0, -9, -9}, Rect{0, 0, 0, 9}})
            TileTexture(red, {0, 0, 1e-30f, 1e-30f}, flat, ScaleMode::StretchToFill);
    });
    const Image frame = display.Capture();
    EXPECT_EQ(Logged("Inside TileTexture="), 2);
    EXPECT_EQ(Logged("tiles are too many"), 1);
    EXPECT_EQ(frame.At(60, 10), (Color32{255, 0, 0, 255}));
    EXPECT_NE(frame.At(45, 10), frame.At(60, 10));
    EXPECT_EQ(GetGUIRect({0, 0, 4, 1}, 0.5f, {0.25f, 0}), (Rect{60, 22.5f, 60, 15}));
}

TEST_F(SceneToolsTest, SafeScaleLeavesOutTheObjectsOwnLayer) {
    // The complement of this layer's number would leave out layers 0 and 3 instead.
    SceneObject& crate = Crate(Vec3(0), "Car");
    Crate({1, 0, 0}, "Car");
    Crate({-1, 0, 0}, "Car");
    Crate({0, -1, 0});
    EXPECT_TRUE(SafeScale(crate, Vec3(1)));
    EXPECT_TRUE(Near(crate.Position(), {0, 0.6f, 0}));

    Crate({0, 2, 0});
    EXPECT_FALSE(SafeScale(crate, Vec3(2)));
    EXPECT_TRUE(Near(crate.LocalScale(), Vec3(1)));
}

TEST_F(SceneToolsTest, ProbesFindWhatIsThere) {
    const SceneObject& car = Crate({5, 0, 5}, "Car");
    const int carLayer = car.Layer();
    EXPECT_TRUE(TryGetLayerFromAerialViewRectangle({0, 0, 10, 10}, kAllLayers, 2));
    for (const int checks : {3, 0, -2})
        EXPECT_FALSE(TryGetLayerFromAerialViewRectangle({0, 0, 10, 10}, kAllLayers, checks));
    EXPECT_FALSE(TryGetLayerFromAerialViewRectangle({5, 5, 0, -1}, kAllLayers, 2));

    EXPECT_EQ(GetLayerFromAerialViewRay({6, 0, 5}, 20).layerName, "");
    EXPECT_EQ(GetLayerFromAerialView({6, 0, 5}, 20, 1).layerName, "Car");
    EXPECT_TRUE(IsOnlyLayerFromAerialView({5, 0, 5}, carLayer, 20, 1));
    EXPECT_FALSE(IsOnlyLayerFromAerialView({5, 0, 5}, 0, 20, 1));
    EXPECT_TRUE(IsLayerInSphereCast({{5, 9, 5}, kDown}, std::array{0, carLayer}, 1));
    EXPECT_THAT(OverlapBox({3, 0, 5}, Vec3(4), kAllLayers), ElementsAre(car.GetComponent<Collider>()));
    EXPECT_FALSE(isBoundsIntersectingAnyColliders({3, 0, 5}, Vec3(2), kAllLayers));
}

TEST_F(SceneToolsTest, VisibilityGoesByViewAndLayer) {
    auto& camera = SceneObject::Create("eye").AddComponent<Camera>();
    camera.cullingMask = ConstructLayerMask({}, false);
    SceneObject& ahead = Crate({0, 0, 10});
    EXPECT_FALSE(IsVisibleFrom(Crate({0, 0, -10}), camera));
    EXPECT_TRUE(IsVisibleFrom(Crate({1, 0, 10}, "Car"), camera));
    EXPECT_THAT(GetRenderedSceneObjects(), ElementsAre(&ahead));
    EXPECT_TRUE(IsVisibleFrom(Vec3(0, 0, 10), camera));
    EXPECT_FALSE(IsVisibleFrom(Vec3(0, 0, camera.farClipPlane + 1), camera));
}

TEST_F(SceneToolsTest, ObjectsSlideShrinkAndGrowBack) {
    const Ref<SceneObject> crate = Crate(Vec3(0));
    StartRoutine(*this, SlideSceneObject(crate, {10, 0, 0}, 2));
    StartRoutine(*this, ShrinkRayTemporary(crate, Vec3(0.5f), 1, 2));
    StepSeconds(1);
    EXPECT_TRUE(Near(crate->Position(), {5, 0, 0}, 0.2f));
    EXPECT_TRUE(Near(crate->LocalScale(), Vec3(0.5f)));
    StepSeconds(1.5f);
    EXPECT_EQ(Logged("safe scale complete with startScale = (1.0, 1.0, 1.0)"), 1);

    StartRoutine(*this, SlideSceneObject(crate, Vec3(0), 100));
    RunToEnd(ShrinkRay(crate, true, SceneObject::Create("ash")));
    StepFrames(2);
    EXPECT_FALSE(crate);
    EXPECT_TRUE(Near(RootObjects().back()->Position(), {10, 0, 0}, 0.01f));
    EXPECT_FALSE(App().HasFailed());
    EXPECT_THROW(RunToEnd(PlayAnimation(RootObjects().back(), "wave")), std::invalid_argument);
}

TEST_F(SceneToolsTest, PausingRestsOnlyWhatWasPlaying) {
    SceneObject& radio = BuildObject(R"({"components": {"AudioSource": [
        {"clip": "camera_click", "loop": true, "playOnAwake": true}, {"clip": "camera_click", "loop": true}]}})");
    const std::vector<AudioSource*> sources = radio.GetComponents<AudioSource>();
    RunToEnd(Pause(false));
    RunToEnd(Pause(true));
    RunToEnd(Pause(true));
    EXPECT_EQ(Time().timeScale, 0);
    EXPECT_FALSE(sources[0]->IsPlaying());
    RunToEnd(Pause(false));
    EXPECT_TRUE(sources[0]->IsPlaying());
    EXPECT_FALSE(sources[1]->IsPlaying());
}

TEST_F(SceneToolsTest, EffectsChangeTheirOwnObjectOnly) {
    const SceneObject& bystander = Crate(Vec3(0));
    const SceneObject& fading = BuildObject(R"({"components": {"MeshRenderer": {"mesh": "Cube"}, "LerpMaterial": {
        "nonInfluencedMaterial": {"color": "#000000"}, "influencedMaterial": {"color": "#FFFFFF"}}}})");
    const SceneObject& pulsing = BuildObject(R"({"components": {"MeshRenderer": {"mesh": "Cube"}, "Light": {},
        "ColorPulser": {"pulseMainColor": true, "mainColorEnd": "#000000", "GPSConnectionLights": ["@"]}}})");
    auto& pulser = pulsing.RequireComponent<ColorPulser>();
    pulser.AnimateGPSConnected(4);
    pulser.StartRoutine(pulser.PulseGPSLights_Asyc(2, 4, 1.6f));

    StepSeconds(1);
    EXPECT_NEAR(ColorOf(fading).r, 0.2f, 0.01f);
    EXPECT_NEAR(ColorOf(pulsing).r, 0, 0.01f);
    EXPECT_EQ(pulsing.RequireComponent<Light>().range, 4);
    EXPECT_EQ(ColorOf(bystander), kWhite);
    StepSeconds(4.5f);
    EXPECT_NEAR(ColorOf(fading).r, 0.1f, 0.01f);
    EXPECT_NEAR(ColorOf(pulsing).r, 0.5f, 0.01f);
}

}  // namespace
}  // namespace orvane::engine::MiscTools
