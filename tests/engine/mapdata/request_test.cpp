/*
 * Exercises the download of single tiles, from the request through retries and decoding to the
 * file in the cache, against servers on the loopback address. Fetch() installs a script of
 * replies, starts a tile and steps frames until every tile started so far has reported success or
 * failure; Start() alone shows what happens at once. The tiles share the state of WWWRequestor,
 * where a fatal error stops all later requests until Init() is called, so tests that go on after
 * one must call it first.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/data_source/data_source.h"
#include "engine/core/orvane.h"
#include "engine/mapdata/download/cache_manager.h"
#include "engine/mapdata/services/map_services.h"
#include "engine/mapdata/services/vector_tile.h"
#include "platform/assets/image.h"
#include "platform/data/data_node.h"
#include "platform/storage/files.h"
#include "platform/world/scene_object.h"
#include "tests/support/loopback_server.h"
#include "tests/support/world_test.h"

namespace orvane::engine {
namespace {

namespace fs = std::filesystem;
using test::LoopbackServer;
using Reply = LoopbackServer::Reply;
using Fault = LoopbackServer::Fault;
using Tile = std::unique_ptr<MapServerTile>;

// One service for each kind of body: JSON text, raw bytes and a picture. Each kind is decoded,
// checked and cached by rules of its own.
constexpr const char* kText = "MAPZEN_VECTOR_ALL";
constexpr const char* kBytes = "MAPBOX_STREETS_V7_ALL";
constexpr const char* kPicture = "MAPBOX_SATELLITE";
constexpr const char* kJson = R"({"roads": {}})";
constexpr const char* kSignInPage = "<html>Please sign in.</html>";

/// A bare TCP server on 127.0.0.1 that resets its first connections as soon as a request has arrived, and answers
/// the later ones with a body. HTTP servers cannot be made to reset a connection, so it speaks just enough HTTP.
class ResettingServer {
public:
    // Port 0 lets the system pick a free port, which getsockname() then reads back for the
    // address. The thread starts last, when all that Serve() reads is in place.
    ResettingServer(int resets, std::string body) : resets_(resets), body_(std::move(body)) {
        listening_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        if (::bind(listening_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listening_, 16) != 0 ||
            ::getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        address_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        thread_ = std::thread([this] { Serve(); });
    }

    ~ResettingServer() {
        ::shutdown(listening_, SHUT_RDWR);  // Wakes the accept.
        // The socket is closed only after the thread has ended, so accept() can never run on a
        // descriptor number that has been given to something else.
        thread_.join();
        ::close(listening_);
    }

    const std::string& Address() const { return address_; }
    int Connections() const { return connections_; }

private:
    // Handles one connection at a time until accept() fails, which is how the destructor ends it.
    // The close stands in the loop header, so it also runs after a continue.
    void Serve() {
        for (int connection; (connection = ::accept(listening_, nullptr, nullptr)) >= 0; ::close(connection)) {
            std::string request(4096, '\0');
            // Reads up to the blank line that ends the headers, or until the buffer is full or the
            // client has gone.
            for (std::size_t got = 0; request.find("\r\n\r\n") == std::string::npos && got < request.size();) {
                const ssize_t n = ::recv(connection, request.data() + got, request.size() - got, 0);
                if (n <= 0) break;
                got += static_cast<std::size_t>(n);
            }
            // The count before this connection decides: with 2 resets, connections 0 and 1 are cut
            // off and the third is answered, which leaves the counter at 3.
            if (connections_++ < resets_) {
                const linger abrupt{.l_onoff = 1, .l_linger = 0};  // Closing then sends a reset, not a goodbye.
                ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
                continue;
            }
            // One reply per connection, as the header announces. MSG_NOSIGNAL turns a client that
            // has already gone into a plain error, where a SIGPIPE would end the test program.
            const std::string reply =
                "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(body_.size()) + "\r\n\r\n" +
                body_;
            ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
    }

    int resets_;
    std::string body_;
    int listening_ = -1;
    std::string address_;
    // Atomic because the test reads it while the server's thread may be counting.
    std::atomic<int> connections_ = 0;
    std::thread thread_;
};

class RequestTest : public test::WorldTest, public Tracked {
protected:
    RequestTest() {
        Orvane::Instance().dataSource = source;
        for (const char* service : {kText, kBytes, kPicture}) source->baseAddresses[service] = server.Address() + "/";
    }

    // Starts one tile without waiting for it. Tiles may differ by column, since the zoom and the
    // row are fixed.
    Tile Start(std::string_view service, int column = 1, std::string_view key = "") {
        Tile tile = service == kText ? std::make_unique<MapZenGeneralVectorTile>() : std::make_unique<MapServerTile>();
        tile->SetMapServiceName(service);
        tile->zoomLevel = 17;
        tile->xAbsolute = column;
        tile->yAbsolute = 2;
        // Both handlers are in place, and the tile is counted as started, before StartLoading(),
        // because a tile found in the cache reports from inside that call.
        tile->onLoadedE.Subscribe(*this, [this](WWWRequestor&) { ++loaded; });
        tile->onFailedToLoad.Subscribe(*this, [this](WWWRequestor&) { ++failed; });
        ++started;
        tile->StartLoading(key);
        return tile;
    }

    // Waits for all tiles started in this test, not just the latest. A failed assertion leaves
    // only this function, so the caller still goes on.
    void Settle() {
        const LoadingScope loading;
        ASSERT_TRUE(StepUntil([this] { return loaded + failed >= started; }));
    }

    /// The server gives these replies in turn, and the last from then on.
    Tile Fetch(std::string_view service, std::vector<Reply> script, std::string_view key = "") {
        // Marks where this script begins. It only works if no earlier request is still open, as
        // such a request would use up a reply of the new script.
        scriptStart = server.Requests().size();
        replies = std::move(script);
        Tile tile = Start(service, 1, key);
        Settle();
        return tile;
    }

    // Counts from the latest Fetch(), including tiles begun by Start() after it.
    std::size_t RequestsMade() const { return server.Requests().size() - scriptStart; }
    static fs::path CacheFile(const Tile& tile) {
        return DataFolder() / "mapcache" / tile->Cache_GetRelativePathName();
    }

    std::shared_ptr<OrvaneDataSource> source = std::make_shared<OrvaneDataSource>();
    const std::string png = EncodePng(Image(4, 2, {10, 20, 30}));
    int started = 0;
    int loaded = 0;
    int failed = 0;
    std::vector<Reply> replies;
    std::size_t scriptStart = 0;
    std::size_t served = 0;
    // Declared last, so it stops before the replies and counters its handler uses are gone.
    LoopbackServer server{[this](const LoopbackServer::Request&) {
        // Once the script has run out the index stays on its last entry: with two replies the
        // third request gets entry 1 again. The script must hold at least one reply.
        return replies[std::min(served++ - scriptStart, replies.size() - 1)];
    }};
};

TEST_F(RequestTest, EachKindIsDownloadedOnceAndThenLoadsAtOnce) {
    // The header's name is in lower case here and in mixed case below, and both must be
    // understood.
    const Reply gzipped{.body = test::Gzip(kJson), .headers = {{"content-encoding", "gzip"}}};
    EXPECT_EQ(CacheFile(Fetch(kText, {gzipped})), DataFolder() / "mapcache/mapzen/vector_v1_0/osm_all/17_1_2.json");
    // This picture is labelled as gzip but is not compressed, and it has to load all the same.
    Fetch(kPicture, {{.body = png, .headers = {{"Content-Encoding", "gzip"}}}});
    Fetch(kBytes, {{.body = ""}});
    EXPECT_EQ(server.Requests().back().target, "/v4/mapbox.mapbox-streets-v7/17/1/2.mvt?access_token=");

    // No Settle() here: a cached tile has its data as soon as Start() returns. Three downloads and
    // three cache hits make 6 loads from 3 requests.
    EXPECT_EQ(Start(kText)->dataAsText, kJson);
    EXPECT_EQ(*Start(kPicture)->dataAsImage, DecodeImage(png));
    EXPECT_EQ(Start(kBytes)->dataAsBytes, "");
    EXPECT_EQ(loaded, 6);
    EXPECT_EQ(server.Requests().size(), 3U);
    EXPECT_FALSE(WWWRequestor::IsDataMissing());
}

// The cache holds the decoded picture written as PNG and not the JPEG bytes that came in, so the
// file must match a fresh encoding of the tile's image.
TEST_F(RequestTest, APictureInAnotherFormatIsCachedAsPng) {
    const Tile tile = Fetch(kPicture, {{.body = EncodeJpeg(Image(8, 8, {10, 20, 30}))}});
    EXPECT_EQ(ReadFile(CacheFile(tile)), EncodePng(*tile->dataAsImage));
}

// A tile gets four attempts, the first and three more. A body cut short uses one up just as a 500
// does. The tile that recovers has to come first, because the fatal one stops all later requests.
TEST_F(RequestTest, ThreeErrorsAreSurvivedAndAFourthIsFatal) {
    const Reply error{.status = 500};
    EXPECT_TRUE(Fetch(kText, {error, {.body = kJson, .fault = Fault::Cut}, error, {.body = kJson}})->isLoaded);
    EXPECT_EQ(Logged("Reattempting (3) to load tile after receiving the following error : 500 Internal Server"), 1);
    EXPECT_FALSE(WWWRequestor::IsDataMissing());

    // The only reply is repeated, so all four attempts fail.
    EXPECT_TRUE(Fetch(kBytes, {error})->isFailedToLoad);
    EXPECT_EQ(RequestsMade(), 4U);
    EXPECT_TRUE(WWWRequestor::Shared().abortAllRequests);
}

TEST_F(RequestTest, ConnectionsResetByTheServerAreTriedAgain) {
    const ResettingServer resetting(2, kJson);
    // Only the text service is sent to the resetting server. The scripted server plays no part, so
    // Start() and Settle() are used in place of Fetch().
    source->baseAddresses[kText] = resetting.Address() + "/";
    const Tile tile = Start(kText);
    Settle();
    EXPECT_TRUE(tile->isLoaded);
    EXPECT_EQ(resetting.Connections(), 3);
    EXPECT_EQ(Logged("Reattempting (2) to load tile"), 1);
    EXPECT_FALSE(WWWRequestor::IsDataMissing());
}

TEST_F(RequestTest, AFatalStatusEndsEveryRequestUntilTheNextRun) {
    // The flags are pointers to members, so one loop can check a different one for each status.
    const std::tuple<int, bool WWWRequestor::*, const char*> cases[] = {
        {401, &WWWRequestor::isUnauthorized, "valid credentials"},
        {404, &WWWRequestor::isNotFound, "adjusting your zoom level"},
        {503, &WWWRequestor::isServiceUnavailable, "throttling"}};
    for (const auto& [status, flag, advice] : cases) {
        // Lifts the abort of the case before; without it this case's tile would fail before
        // reaching the server.
        WWWRequestor::Init();
        const Tile tile = Fetch(kText, {{.status = status}});
        EXPECT_TRUE((*tile).*flag) << status;
        EXPECT_EQ(Logged(advice), 1);
        // This second tile must fail inside Start(), with no wait and no request. The count
        // therefore stays at 1, which also shows that these statuses are not retried.
        Start(kText);
        EXPECT_EQ(failed, started);
        EXPECT_EQ(RequestsMade(), 1U);
    }
}

// Works on a requestor alone: the verdict comes from the error's text, and no server is asked.
TEST_F(RequestTest, NoNetworkIsFatalButAnUnknownHostIsTriedAgain) {
    WWWRequestor request;
    request.lastErrorText = "The network is offline";
    EXPECT_TRUE(request.TryCheckForKnownFatalError().isFatal);
    EXPECT_TRUE(request.isOffline);

    request.lastErrorText = "Couldn't resolve host";
    EXPECT_FALSE(request.TryCheckForKnownFatalError().isFatal);
    // The same object is checked twice, so the second verdict must also take back the offline flag
    // of the first.
    EXPECT_TRUE(request.isHostNotResolved && !request.isOffline);
}

// Three requests with the key end in three ways: refused, undecodable and timed out. Each logs its
// address, and the key may not appear in any of them.
TEST_F(RequestTest, TheKeyIsEncodedForTheServerAndShownToNobody) {
    // The server sends the key back in its headers, once raw and once encoded, so a log that
    // quotes headers has to hide both forms.
    const Tile tile =
        Fetch(kText, {{.status = 401, .headers = {{"X-Raw", "s3cret&/"}, {"X-Url", "?k=s3cret%26%2F"}}}}, "s3cret&/");
    // Left as it is, the & would end the parameter early and the server would see only part of the
    // key.
    EXPECT_THAT(server.Requests().back().target, testing::EndsWith("?api_key=s3cret%26%2F"));
    WWWRequestor::Init();
    Fetch(kText, {{.body = kSignInPage}}, "s3cret&/");
    // Shortened only now, so that the two earlier replies cannot time out.
    WWWRequestor::Shared().timeoutSeconds = 0.05;
    Fetch(kText, {{.fault = Fault::Stall}}, "s3cret&/");

    EXPECT_EQ(Logged("/17/1/2.json?api_key=***"), 3);
    EXPECT_EQ(Logged("s3cret"), 0);
    EXPECT_THAT(tile->lastURL + tile->ToString(), testing::Not(testing::HasSubstr("s3cret")));
}

// One time-out leaves a gap in the map but does not stop the other tiles, unlike a fatal error.
TEST_F(RequestTest, ATimeOutIsMissingDataButNeitherRetriedNorFatal) {
    WWWRequestor::Shared().timeoutSeconds = 0.05;
    const Tile tile = Fetch(kText, {{.fault = Fault::Stall}});
    EXPECT_TRUE(tile->isTimeOut);
    EXPECT_EQ(Logged("Reattempting"), 0);
    EXPECT_FALSE(WWWRequestor::Shared().abortAllRequests);
    EXPECT_TRUE(WWWRequestor::IsDataMissing());
}

TEST_F(RequestTest, ABodyThatDoesNotDecodeIsNeverCached) {
    // An empty array is valid JSON but not the object a text tile must be. A gzip file has a
    // 10-byte header and an 8-byte trailer, so 15 bytes can never be a whole one. The last body is
    // one byte over 64 MiB.
    const std::pair<const char*, Reply> cases[] = {
        {kText, {.body = kSignInPage}},
        {kText, {.body = ""}},
        {kText, {.body = "[]"}},
        {kPicture, {.body = kSignInPage}},
        {kPicture, {.body = png.substr(0, png.size() / 2)}},
        {kBytes, {.body = test::Gzip(kJson).substr(0, 15), .headers = {{"Content-Encoding", "gzip"}}}},
        {kBytes, {.body = std::string((64 << 20) + 1, '\0')}},
    };
    // Leaves the largest body enough time to arrive, so that it fails for its size and not as a
    // time-out.
    WWWRequestor::Shared().timeoutSeconds = 30;
    for (const auto& [service, reply] : cases) {
        WWWRequestor::Init();
        const Tile tile = Fetch(service, {reply});
        EXPECT_TRUE(tile->isCorrupt && !tile->isLoaded) << service << reply.body.substr(0, 20);
        EXPECT_FALSE(fs::exists(CacheFile(tile)));
        EXPECT_TRUE(WWWRequestor::IsDataMissing());
    }
}

// Damages the cached file in place. The next load must notice, ask the server again and put a good
// copy back, or the tile would stay broken on every later run.
TEST_F(RequestTest, ACachedFileThatDoesNotDecodeIsFetchedAgain) {
    for (const auto& [service, body] : {std::pair(kText, std::string(kJson)), std::pair(kPicture, png)}) {
        const fs::path file = CacheFile(Fetch(service, {{.body = body}}));
        for (const char* damage : {kSignInPage, ""}) {
            WriteFile(file, damage);
            EXPECT_TRUE(Fetch(service, {{.body = body}})->isLoaded);
            EXPECT_EQ(ReadFile(file), body);
        }
    }
    // Raw bytes are cached unseen, and only the parser can tell that they are no tile. Its call to
    // Notify_FailedToLoad() then has to remove the file.
    const Tile unreadable = Fetch(kBytes, {{.body = "found wanting by its parser"}});
    unreadable->Notify_FailedToLoad();
    EXPECT_FALSE(fs::exists(CacheFile(unreadable)));
    EXPECT_TRUE(WWWRequestor::IsDataMissing());
}

// Age is counted in whole days: 191 hours are 7 days and 23 hours, which still passes, while 192
// hours are 8 days. Raw bytes are kept at any age tried here, and so is everything while
// cacheExpires is true.
TEST_F(RequestTest, PicturesAndTextsExpireAfterSevenWholeDays) {
    const struct {
        const char* service;
        int hoursOld;
        bool cacheExpires;
        std::size_t downloads;
    } cases[] = {{kText, 191, false, 0},    {kText, 192, false, 1},   {kText, 999, true, 0},
                 {kPicture, 192, false, 1}, {kPicture, 999, true, 0}, {kBytes, 999, false, 0}};
    for (const auto& [service, hoursOld, cacheExpires, downloads] : cases) {
        const Reply reply{.body = std::string_view(service) == kPicture ? png : kJson};
        source->cacheExpires = cacheExpires;
        // The first fetch makes sure the file exists, then its time is set back. Only the second
        // fetch is counted below.
        fs::last_write_time(CacheFile(Fetch(service, {reply})),
                            fs::file_time_type::clock::now() - std::chrono::hours(hoursOld));
        Fetch(service, {reply});
        EXPECT_EQ(RequestsMade(), downloads) << service << " at " << hoursOld;
    }
    // Both the text and the picture of 192 hours are fetched again, but just one of them logs this
    // line.
    EXPECT_EQ(Logged("'  as it is older than 7 days."), 1);
}

TEST_F(RequestTest, ACacheThatIsOffOrUnwritableDoesNotStopATile) {
    const fs::path file = CacheFile(Fetch(kBytes, {{.body = "old"}}));
    // Switched off, the cache is neither read nor written: the new body is used, the text tile
    // leaves no file, and the old file keeps its content.
    source->cacheIsEnabled = false;
    EXPECT_EQ(Fetch(kBytes, {{.body = "new"}})->dataAsBytes, "new");
    EXPECT_FALSE(fs::exists(CacheFile(Fetch(kText, {{.body = kJson}}))));
    EXPECT_EQ(ReadFile(file), "old");

    source->cacheIsEnabled = true;
    // The cache folder is now a path that is a regular file, so nothing can be created below it
    // and every write fails.
    OrvaneCacheManager::Instance().cachePath = file;
    EXPECT_TRUE(Fetch(kText, {{.body = kJson}})->isLoaded);
    EXPECT_EQ(Logged("Tiles cannot be cached"), 1);
}

TEST_F(RequestTest, OpenRequestsAreLimitedAndGiveTheirPlacesBack) {
    Ref<SceneObject> host = SceneObject::Create("Host");
    Orvane::Instance().orvaneSceneInterface = host->AddComponent<Component>();
    // Set directly because Fetch() would wait for an end that a stalled request does not reach.
    replies = {{.fault = Fault::Stall}};
    std::vector<Tile> tiles(135);
    for (int column = 0; Tile & tile : tiles) tile = Start(kBytes, column++);
    // Of the 135 tiles, 129 have an open request and 6 wait for a place.
    EXPECT_EQ(WWWRequestor::Shared().openWWWCallCount, 129);

    // Destroying a tile gives its place back. That leaves 29 requests open, and once the frames
    // have run the 6 waiting ones join them, which makes 35.
    tiles.erase(tiles.begin(), tiles.begin() + 100);
    StepFrames(2);
    EXPECT_EQ(WWWRequestor::Shared().openWWWCallCount, 35);
    // The requests depend on this object, so destroying it ends them all, and none of them reports
    // success or failure.
    DestroyImmediate(*host);
    StepFrames(2);
    EXPECT_EQ(WWWRequestor::Shared().openWWWCallCount, 0);
    EXPECT_EQ(loaded + failed, 0);
}

TEST_F(RequestTest, AServiceNeedsAnEntryAndABaseAddress) {
    EXPECT_THROW(Start("NO_SUCH_SERVICE"), SettingsError);
    // This service is known, but the data source holds no base address for it.
    EXPECT_THROW(Start("STAMEN_TERRAIN"), SettingsError);
    // A name already taken is refused and its entry stays as it was. The lookup below also shows
    // that case does not matter in names.
    EXPECT_FALSE(OrvaneMapServices::RegisterMapServiceURL(kPicture, {.provider = "other"}));
    EXPECT_EQ(OrvaneMapServices::GetMapServerTileURL("mapbox_satellite")->provider, "mapbox");
}

}  // namespace
}  // namespace orvane::engine
