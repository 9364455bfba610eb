/// What the program promises on its command line: statuses, errors, secrets and repeatability.
#include <algorithm>
#include <csignal>
#include <mutex>
#include <ranges>
#include <sstream>

#include <gmock/gmock.h>

#include "platform/storage/files.h"
#include "tests/support/loopback_server.h"
#include "tests/support/program.h"
#include "tests/support/tile_builder.h"

namespace orvane::app {
namespace {

namespace fs = std::filesystem;
using test::LoopbackServer;
using test::ProgramRun;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Arguments = std::vector<std::string>;

constexpr const char* kWhole = "Orvane render complete.";
constexpr const char* kDataMissing = "Orvane encountered errors in aquiring the requested mapping data.";
// Runs are searched for this key, which must not reach a log. Two of the bad files below spell it
// out themselves, so they have to change along with it.
constexpr const char* kKey = "s3cret";

// Picks out lines by the padded level column, so a message spread over several lines counts once.
// Tests match the result with ElementsAre, which also fails on a second, unexpected error.
std::vector<std::string> ErrorsOf(const ProgramRun& run) {
    std::vector<std::string> errors;
    std::istringstream log(run.log);
    for (std::string line; std::getline(log, line);)
        if (line.find(" error   ") != std::string::npos) errors.push_back(line);
    return errors;
}

class CommandLineTest : public test::ProgramTest {
protected:
    /// A few tiles in the middle of the sample city, unless the arguments say otherwise. With a `cue`, the program is
    /// killed soon after it holds.
    ProgramRun View(Arguments arguments, std::string_view script = "", const test::KillCue& cue = {}) const {
        // The default is added only when the caller gives no size, so a case such as `--metres 0`
        // reaches the program with that size alone.
        if (std::ranges::find(arguments, "--metres") == arguments.end())
            arguments.insert(arguments.end(), {"--metres", "100"});
        arguments.insert(arguments.begin(), "view");
        return PlayAndKill(std::move(arguments), script, cue, 0.2);
    }
};

TEST_F(CommandLineTest, TheSampleIsBuiltFromAnyFolderAndTheSameSeedGivesTheSameScene) {
    // This text is no JSON. The run below still succeeds without an error, so the scene is not
    // taken from the folder in which the program runs.
    folder.Write("content/scenes/Viewer.json", "a stranger's file");
    const ProgramRun run = View({}, "wait 2\ndump first.json");
    ASSERT_TRUE(Ended(run, 0));
    EXPECT_TRUE(run.Logged(kWhole));
    EXPECT_THAT(ErrorsOf(run), ElementsAre());

    // Neither run names a seed, and the second also takes a picture, which must not change the
    // scene it dumps.
    ASSERT_TRUE(Ended(View({"--screenshot", "city.png", "--size", "64x48"}, "wait 2\ndump second.json"), 0));
    // Two missing files would compare equal as well, so the next line asks for a building in the
    // first dump.
    EXPECT_TRUE(ReadFile(folder.Path() / "first.json") == ReadFile(folder.Path() / "second.json"));
    EXPECT_FALSE(ReadDump("first.json").With("OrvaneRenderedBuilding").empty());
    // A missing picture becomes an empty string and fails the check instead of throwing. The hex
    // escape ends before the P, which is no hex digit.
    EXPECT_TRUE(ReadFile(folder.Path() / "city.png").value_or("").starts_with("\x89PNG"));
}

TEST_F(CommandLineTest, BadArgumentsAndPlacesAreOneErrorAndStatusTwo) {
    // Each case pairs arguments with a part of the one error they must cause. The places get the
    // default 100 metres: at longitude 179.9999 the edge is about 11 m away on the equator, while
    // the area reaches 50 m to each side. Latitude 86 lies beyond the roughly 85.05 degrees where
    // the square Mercator map ends.
    const std::pair<Arguments, const char*> cases[] = {
        {{"--colour", "red"}, "--colour"},
        {{"--size", "big"}, "--size"},
        {{"--metres", "many"}, "--metres"},
        {{"--metres", "0"}, "extents above 0"},
        {{"--metres", "900000"}, "make it smaller"},
        {{"--place", "Lisbon"}, "not a latitude and a longitude"},
        {{"--place", "nan, 0"}, "not a latitude and a longitude"},
        {{"--place", "86, 0"}, "leaves the Mercator world"},
        {{"--place", "0, 179.9999"}, "crosses longitude 180"},
        {{"--theme", "absent.json"}, "absent.json"},
    };
    for (const auto& [arguments, complaint] : cases) {
        const ProgramRun run = View(arguments);
        EXPECT_TRUE(Ended(run, 2));
        EXPECT_THAT(ErrorsOf(run), ElementsAre(HasSubstr(complaint)));
    }
    // Giving no command at all counts as a bad argument, whereas asking for help is a success.
    EXPECT_TRUE(Ended(test::RunOrvane({}, folder.Path()), 2));
    EXPECT_TRUE(Ended(test::RunOrvane({"--help"}, folder.Path()), 0));
    EXPECT_TRUE(Ended(Play({"play", "--scene", "Nowhere"}, ""), 2));
}

TEST_F(CommandLineTest, ABadFileIsOneErrorThatNamesItAndItsField) {
    // The first file breaks off inside a string on its second line, so the error can name only a
    // line; the others name the field, with its path or index where it is nested. An empty data
    // source is refused as well, for want of `baseAddresses`.
    const struct {
        const char* option;
        const char* text;
        const char* field;
    } cases[] = {
        {"--data-source", "{\n\"apiKeyMapServer\": \"s3cret", "line 2"},
        {"--data-source", R"({"apiKeyMapServer": ["s3cret"]})", "apiKeyMapServer"},
        {"--data-source", R"({"mapServise": "MAPZEN_VECTOR_ALL"})", "mapServise"},
        {"--data-source", R"({"mapService": "PAPER"})", "mapService"},
        {"--data-source", R"({"tileDownloadThreads": 0})", "tileDownloadThreads"},
        {"--data-source", R"({"baseAddresses": {"PAPER": "http://127.0.0.1"}})", "baseAddresses.PAPER"},
        {"--data-source", R"({"baseAddresses": {"MAPZEN_VECTOR_ALL": "/data/tiles"}})", "baseAddresses.MAPZEN"},
        {"--data-source", "{}", "baseAddresses"},
        {"--theme", "[]", "expected an object"},
        {"--theme", R"({"RoadTerrain": {"baseAltitude": "high"}})", "RoadTerrain.baseAltitude"},
        {"--theme", R"({"WaterToRender": [{"style": "no/such/style"}]})", "WaterToRender[0].style"},
        {"--theme", R"({"WaterToRender": [{"SubtypeName": "sea"}, {"SubtypeName": "sea"}]})", "SubtypeName"},
        {"--theme", R"({"EarthToRender": [{"style": {"TerrainEdge": [{"metersGap": 0}]}}]})", "metersGap"},
    };
    for (const auto& [option, text, field] : cases) {
        folder.Write("mine.json", text);
        const ProgramRun run = View({option, "mine.json"});
        EXPECT_TRUE(Ended(run, 2)) << text;
        // One and the same error has to name both the file and the place in it.
        EXPECT_THAT(ErrorsOf(run), ElementsAre(AllOf(HasSubstr("mine.json"), HasSubstr(field))));
        // The first two files hold the key in the very value that is refused, so an error that
        // quoted the value would give it away.
        EXPECT_FALSE(run.Logged(kKey));
    }
}

TEST_F(CommandLineTest, AScriptThatCannotBeReadIsStatusTwoAndOneThatFailsIsStatusOne) {
    // The first line is good, yet the status is 2: a script that cannot be read counts as bad
    // input, like a bad argument.
    const ProgramRun unreadable = View({}, "wait 1\nwait long");
    EXPECT_TRUE(Ended(unreadable, 2));
    EXPECT_THAT(ErrorsOf(unreadable), ElementsAre(HasSubstr("script.txt:2")));

    // This script reads well and fails only when it is played, as nothing of that name can be
    // tapped. Hence status 1.
    const ProgramRun failing = View({}, "tap Nothing");
    EXPECT_TRUE(Ended(failing, 1));
    EXPECT_THAT(ErrorsOf(failing), ElementsAre(HasSubstr("script.txt:1")));
}

TEST_F(CommandLineTest, APlaceBeyondTheSampleDataSaysHowToGetThere) {
    const ProgramRun run = View({"--place", "43.737, 7.424"});
    // The arguments are well formed and only the data is lacking, so this is 1 and not 2.
    EXPECT_TRUE(Ended(run, 1));
    EXPECT_THAT(ErrorsOf(run), ElementsAre(HasSubstr(kDataMissing), HasSubstr("--data-source FILE")));
}

/// The same, against a tile server that wants a key.
class TileServiceTest : public CommandLineTest {
protected:
    // Writes a data source with the key and the given address, then builds the city from it. Every
    // run made this way is also checked for the key in its log, whatever its outcome. Doubled
    // braces in the text stand for single ones, since fmt reads a single brace as a placeholder.
    ProgramRun ViewFrom(const std::string& address, Arguments arguments = {}, const test::KillCue& cue = {}) const {
        folder.Write("source.json", fmt::format(R"({{"mapService": "MAPBOX_STREETS_V7_ALL", "apiKeyMapServer": "{}",
                                                    "baseAddresses": {{"MAPBOX_STREETS_V7_ALL": "{}"}}}})",
                                                kKey, address));
        arguments.insert(arguments.end(), {"--data-source", "source.json"});
        ProgramRun run = View(std::move(arguments), "dump city.json", cue);
        EXPECT_FALSE(run.Logged(kKey)) << run.log;
        return run;
    }

