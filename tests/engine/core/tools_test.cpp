/*
 * Works the engine's tools as a user would: keys, clicks and wheel turns are posted as input
 * events, and stepped frames let the components react to them. The tests then read the result from
 * the component, the scene, the written file or the requests that reached the loopback server.
 * Tools that look at the map need a finished run first, while the others stand on a few objects
 * built by hand. The logger has a fixture of its own, since it writes in the background and has to
 * be waited for.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/core/camera/orbiter.h"
#include "engine/core/diagnostics/mesh_former.h"
#include "engine/core/diagnostics/orvane_logger.h"
#include "engine/core/diagnostics/scene_view_display_text.h"
#include "engine/core/inspection/interrogator.h"
#include "engine/core/inspection/show_position.h"
#include "platform/input/input.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/storage/files.h"
#include "platform/ui/graphics.h"
#include "platform/world/scenes.h"
#include "tests/support/generation_test.h"

namespace orvane::engine {
namespace {

using test::LoopbackServer;
using test::Near;
using testing::HasSubstr;

class ToolsTest : public test::GenerationTest {
protected:
    // The key stays down for the given number of frames. Its release is posted after the last of
    // them, so the components see it in the next frame that is stepped.
    void Press(const std::string& key, int frames = 1) {
        Input().Post(KeyEvent{key, true});
        StepFrames(frames);
        Input().Post(KeyEvent{key, false});
    }

    void Click(Vec3 point) {
        // The click is given as a point in the world and turned into a pixel, so a main camera has
        // to exist and have the point in view.
        const Vec2 pixel(Camera::Main()->WorldToScreenPoint(point));
        // Pressing and releasing get a frame each; posted together they would fall into one frame.
        for (const bool down : {true, false}) {
            Input().Post(PointerEvent{.position = pixel, .down = down});
            StepFrames();
        }
    }
};

TEST_F(ToolsTest, TheOrbiterFollowsKeysAndWheel) {
    auto& drone = SceneObject::Create("eye").AddComponent<CameraDrone>();
    // The drone needs some time to glide to its place, so the position is compared only after 18
    // seconds and with a tolerance of 1.
    StepSeconds(18);
    EXPECT_TRUE(Near(drone.Object().Position(), {0, 420, 450}, 1));
    EXPECT_TRUE(Near(drone.Object().Forward(), Normalized(-drone.Object().Position())));

    // A press changes the direction by one. The first Left gives 0 and the second -1, and it takes
    // two presses of Right to come back to 1, so a turn is stopped before it is reversed.
    for (const auto& [key, direction] : {std::pair("Left", 0), {"Left", -1}, {"Right", 0}, {"Right", 1}}) {
        Press(key);
        EXPECT_EQ(drone.horizontalDirection, direction);
    }
    // A held key counts once for each frame, here three times.
    Press("Up", 3);
    EXPECT_EQ(drone.altitudeDirection, 3);
    Input().Post(WheelEvent{1});
    StepFrames();
    // Turning the wheel also ends the climb that the Up key began.
    EXPECT_EQ(drone.altitudeDirection, 0);
    EXPECT_EQ(drone.distanceFromTarget, 454);

    drone.distanceFromTarget = 2;
    Input().Post(WheelEvent{1});
    StepFrames();
    EXPECT_EQ(drone.distanceFromTarget, 8);
}

TEST_F(ToolsTest, InspectorsNameWhatIsInView) {
    // The eye hangs at a height of 100 and looks straight down, so the objects and the ground
    // below it can be clicked.
    SceneObject& eye = BuildObject(R"({"position": [0, 100, 0], "rotation": [90, 0, 0],
        "components": {"Camera": {}, "OrvaneInterrogator": {}, "ShowOrvanePosition": {}}})");
    const SceneObject& billboard = BuildObject(R"({"components": {"OrvaneRenderedObjectsInspector": {}},
        "children": [{"components": {"UiText": {"text": "placeholder"}}}]})");
    BuildObject(R"({"position": [20, 1, 0], "components": {"OrvaneRenderedObject": {"rawData": "first"}}})");
    // The collider sits on a child, while the data is on the parent, so the click has to find its
    // way up. The unit box around 9.5 has its top at 10, the height of the point clicked below.
    BuildObject(R"({"position": [0, 9.5, 20], "components": {"OrvaneRenderedObject": {"rawData": "second"}},
        "children": [{"components": {"BoxCollider": {}}}]})");
    // A reference, so each later comparison reads the text as it stands at that moment.
    const std::string& shown = billboard.GetComponentInChildren<UiText>()->text;
    tile.Polygon("landuse", {test::Box(1000, 1000, 3000, 3000)}, {{"class", "park"}});
    ASSERT_EQ(Generate(), RunState::Whole);
    StepSeconds(0.1f);
    // Nothing has been clicked yet, so the text comes from an object that the inspector chose by
    // itself.
    EXPECT_EQ(shown, "first");

    Click({0, 10, 20});
    EXPECT_EQ(shown, "second");
    EXPECT_TRUE(Near(billboard.Position(), {-30, 50, 20}, 0.1f));
    EXPECT_TRUE(Near(billboard.RequireComponent<LineRenderer>().positions.at(1), {0, 10, 20}, 0.1f));
    Click({5, 0, 5});
    EXPECT_EQ(shown, "You are looking at park landuse.");

    // The eye now looks up into the sky from 300 metres further east. The tile is the next one in
    // the row, so it follows from where the eye is and not from what it looks at; the height of
    // 100 is left out of the scene position.
    eye.SetPose({300, 100, 0}, Euler({-90, 0, 0}));
    StepSeconds(0.1f);
    EXPECT_EQ(eye.RequireComponent<OrvaneInterrogator>().lookingAtTerrian, shown);
    const auto& position = eye.RequireComponent<ShowOrvanePosition>();
    EXPECT_EQ(std::pair(position.tileX, position.tileY), std::pair(kColumn + 1, +kRow));
    EXPECT_TRUE(Near(position.ScenePosFromLatLng, {300, 0, 0}, 0.01f));
}

/// Sets a variable of the environment for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::filesystem::path& value) : name_(name) {
        // The old value is copied before it is replaced, since setenv may overwrite the memory
        // that getenv points to.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    // A variable that did not exist before is removed again, which is not the same as leaving it
    // empty.
    ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(ToolsTest, TheScreenShooterStaysOnTheDesktopWhateverThePlaceIsCalled) {
    const std::filesystem::path desktop = folder.Path() / "Bureau";
    folder.Write("user-dirs.dirs", fmt::format("XDG_DESKTOP_DIR=\"{}\"\n", desktop.string()));
    const ScopedVariable config("XDG_CONFIG_HOME", folder.Path());
    // Slashes and the backslash must become underscores, giving "_.._.._a_b"; left as they are,
    // they would lead the file out of the desktop folder.
    Orvane::Instance().Name = "/../../a\\b";
    BuildObject(R"({"components": {"Camera": {"clear": "SolidColor", "backgroundColor": "#00FF00"},
        "ScreenShooter": {"resWidth": 32, "resHeight": 16, "imageFormat": "png"}}})");
    Press("K");

    // The test never creates this folder, so the shooter has to do it before it saves.
    const std::filesystem::path file = std::filesystem::directory_iterator(desktop)->path();
    EXPECT_THAT(file.filename().string(),
                testing::MatchesRegex(R"(orvaneshot__\.\._\.\._a_b_\(32x16\)_[-_0-9]{19}\.png)"));
    EXPECT_EQ(DecodeImage(ReadFile(file).value()), Image(32, 16, {0, 255, 0, 255}));
}

TEST_F(ToolsTest, SceneViewTextBreaksBetweenWordsElseBetweenLetters) {
    auto& display = SceneViewDisplayText::CreateSceneViewDisplayText();
    auto& mesh = display.Object().RequireComponent<TextMesh>();
    mesh.text = "00000 00";
    // The measured text has seven digits and a space, and this limit just admits that width. Seven
    // digits therefore fit in a row, and ten without a space are cut into 7 and 3.
    display.rowLimit = mesh.WorldSize().x / 2 + 0.1f;
    Orvane::Instance().sceneViewDisplayText = display;
    Orvane::Instance().printToSceneView = true;

    PrintMessage("000 00 0000 ");
    EXPECT_EQ(mesh.text, "000 00 \n0000");
    PrintMessage("0000000000");
    EXPECT_EQ(mesh.text, "0000000\n000");
    // No letter fits in a row of width 0, yet each row takes one, so the text still comes to an
    // end. The accented letter has two bytes in UTF-8 and must not be cut between them.
    display.rowLimit = 0;
    PrintMessage("éé");
    EXPECT_EQ(mesh.text, "é\né");
}

TEST_F(ToolsTest, TheMeshFormerRaisesAPeakOnItsOwnCopy) {
    SceneObject& ground = CreatePrimitive(PrimitiveType::Plane);
    ground.SetPosition({100, 0, 0});
    ground.AddComponent<MeshCollider>();
    // A copy of the mesh by value, to compare with after the forming. The primitive's mesh is
    // shared, so the former has to work on one that belongs to this object.
    const Mesh flat = *PrimitiveMesh(PrimitiveType::Plane);
    const Ray ray{{101.3f, 10, 2.1f}, kDown};

    // The point lies inside a triangle, which the new vertex splits into three: one vertex and two
    // triangles more. The new vertex goes to the end, so its index equals the old count.
    EXPECT_EQ(MeshFormer::AddVertexAtHitPoint(Raycast(ray).value(), kUp), flat.VertexCount());
    // The same ray now hits at a height of 1, which shows that the collider was updated along with
    // the visible mesh.
    EXPECT_NEAR(Raycast(ray).value().point.y, 1, 1e-3f);
    EXPECT_EQ(ground.RequireComponent<MeshRenderer>().GetMesh()->TriangleCount(), flat.TriangleCount() + 2);
    EXPECT_EQ(PrimitiveMesh(PrimitiveType::Plane)->VertexCount(), flat.VertexCount());
    // A box collider has no mesh that could be raised, and -1 says so.
    EXPECT_EQ(MeshFormer::AddVertexAtHitPoint({.collider = &ground.AddComponent<BoxCollider>()}, kUp), -1);
}

class LoggerTest : public ToolsTest {
protected:
    LoggerTest() {
        logger.logMethod = LogMethod::ALL;
        // Leaves an old log in place, so that a logger that appends to it instead of starting
        // afresh would be caught.
        WriteFile(file, std::string(500, 'x'));
    }

    void Drain() {
        // Has to be a named object: a temporary would end with its own statement, before the
        // waiting starts.
        const LoadingScope byTheWallClock;
        ASSERT_TRUE(StepUntil([this] { return !logger.IsBusy(); }));
    }

    OrvaneLogger& logger = OrvaneLogger::Instance();
    std::filesystem::path file = DataFolder() / "logs/orvane.log";
};

TEST_F(LoggerTest, WithoutAnAddressLinesGoOnlyToAFreshFile) {
    OrvaneLogger::Log("one", false);
    Orvane::Instance().PrintMessage("two", ConsoleMessageType::Info, {.includeOnlineLogger = true});
    logger.QuitLogging();
    Drain();
    // Lines are numbered from 0. The first was logged with false and has no time after its number;
    // the printed message and the closing line have one.
    EXPECT_THAT(ReadFile(file).value(),
                testing::MatchesRegex("_{62}\n[-: 0-9]+: Logger Started ...\n0,\"one\"\n"
                                      "1,[-: 0-9]+,\"two\"\n2,[-: 0-9]+,\"Closing Log file.\"\n"));
}

TEST_F(LoggerTest, LoggingResumesAfterABatchHasGivenUp) {
    logger.baseAddress = server.Address();
    // With no time allowed the first batch is given up, but its line has already used the number
    // 0. The later lines therefore carry 1 and 2.
    logger.secsTimeout = 0;
    OrvaneLogger::Log("lost", false);
    Drain();
    logger.secsTimeout = 30;
    OrvaneLogger::Log("a&b", false);
    OrvaneLogger::Log("c", false);
    Drain();

    const std::vector<LoopbackServer::Request> requests = server.Requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_THAT(requests[1].target, HasSubstr("Logger%20Started"));
    // Both lines wait while the header is sent and then travel in one request. The ampersand has
    // to become %26, or it would end the text parameter and cut off the rest; %0a is the line
    // break between the two.
    EXPECT_EQ(requests[2].target, "/logger/WriteLog.php?filename=orvane.log&text=1%2c%22a%26b%22%0a2%2c%22c%22");
}

}  // namespace
}  // namespace orvane::engine
