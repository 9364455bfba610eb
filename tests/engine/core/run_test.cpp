/*
 * Drives generation runs of the shared Orvane instance against a loopback server and checks how
 * they end: the state, the worst failure, the log lines, the loading flag and the camera's culling
 * mask. A test first shapes the theme, the data source or the server's answer, because a run reads
 * them once it starts. Generate and FinishRun carry a run to its end, while AddEngine with
 * StepFrames or StepUntil stops in the middle, where the half-finished state can be seen. The last
 * two tests leave maps aside and look at how single routines are stepped, and at how an attached
 * editor takes that work over.
 */
#include <gmock/gmock.h>

#include "engine/core/camera/orbiter.h"
#include "engine/core/orvane_behaviour.h"
#include "engine/foundation/geometry/polygon.h"
#include "engine/foundation/notification_manager.h"
#include "engine/mapdata/download/www_requestor.h"
#include "engine/scene/geo_renderer.h"
#include "engine/scene/tiles/rendered_tile.h"
#include "engine/transport/graph/orvane_transport_network.h"
#include "platform/data/fields.h"
#include "platform/render/camera.h"
#include "platform/world/scenes.h"
#include "tests/support/generation_test.h"

namespace orvane::engine {
namespace {

using test::LoopbackServer;

constexpr const char* kComplete = "Orvane render complete.";
constexpr const char* kDataMissing = "Orvane encountered errors in aquiring the requested mapping data.";

// Sits on the camera's object and counts how often a run initialises it and how often a run
// announces its completion. The two differ for a run that fails early: it can raise the first
// number without the second.
struct Witness final : OrvaneBehaviour {
    void Init(Orvane& engine) override {
        OrvaneBehaviour::Init(engine);
        // Init comes again with each run on the same component, so the subscription is tied to the
        // first one. Subscribing each time would add another handler, and a single completion
        // would then be counted more than once.
        if (++runs == 1) engine.onMapRenderCompleteE.Subscribe(*this, [this] { ++completions; });
    }

    int runs = 0;
    int completions = 0;
};

class RunTest : public test::GenerationTest {
protected:
    RunTest() {
        tile.Polygon("buildings", {test::Box(100, 100, 400, 300)}, {{"height", 12}});
        // A mask of its own, so that a camera given back by the run can be told from one that was
        // left on the run's temporary mask.
        camera.cullingMask = kOwnMask;
    }

    // The reply is captured by value because the server asks for it later, when this call has long
    // returned. Every request gets the same answer.
    void AnswerWith(LoopbackServer::Reply reply) {
        intercept = [reply](const LoopbackServer::Request&) { return reply; };
    }

    // Checks that a failed run still cleans up: the application is marked as failed, no success
    // line is printed and the camera has its own mask again. The number of missing-data lines is 0
    // when the run stops before it downloads, and 1 when the data itself was bad.
    void ExpectFailure(RunFailure reason, int missingDataLines) const {
        EXPECT_EQ(engine.State(), RunState::Failed);
        EXPECT_EQ(engine.WorstFailure(), reason);
        EXPECT_TRUE(App().HasFailed());
        EXPECT_EQ(Logged(kComplete), 0);
        EXPECT_EQ(Logged(kDataMissing), missingDataLines);
        EXPECT_EQ(camera.cullingMask, kOwnMask);
    }