    // A tile holds one building and nothing else, so a rendered building in a dump shows that a
    // tile was read.
    const std::string tile = test::TileBuilder().Polygon("buildings", {test::Box(100, 100, 400, 300)}).VectorTile();
};

TEST_F(TileServiceTest, TwoErrorsAreSurvivedAndThenTheCacheNeedsNoServer) {
    // Held in an optional so that the server can be shut down halfway through the test.
    std::optional<LoopbackServer> server(std::in_place, [this](const LoopbackServer::Request& request) {
        // Turns away requests that do not end in the key, so success also proves that the key was
        // sent.
        if (!request.target.ends_with(kKey)) return LoopbackServer::Reply{.status = 401};
        // Requests with 0 or 1 earlier ones get status 500, and from 2 on they get 200. The
        // program has to try a third time.
        return LoopbackServer::Reply{.status = request.earlier < 2 ? 500 : 200, .body = tile};
    });
    const std::string address = server->Address();
    ASSERT_TRUE(Ended(ViewFrom(address), 0));
    server.reset();
    // The address is the same but nobody answers there any more, so the tiles can come only from
    // the cache. This run also overwrites city.json, which makes the dump below its own.
    ASSERT_TRUE(Ended(ViewFrom(address), 0));
    EXPECT_FALSE(ReadDump("city.json").With("OrvaneRenderedBuilding").empty());

    for (const fs::path& file : fs::recursive_directory_iterator(folder.Path())) {
        // The test itself wrote the key into source.json. In all other files neither the path nor
        // the content may hold it, and joining the two checks both at once.
        if (file.filename() == "source.json" || fs::is_directory(file)) continue;
        EXPECT_EQ((file.string() + ReadFile(file).value()).find(kKey), std::string::npos) << file;
    }
}

