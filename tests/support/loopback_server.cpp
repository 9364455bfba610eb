#include "tests/support/loopback_server.h"

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <httplib.h>
#include <zlib.h>

namespace orvane::test {
namespace {

/// An open connection holds a thread, and the engine opens this many and a few more.
constexpr std::size_t kServerThreads = 140;

}  // namespace

struct LoopbackServer::Server {
    void Answer(const httplib::Request& received, httplib::Response& response) {
        std::unique_lock lock(mutex);
        const auto earlier = std::ranges::count(requests, received.path, &Request::path);
        requests.push_back({received.path, received.target, static_cast<int>(earlier)});
        Reply reply = handler(requests.back());
        if (reply.fault == Fault::Stall) closed.wait(lock, [this] { return isClosing; });

        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        if (reply.fault != Fault::Cut) {
            response.set_content(reply.body, "application/octet-stream");
            return;
        }
        response.set_content_provider(reply.body.size(), "application/octet-stream",
                                      [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    }

    Handler handler;
    httplib::Server http;
    std::thread listener;
    std::mutex mutex;
    std::condition_variable closed;
    bool isClosing = false;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Handler handler) : server_(std::make_unique<Server>()) {
    std::signal(SIGPIPE, SIG_IGN);  // Clients hang up on purpose.
    server_->handler = std::move(handler);
    httplib::Server& http = server_->http;
    const auto answer = [this](const auto& request, auto& response) { server_->Answer(request, response); };
    http.Get(".*", answer).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    http.new_task_queue = [] { return new httplib::ThreadPool(kServerThreads); };

    socket_t listening = INVALID_SOCKET;
    http.set_socket_options([&listening](socket_t socket) { listening = socket; });
    const int port = http.bind_to_any_port("127.0.0.1");
    // The library's own queue holds five connections, and a sixth would wait a second for its retry.
    if (port < 0 || ::listen(listening, SOMAXCONN) != 0) throw std::runtime_error("cannot listen on 127.0.0.1");
    address_ = "http://127.0.0.1:" + std::to_string(port);

    server_->listener = std::thread([&http] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
    // The library, which is not built with the thread sanitizer, makes a table of request methods when it reads its
    // first request, and the sanitizer cannot see that the threads reading the table later wait until it is made. This
    // request makes it before any client's, which the sanitizer sees come after the answer. No handler takes the
    // method, so the request is not counted.
    httplib::Client(address_).Options("/");
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(server_->mutex);
        server_->isClosing = true;
    }
    server_->closed.notify_all();
    server_->http.stop();
    server_->listener.join();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(server_->mutex);
    return server_->requests;
}

void LoopbackServer::BetweenRequests(const std::function<void()>& change) {
    const std::scoped_lock lock(server_->mutex);
    change();
}

std::string Gzip(std::string_view bytes) {
    constexpr int kGzipWindowBits = MAX_WBITS + 16;
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzipWindowBits, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

}  // namespace orvane::test
