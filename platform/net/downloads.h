/// Transfers over http, https and file that never block a frame.
///
///     Download download({.url = "https://example.org/tile.png"});
///     while (!download.IsDone()) co_await NextFrame();
#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/world/ref.h"

namespace orvane {

struct DownloadRequest {
    /// "file:" followed by a relative path names a file of the content folders.
    std::string url;
    /// Of real time. Only the first second of a long frame counts, since nothing could be sent or read meanwhile.
    double timeoutSeconds = 30;
    std::size_t maxBodyBytes = std::numeric_limits<std::size_t>::max();
};

/// One GET, which starts when it is made and is given up when it is destroyed. Its state changes only between
/// frames, and one from a file is always done by the next.
class Download {
public:
    enum class State { Pending, Succeeded, Failed, TimedOut, TooLarge };
    using Headers = std::vector<std::pair<std::string, std::string>>;

    explicit Download(const DownloadRequest& request);
    ~Download();
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    State GetState() const { return state_; }
    bool IsDone() const { return state_ != State::Pending; }
    /// Empty unless it went wrong: "404 Not Found" (also for a missing file), "Couldn't resolve host" and the like.
    /// It never holds the address, nor any number but the status.
    const std::string& Error() const { return error_; }

    /// As it was sent: still compressed, if it was.
    std::string TakeBody() { return std::move(body_); }
    /// Those of the last response, after any redirects.
    const Headers& ResponseHeaders() const { return headers_; }
    /// Whatever the case of the name. Empty when there is none.
    std::string_view Header(std::string_view name) const;

private:
    friend class Downloads;
    struct Transfer;

    void End(State state, std::string error);

    State state_ = State::Pending;
    std::string error_;
    std::string body_;
    Headers headers_;
    /// Null once the download is done.
    std::unique_ptr<Transfer> transfer_;
};

/// The service that moves every `Download` on at the start of each frame.
class Downloads : public Tracked {
public:
    Downloads();
    ~Downloads();

    bool HasPending() const { return !pending_.empty(); }
    /// Sleeps until a transfer has something to do, for at most `seconds`.
    void Wait(double seconds);

private:
    friend class Download;
    struct Multi;

    void Pump();
    void CollectFinished();

    std::unique_ptr<Multi> multi_;
    std::vector<Download*> pending_;
};

}  // namespace orvane