TEST_F(TileServiceTest, AFailingServerIsExplainedWithStatusOneAndLeavesNothingBehind) {
    // The 401 reply sends the key back in a header, which ViewFrom would notice in the log. The
    // last reply sets no status, like the good replies below, so its body alone is what gets
    // refused.
    const std::pair<LoopbackServer::Reply, const char*> cases[] = {
        {{.status = 401, .headers = {{"X-Refused", kKey}}}, "The map server denied you access."},
        {{.status = 404}, "The mapserver was unable to provide the data for this area."},
        {{.status = 503}, "This service may be throttling your requests"},
        {{.status = 500}, "Reattempting (3)"},
        {{.body = "<html>Please sign in.</html>"}, "vector tile may be corrupt"},
    };
    for (const auto& [reply, message] : cases) {
        const LoopbackServer server([answer = reply](const LoopbackServer::Request&) { return answer; });
        const ProgramRun run = ViewFrom(server.Address());
        EXPECT_TRUE(Ended(run, 1));
        EXPECT_THAT(run.log, AllOf(HasSubstr(message), HasSubstr(kDataMissing), Not(HasSubstr(kWhole))));
    }
    // The folder is the one used by all the failures above. Had a refused reply been cached, it
    // would spoil this run too.
    const LoopbackServer mended([this](const LoopbackServer::Request&) { return LoopbackServer::Reply{.body = tile}; });
    EXPECT_TRUE(Ended(ViewFrom(mended.Address()), 0));
}