    static constexpr LayerMask kOwnMask{0xFF0F};
    // The order of these members matters, since they are initialised from top to bottom: the
    // witness is added to the camera's object, so the camera has to exist first. The constructor's
    // body runs after them and can already set the mask.
    Orvane& engine = Orvane::Instance();
    Camera& camera = SceneObject::Create("Main Camera").AddComponent<Camera>();
    Witness& witness = camera.Object().AddComponent<Witness>();
};

TEST_F(RunTest, AWholeRunAnnouncesItsPassesAndGivesTheCameraBack) {
    AddEngine().includeCameraDrone = true;
    StepFrames();
    // One frame is enough to bring the run under way. While it lasts the camera shows nothing but
    // the UI layer, and the requested drone is held back until the end.
    EXPECT_EQ(camera.cullingMask, LayerMask::Named({"UI"}));
    EXPECT_FALSE(camera.Object().GetComponent<CameraDrone>());
    EXPECT_TRUE(App().IsLoading());

    ASSERT_EQ(FinishRun(), RunState::Whole);
    EXPECT_EQ(engine.WorstFailure(), std::nullopt);
    EXPECT_EQ(camera.cullingMask, kOwnMask);
    EXPECT_TRUE(camera.Object().GetComponent<CameraDrone>());
    EXPECT_FALSE(App().IsLoading() || App().HasFailed());
    EXPECT_EQ(witness.completions, 1);
    EXPECT_EQ(Logged("Renderer : GeoRenderer_LowDefPoly"), 1);

    // Each search starts at the line found before, so the messages have to appear in this order,
    // though others may stand between them.
    const std::vector<std::string> lines = LogLines(LogLevel::Info);
    auto line = lines.begin();
    for (const char* expected :
         {"New Project...", "Orvane: Generating Environment...",
          "Orvane: Downloading and parsing map server vector tiles...", "Orvane: Rendering transport systems...",
          "Orvane: Combining static prefab decoration...", "Orvane: Done.", kComplete}) {
        line = std::find(line, lines.end(), expected);
        ASSERT_NE(line, lines.end()) << expected;
    }
}

TEST_F(RunTest, AThemeWithoutAStyleFailsBeforeAnyDownload) {
    theme->LandUseToRender.emplace_back().SubtypeName = "farm";
    // This entry has no style either, but it is not included, so it must not add a second
    // complaint to the one about the farm.
    theme->WaterToRender.emplace_back().Include = false;
    Generate();
    ExpectFailure(RunFailure::BadInput, 0);
    EXPECT_EQ(Logged("Your current theme is missing a style for"), 1);
    EXPECT_EQ(Logged("for landuse terrain under the farm subtype."), 1);
    EXPECT_EQ(witness.completions, 0);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(RunTest, AnUnreadableTileIsMissingData) {
    AnswerWith({.body = "<html>Please sign in</html>"});
    Generate();
    ExpectFailure(RunFailure::BadInput, 1);
}

TEST_F(RunTest, ATimedOutTileIsMissingData) {
    AnswerWith({.fault = LoopbackServer::Fault::Stall});
    // The server stalls, so the run can go on only when the request gives up; a short limit keeps
    // the test quick.
    WWWRequestor::Shared().timeoutSeconds = 0.05;
    Generate();
    ExpectFailure(RunFailure::BadInput, 1);
}

TEST_F(RunTest, AnExceptionEndsTheRunAsFailedAndOutweighsBadInput) {
    AnswerWith({.body = "<html>Please sign in</html>"});
    // The unreadable tile has already made the run BadInput when this handler throws. The
    // completion event is thus raised even for a run with bad data, and the exception replaces the
    // milder reason, while the missing-data line stays at one.
    engine.onMapRenderCompleteE.Subscribe(witness, [] { throw std::runtime_error("out of luck"); });
    Generate();
    ExpectFailure(RunFailure::EscapedException, 1);
    EXPECT_EQ(Logged("out of luck"), 1);
}

TEST_F(RunTest, ARunCutShortLeavesNothingBehind) {
    // A request with earlier at 0 stalls and holds the first run in its download. Later ones
    // return nullopt, which leaves them to the server's usual answer, so that the second run can
    // end whole.
    intercept = [](const LoopbackServer::Request& request) -> std::optional<LoopbackServer::Reply> {
        if (request.earlier > 0) return std::nullopt;
        return LoopbackServer::Reply{.fault = LoopbackServer::Fault::Stall};
    };
    // The camera has to outlive the change of scene, because its mask is checked afterwards.
    KeepAcrossScenes(camera.Object());
    AddEngine();
    ASSERT_TRUE(StepUntil([this] { return !server.Requests().empty(); }));

    LoadSceneNow("Viewer");
    // The engine's object is still found after the new scene has loaded, so the run is cut off by
    // destroying it. The mask, the count of open calls and the loading flag must then go back
    // without the run reaching its end.
    DestroyImmediate(*FindObject("Orvane"));
    StepFrames();
    EXPECT_EQ(camera.cullingMask, kOwnMask);
    EXPECT_EQ(WWWRequestor::Shared().openWWWCallCount, 0);
    EXPECT_FALSE(App().IsLoading());

    EXPECT_EQ(Generate(), RunState::Whole);
    EXPECT_EQ(camera.cullingMask, kOwnMask);
}

TEST_F(RunTest, ARunStartedDuringAnotherTakesItsPlace) {
    // Enough of them to take several frames, so that the tile is half built.
    for (int west = 0; west < 4000; west += 100) tile.Polygon("buildings", {test::Box(west, 900, west + 80, 1000)});
    AddEngine();
    // An object called "sides" shows that building has begun; the state checked next shows that it
    // has not finished.
    ASSERT_TRUE(StepUntil([] { return FindObject("sides") != nullptr; }));
    ASSERT_EQ(engine.State(), RunState::Generating);
    EXPECT_EQ(Generate(), RunState::Whole);
    // Some more frames give the replaced run the chance to announce itself as well. The single
    // completion line shows that it does not.
    StepFrames(5);
    EXPECT_EQ(Logged(kComplete), 1);
    EXPECT_EQ(camera.cullingMask, kOwnMask);
    EXPECT_FALSE(App().IsLoading());
}

TEST_F(RunTest, ARunUsesNothingOfTheOneBefore) {
    // The first run fails over its heights. The second must then start with no failure, no height
    // parser and one entry in the height event, not one for each run.
    dataSource->useTerrainHeightServer = true;  // The server has no heights.
    ASSERT_EQ(Generate(), RunState::Failed);
    EXPECT_EQ(engine.rendererType, OrvaneRendererType::HighDefClipper);

    dataSource->useTerrainHeightServer = false;
    ASSERT_EQ(Generate(), RunState::Whole);
    EXPECT_EQ(engine.WorstFailure(), std::nullopt);
    EXPECT_FALSE(engine.terrainHeightParser);
    EXPECT_EQ(NotificationManager::Instance().HeightDataUpdatedE.Count(), 1);

    // The count is taken beforehand because earlier runs have logged this line too. An unchanged
    // number shows that the third run stops before its transport pass.
    const int transportPasses = Logged("Rendering transport systems...");
    dataSource->useMapServer = false;
    EXPECT_EQ(Generate(), RunState::Failed);
    EXPECT_EQ(engine.WorstFailure(), RunFailure::BadInput);
    EXPECT_EQ(Logged("No data source was selected."), 1);
    EXPECT_EQ(Logged("Rendering transport systems..."), transportPasses);
    EXPECT_EQ(std::ranges::count(RootObjects(), GeoRenderer::kRootName, &SceneObject::Name), 1);
    EXPECT_EQ(witness.runs, 3);
}

TEST_F(RunTest, RoadsInDegreesMeetAtEveryBorderOfALongAreaInTheNorth) {
    dataSource->mapService = MapVectorService::MAPZEN_VECTOR_ALL;
    // The line runs from one edge of the tile to the opposite one, so each end should lie on a
    // border. Mercator stretches lengths by 1 / cos(latitude), about 2.01 here, and the factor
    // changes along the 4000 metres, so a scale taken from one place would leave ends beside the
    // border.
    tile.Line("roads", {{2048, 0}, {2048, test::kTileExtent}}, {{"kind", "minor_road"}});
    OrvaneInterface& city = AddEngine();
    city.LatLng = "60.17, 24.94";
    city.metersNorthToSouth = 4000;
    ASSERT_EQ(FinishRun(), RunState::Whole);

    int roadEnds = 0;
    for (const OrvaneRenderedTile* built : FindComponents<OrvaneRenderedTile>()) {
        for (const Node* node : built->transportNetwork->Nodes()) {
            EXPECT_TRUE(built->transportNetwork->NodeOnBorder(*node).onBorder) << node->WorldPos.z;
            ++roadEnds;
        }
    }
    // Without this the loops above would also pass if no road had been built. At two ends for each
    // tile, more than 50 means at least 26 tiles.
    EXPECT_GT(roadEnds, 50);
}

TEST_F(RunTest, OverlaysNeedBothTheThemeAndTheDataSource) {
    dataSource->useOverlayImageServer = dataSource->useCustomDataOverlay = true;
    theme->IncludeImageOverlays = false;
    EXPECT_EQ(Generate(), RunState::Whole);
    EXPECT_EQ(Logged("Warning: Disabling Image Overlays"), 1);
    EXPECT_EQ(Logged("Parsing 0 local data overlay file ..."), 1);
    // The run switches the overlays off in the engine's own record. The asset it came from keeps
    // its setting, so a later run with another theme can still use them.
    EXPECT_FALSE(engine.dataSource->useOverlayImageServer);
    EXPECT_TRUE(dataSource->useOverlayImageServer);
}

TEST_F(RunTest, BadSettingsAreRefusedBeforeAnyDownload) {
    // Adds a component with these settings and returns the message of the SettingsError that comes
    // out of the first frame. The word "accepted" matches none of the expected texts, so a missing
    // refusal fails the test.
    const auto refusal = [this](const char* place, int extent) -> std::string {
        OrvaneInterface& component = AddEngine();
        component.LatLng = place;
        component.metersEastToWest = component.metersNorthToSouth = extent;
        try {
            StepFrames();
        } catch (const SettingsError& error) {
            return error.what();
        }
        return "accepted";
    };
    EXPECT_THAT(refusal("Paris", 100), testing::HasSubstr("not a latitude"));
    EXPECT_THAT(refusal("10, 10", 0), testing::HasSubstr("extents above 0"));
    // The extent reaches 500 metres to each side, about 0.0045 degrees of latitude. From -85.05
    // that gives -85.0545, beyond the Mercator limit of about 85.0511.
    EXPECT_THAT(refusal("-85.05, 10", 1000), testing::HasSubstr("Mercator"));
    // At latitude 60 the remaining 0.005 degrees are about 278 metres, less than the 500 needed to
    // the east. At the equator they would be about 557 and the area would fit.
    EXPECT_THAT(refusal("60, 179.995", 1000), testing::HasSubstr("longitude 180"));
    dataSource->useTerrainHeightServer = true;
    dataSource->baseAddresses.erase("MAPZEN_TERRARIUM");
    EXPECT_THAT(refusal("10, 10", 100), testing::HasSubstr("no base address for MAPZEN_TERRARIUM"));
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(App().IsLoading());
}

// Counts its steps in the caller's variable, which therefore has to outlive the routine. The
// counter rises before the comparison, so with steps at 0 and a count of 2 it pauses once and ends
// on the second step.
Routine CountSteps(int& steps, int count, bool thenThrow) {
    while (++steps < count) co_await WaitSeconds(100);
    if (thenThrow) throw std::runtime_error("tripped");
}

TEST_F(RunTest, TheRunnerStepsOnceAFrameAndAlwaysCallsBack) {
    int steps = 0;
    int stops = 0;
    // The count is reached in the very first step, so the routine ends and calls back before any
    // frame has passed.
    engine.DoSafeRoutineThen(CountSteps(steps, 1, false), [&] { ++stops; });
    EXPECT_EQ(stops, 1);

    // The counter goes on from 1. The call itself makes the first step, to 2, and two frames bring
    // it to 4; the third frame reaches 5 and throws. The long waits do not slow this down, and the
    // callback comes after an exception too.
    engine.DoSafeRoutineThen(CountSteps(steps, 5, true), [&] { ++stops; });
    StepFrames(2);
    EXPECT_EQ(steps, 4);
    EXPECT_FALSE(App().HasFailed());
    StepFrames();
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(Logged("tripped"), 1);
    EXPECT_TRUE(App().HasFailed());
    EXPECT_EQ(engine.WorstFailure(), RunFailure::EscapedException);
}

// Writes its calls into one string, so that a single comparison checks their order as well as
// their number.
struct FakeEditor final : IOrvaneEditorManager {
    // Runs the routine to its end at once, without frames. Step returns true while more is to
    // come, so the last step leaves no entry.
    void DoEditorRoutineThen(Routine routine, RoutineStopped stopped) override {
        while (routine.Step()) calls += "step;";
        stopped();
    }
    void OutputToInspectorConsole(std::string_view text, ConsoleMessageType /*type*/, bool clear) override {
        calls.append(clear ? "clear;" : "").append(text).append(";");
    }
    void RefreshInspector() override { calls += "refresh;"; }
    bool IsEditorInPlayMode() const override { return true; }
    void DestroyObjectImmediate(SceneObject& /*object*/) override { calls += "destroy;"; }
    void RegisterCreatedObjectUndo(SceneObject& /*object*/, std::string_view /*operation*/) override {}

    std::string calls;
};

TEST_F(RunTest, AnEditorTakesOverRoutinesAndGetsTheMessagesThatItMissed) {
    engine.PrintMessage("early", ConsoleMessageType::Warning, {.clearExistingText = true});
    FakeEditor editor;
    engine.orvaneEditor = editor;
    // The early message was printed without an editor and reaches it late, without its request to
    // clear; the one printed here clears first. It also stays out of the platform log, which is
    // why the last check finds only "early" there.
    engine.PrintMessage("late", ConsoleMessageType::Warning, {.clearExistingText = true, .includePlatformLog = false});
    int steps = 0;
    RunToEnd(RunPass(CountSteps(steps, 2, false)));
    engine.DestroyObjectImmediate(&camera.Object());

    EXPECT_EQ(editor.calls, "early;clear;late;step;destroy;");
    EXPECT_THAT(LogLines(LogLevel::Warning), testing::ElementsAre("Orvane: early"));
}

}  // namespace
}  // namespace orvane::engine
