#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane::test {

/// A real HTTP server on 127.0.0.1, which misbehaves on request.
class LoopbackServer {
public:
    struct Request {
        std::string path;
        /// The path and the query, as they were sent.
        std::string target;
        /// How many requests for this path came before.
        int earlier = 0;
    };

    enum class Fault {
        None,
        Cut,    ///< Hangs up half-way through the body.
        Stall,  ///< Says nothing while the server lives.
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        Fault fault = Fault::None;
    };

    /// It runs on the server's threads, one call at a time.
    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT"
    const std::string& Address() const { return address_; }
    /// All that have arrived, oldest first.
    std::vector<Request> Requests() const;
    /// Runs `change` between two calls of the handler, so that it may change what the handler reads even while a
    /// request that the client gave up on is still being answered.
    void BetweenRequests(const std::function<void()>& change);

private:
    struct Server;

    std::unique_ptr<Server> server_;
    std::string address_;
};

std::string Gzip(std::string_view bytes);

}  // namespace orvane::test
