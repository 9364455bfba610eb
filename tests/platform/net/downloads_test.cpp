/*
 * Runs downloads against a small server on this machine and against local files. The server's
 * handler turns a request into a reply, often by its path, which then picks the status, redirect
 * or fault. Downloads make progress as frames step, so the helper alternates between waiting for
 * the network and stepping a frame. Failures are compared as error text or as states.
 */
#include "platform/net/downloads.h"

#include <chrono>
#include <thread>

#include "tests/support/loopback_server.h"
#include "tests/support/world_test.h"

namespace orvane {
namespace {

using test::LoopbackServer;
using Reply = LoopbackServer::Reply;
using State = Download::State;

class DownloadTest : public test::WorldTest {
protected:
    // Loops until the download is done, whether it succeeded or failed; one that does neither
    // would hang the test.
    void Finish(const Download& download) {
        while (!download.IsDone()) {
            Service<Downloads>().Wait(0.1);
            StepFrames();
        }
    }

    std::string ErrorOf(const std::string& url) {
        const Download download({.url = url});
        Finish(download);
        return download.Error();
    }
};

TEST_F(DownloadTest, FollowsRedirectsAndGivesTheLastResponse) {
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        if (request.path == "/old") return Reply{.status = 302, .headers = {{"Location", "/new"}}};
        // The explicit length of 3 keeps the zero byte; made from the plain literal, the string
        // would end after the a.
        return Reply{.body = std::string("a\0b", 3), .headers = {{"x-ANSWER", "yes"}}};
    });
    Download download({.url = server.Address() + "/old"});
    Finish(download);
    EXPECT_EQ(download.GetState(), State::Succeeded);
    EXPECT_EQ(download.TakeBody(), std::string("a\0b", 3));
    EXPECT_EQ(download.Header("X-Answer"), "yes");
    // Headers of the redirect itself must not remain in the final response.
    EXPECT_EQ(download.Header("Location"), "");
}

TEST_F(DownloadTest, ErrorsHoldTheStatusAndNoOtherNumber) {
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        // The length 808 and the body text 404 are bait that must not turn up in an error message.
        if (request.path == "/cut") return Reply{.body = std::string(808, 'x'), .fault = LoopbackServer::Fault::Cut};
        return Reply{.status = std::stoi(request.path.substr(1)), .body = "404"};
    });
    EXPECT_EQ(ErrorOf(server.Address() + "/401"), "401 Unauthorized");
    EXPECT_EQ(ErrorOf(server.Address() + "/500"), "500 Internal Server Error");
    EXPECT_EQ(ErrorOf("file://" + folder.Path().string() + "/absent"), "404 Not Found");
    EXPECT_EQ(ErrorOf("file:absent/from/content.png"), "404 Not Found");

    // Neither case ends with an HTTP error status, so the message must not pick up digits from the
    // port, the path or the byte count.
    for (const std::string& url : {server.Address() + "/cut", std::string("http://127.0.0.1:404/503")}) {
        const std::string error = ErrorOf(url);
        EXPECT_NE(error, "") << url;
        EXPECT_EQ(error.find_first_of("0123456789"), std::string::npos) << error;
    }
}

TEST_F(DownloadTest, FilesArriveByTheNextFrame) {
    // The query is left out when the file is looked up.
    Download absolute({.url = "file://" + folder.Write("tile.mvt", "bytes").string() + "?access_token=x"});
    Download content({.url = "file:project.json?access_token=x"});
    StepFrames();
    EXPECT_EQ(absolute.TakeBody(), "bytes");
    EXPECT_NE(content.TakeBody().find("layers"), std::string::npos);
    EXPECT_FALSE(Service<Downloads>().HasPending());
}

TEST_F(DownloadTest, NeitherAServerNorAnAddressReachesOtherFilesOrProtocols) {
    // The file exists, so the refusal below is due to the protocol of the redirect and not to a
    // missing file.
    const std::string secret = "file://" + folder.Write("secret", "hidden").string();
    const LoopbackServer server(
        [&](const LoopbackServer::Request&) { return Reply{.status = 302, .headers = {{"Location", secret}}}; });
    EXPECT_EQ(ErrorOf(server.Address() + "/tile"), "Unsupported protocol");
    EXPECT_EQ(ErrorOf("gopher://127.0.0.1:1/"), "Unsupported protocol");
    EXPECT_EQ(ErrorOf("file:../CMakeLists.txt"), "404 Not Found");
}

TEST_F(DownloadTest, RefusesABodyAboveItsLimit) {
    const LoopbackServer server([](const LoopbackServer::Request&) { return Reply{.body = std::string(1000, 'x')}; });
    // The limit is inclusive: 1000 bytes pass a limit of 1000 and fail one of 999.
    const Download fitting({.url = server.Address() + "/", .maxBodyBytes = 1000});
    const Download oversized({.url = server.Address() + "/", .maxBodyBytes = 999});
    Finish(fitting);
    Finish(oversized);
    EXPECT_EQ(fitting.GetState(), State::Succeeded);
    EXPECT_EQ(oversized.GetState(), State::TooLarge);
}

TEST_F(DownloadTest, TimesOutByTheWallClockButNotBecauseAFrameWasLong) {
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        return Reply{.body = "tile",
                     .fault = request.path == "/stall" ? LoopbackServer::Fault::Stall : LoopbackServer::Fault::None};
    });
    // Stopped game time must not stop the timeout.
    Time().timeScale = 0;
    const Download stalled({.url = server.Address() + "/stall", .timeoutSeconds = 0.5});
    // On a busy machine the time may really run out before the request is even sent. That shows nothing: ask again.
    std::optional<Download> answered;
    const auto asked = [&] { return std::ranges::count(server.Requests(), "/tile", &LoopbackServer::Request::path); };
    do {
        // Counted before the request starts, so that its arrival at the server is what ends the
        // inner loop.
        const auto askedBefore = asked();
        answered.emplace(DownloadRequest{.url = server.Address() + "/tile", .timeoutSeconds = 0.5});
        while (asked() == askedBefore && !answered->IsDone()) StepFrames();
    } while (answered->GetState() == State::TimedOut);
    // Three times the timeout passes without a frame. The reply can come in meanwhile, and the
    // late frame must take it rather than call the download timed out.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    StepFrames();
    EXPECT_EQ(answered->GetState(), State::Succeeded);
    EXPECT_EQ(stalled.GetState(), State::TimedOut);
}

}  // namespace
}  // namespace orvane