TEST_F(TileServiceTest, AProgramKilledInTheMiddleOfItsDownloadsHarmsNoLaterRun) {
    // The first tile arrives whole and is cached; the others are under way when the program is killed.
    const Arguments area = {"--metres", "400"};
    const fs::path cache = folder.Path() / "data" / "mapcache";
    std::mutex guard;
    std::vector<std::string> killedAsked;
    {
        const LoopbackServer stalling([&](const LoopbackServer::Request& request) {
            const std::scoped_lock lock(guard);
            killedAsked.push_back(request.path);
            // The request is added under the lock before the count is read, so exactly one request
            // gets the tile and all others stall.
            if (killedAsked.size() == 1) return LoopbackServer::Reply{.body = tile};
            return LoopbackServer::Reply{.fault = LoopbackServer::Fault::Stall};
        });
        // The kill comes once the first tile is stored, however slowly the machine gets there.
        const auto stored = [&] {
            // The cache folder may not exist yet, and files may change while they are listed. With
            // the error code, such a look counts as not stored yet instead of throwing. A `.part`
            // file does not count either.
            std::error_code error;
            for (fs::recursive_directory_iterator file(cache, error), end; !error && file != end; file.increment(error))
                if (file->is_regular_file(error) && file->path().extension() != ".part") return true;
            return false;
        };
        const ProgramRun killed = ViewFrom(stalling.Address(), area, stored);
        // 128 plus the signal number, here 137, is how a shell reports a process ended by a
        // signal. It proves that the program did not finish by itself.
        ASSERT_EQ(killed.status, 128 + SIGKILL) << killed.log;
    }
    // With a single request nothing would have been under way, and the loop over the remaining
    // paths would check nothing.
    ASSERT_GT(killedAsked.size(), 1u);

    std::vector<std::string> mendedAsked;
    {
        // Only the end of the server's threads orders what they wrote before the reads below.
        const LoopbackServer mended([&](const LoopbackServer::Request& request) {
            const std::scoped_lock lock(guard);
            mendedAsked.push_back(request.path);
            return LoopbackServer::Reply{.body = tile};
        });
        EXPECT_TRUE(Ended(ViewFrom(mended.Address(), area), 0));
    }
    // The stored tile is not asked for again, and every tile that was under way is asked for once.
    EXPECT_THAT(mendedAsked, Not(Contains(killedAsked.front())));
    for (const std::string& path : killedAsked | std::views::drop(1)) EXPECT_THAT(mendedAsked, Contains(path));
    // adjacent_find sees only equal neighbours, so the paths are sorted first: a, b, a becomes a,
    // a, b.
    std::ranges::sort(mendedAsked);
    EXPECT_EQ(std::ranges::adjacent_find(mendedAsked), mendedAsked.end());
    EXPECT_FALSE(ReadDump("city.json").With("OrvaneRenderedBuilding").empty());
    // The later run must also leave no half-written file from the killed one.
    for (const fs::path& file : fs::recursive_directory_iterator(folder.Path() / "data"))
        EXPECT_NE(file.extension(), ".part") << file;
}

}  // namespace
}  // namespace orvane::app
