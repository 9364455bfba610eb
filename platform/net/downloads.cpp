/*
 * Runs transfers through one libcurl multi handle that the service owns. Making a Download
 * resolves its address and creates a Transfer, which joins the multi handle and the pending list.
 * In each input phase Pump lets libcurl read, CollectFinished settles what has ended, and the rest
 * are charged for the time that has passed. End records an outcome and destroys the Transfer,
 * whose destructor leaves the multi handle and the list again, so a download is pending for just
 * as long as it has a Transfer.
 */
#include "platform/net/downloads.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/data/content_folders.h"
#include "platform/net/url.h"
#include "platform/world/application.h"

namespace orvane {
namespace {

// One redirect more makes libcurl fail the transfer.
constexpr long kMaxRedirects = 5;
constexpr long kReceiveBufferBytes = 128 << 10;
/// The most that one frame counts towards a time-out.
constexpr double kLongestCountedFrameSeconds = 1;
/// How long a frame goes on reading while data keeps arriving.
constexpr double kPumpBudgetSeconds = 0.002;

/// In our own words: a server's could hold anything.
std::string StatusText(long status) {
    constexpr std::pair<long, std::string_view> kReasons[] = {
        {400, "Bad Request"}, {401, "Unauthorized"},        {403, "Forbidden"},
        {404, "Not Found"},   {429, "Too Many Requests"},   {500, "Internal Server Error"},
        {502, "Bad Gateway"}, {503, "Service Unavailable"}, {504, "Gateway Timeout"}};
    for (const auto& [code, reason] : kReasons)
        if (code == status) return fmt::format("{} {}", status, reason);
    // Any other status keeps its number: 418 gives "418 Unexpected Status".
    return fmt::format("{} Unexpected Status", status);
}

/// Empty for a success. libcurl's detailed messages name hosts, ports and times, so only its general ones are used.
std::string TransferError(CURL* handle, CURLcode result) {
    long status = 0;
    long systemError = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(handle, CURLINFO_OS_ERRNO, &systemError);
    // A file has no response code, so it stays 0. This is used only after CURLE_OK, since a
    // connection that failed leaves 0 as well.
    const bool isFile = status == 0;
    // Integer division accepts 200 to 299. A 304 gives 3 and counts as an error, although libcurl
    // calls the transfer a success.
    if (result == CURLE_OK) return isFile || status / 100 == 2 ? "" : StatusText(status);
    if (result == CURLE_FILE_COULDNT_READ_FILE) return StatusText(404);
    if (result == CURLE_COULDNT_RESOLVE_HOST) return "Couldn't resolve host";
    // The system's error tells a machine without a network from a server that doesn't answer; both
    // arrive as CURLE_COULDNT_CONNECT.
    if (result == CURLE_COULDNT_CONNECT && (systemError == ENETDOWN || systemError == ENETUNREACH))
        return "The network is offline";
    return curl_easy_strerror(result);
}

// Copies the text, because libcurl's strings belong to the handle, which End cleans up. The -1
// asks for the last request of a redirect chain. A repeated name keeps an entry for each
// occurrence.
Download::Headers LastResponseHeaders(CURL* handle) {
    Download::Headers headers;
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(handle, CURLH_HEADER, -1, header));)
        headers.emplace_back(header->name, header->value);
    return headers;
}

/// Makes a relative file address absolute. Nothing when the content has no such file.
std::optional<std::string> ResolveContentUrl(std::string_view url) {
    constexpr std::string_view kScheme = "file:";
    if (!url.starts_with(kScheme) || url.substr(kScheme.size()).starts_with('/')) return std::string(url);
    url.remove_prefix(kScheme.size());
    // The query is cut off before the lookup; without a "?", find gives npos and the whole text is
    // kept.
    const std::optional<std::filesystem::path> file = FindContentFile(url.substr(0, url.find('?')));
    if (!file) return std::nullopt;
    std::string absolute = "file://";
    for (const std::filesystem::path& name : std::filesystem::absolute(*file).relative_path())
        absolute += "/" + PercentEncode(name.string());
    return absolute;
}

}  // namespace

struct Downloads::Multi {
    Multi() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) handle = curl_multi_init();
        if (!handle) throw std::runtime_error("libcurl could not be started");
    }
    ~Multi() {
        // Every easy handle must have left by now, which ~Downloads sees to by ending what is
        // pending.
        curl_multi_cleanup(handle);
        curl_global_cleanup();
    }
    Multi(const Multi&) = delete;
    Multi& operator=(const Multi&) = delete;

    /// True when a socket became ready within the time.
    bool Poll(int milliseconds) const {
        // Stays 0 if the poll fails or only its time runs out, so both read as nothing ready.
        int ready = 0;
        curl_multi_poll(handle, nullptr, 0, milliseconds, &ready);
        return ready > 0;
    }

    CURLM* handle = nullptr;
};

struct Download::Transfer {
    Transfer(Download& owner, const std::string& url, const DownloadRequest& request)
        : download(owner), maxBodyBytes(request.maxBodyBytes), secondsLeft(request.timeoutSeconds) {
        if (!handle) throw std::bad_alloc();
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // The first address may name a file, but a server's redirect may not lead to one.
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(handle, CURLOPT_USERAGENT, "Orvane");
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name lookup that hangs.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        // CollectFinished gets from a finished handle back to its Transfer through this pointer.
        curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
        curl_multi_add_handle(service->multi_->handle, handle);
        service->pending_.push_back(&download);
    }

    ~Transfer() {
        // The easy handle has to leave the multi handle before it is cleaned up.
        if (service) {
            curl_multi_remove_handle(service->multi_->handle, handle);
            std::erase(service->pending_, &download);
        }
        curl_easy_cleanup(handle);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Called by libcurl from within curl_multi_perform. It is noexcept because an exception must
    // not unwind through C code.
    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) noexcept {
        Transfer& transfer = *static_cast<Transfer*>(self);
        std::string& body = transfer.download.body_;
        // The body never exceeds the limit, so the subtraction can't wrap. With a limit of 100 and
        // 90 bytes held, 10 more fit and 11 are refused. The refusal ends the transfer with
        // CURLE_WRITE_ERROR, which CollectFinished reports as TooLarge.
        if (count > transfer.maxBodyBytes - body.size()) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    Download& download;
    Ref<Downloads> service = Service<Downloads>();
    CURL* handle = curl_easy_init();
    std::size_t maxBodyBytes;
    double secondsLeft;
    double countedUntil = RealSeconds();
};

Download::Download(const DownloadRequest& request) {
    if (const std::optional<std::string> url = ResolveContentUrl(request.url))
        transfer_ = std::make_unique<Transfer>(*this, *url, request);
    else
        End(State::Failed, StatusText(404));
}

// Defaulted here, where Transfer is a complete type. Destroying a pending download cancels it
// through ~Transfer.
Download::~Download() = default;

// The name is copied because curl_strequal needs a terminated string. Of repeated headers the
// first is returned, as a view into headers_.
std::string_view Download::Header(std::string_view name) const {
    const std::string wanted(name);
    for (const auto& [key, value] : headers_)
        if (curl_strequal(key.c_str(), wanted.c_str())) return value;
    return {};
}

void Download::End(State state, std::string error) {
    state_ = state;
    error_ = std::move(error);
    // Swapping with an empty string gives the memory back, which clear() need not do.
    if (state != State::Succeeded) std::string().swap(body_);
    transfer_.reset();
}

Downloads::Downloads() : multi_(std::make_unique<Multi>()) {
    App().On(Phase::Input).Subscribe(*this, [this] { Pump(); });
}

// Each End makes ~Transfer take the download off pending_, which is what lets the loop finish.
Downloads::~Downloads() {
    while (HasPending()) pending_.back()->End(Download::State::Failed, "The application has ended");
}

void Downloads::Wait(double seconds) {
    // Rounding up turns 0.0004 s into 1 ms; rounding down would give 0 and make a waiting loop
    // spin. A wait is capped at one second.
    if (HasPending()) multi_->Poll(static_cast<int>(std::ceil(std::clamp(seconds, 0.0, 1.0) * 1000)));
}

void Downloads::Pump() {
    if (!HasPending()) return;
    // Taken before reading, so the time spent in this Pump is charged in the next one.
    const double now = RealSeconds();
    int running = 0;
    do {
        curl_multi_perform(multi_->handle, &running);
    } while (running > 0 && RealSeconds() < now + kPumpBudgetSeconds && multi_->Poll(0));
    CollectFinished();

    // Only after reading, so that what has arrived is never late.
    for (Download* download : std::vector(pending_)) {
        Download::Transfer& transfer = *download->transfer_;
        // A frame of 5 s takes only 1 s off the allowance, yet countedUntil moves on by all 5, so
        // the remainder is never charged later.
        transfer.secondsLeft -= std::min(now - std::exchange(transfer.countedUntil, now), kLongestCountedFrameSeconds);
        if (transfer.secondsLeft < 0) download->End(Download::State::TimedOut, "The request timed out");
    }
}

void Downloads::CollectFinished() {
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_->handle, &queued)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        Download& download = static_cast<Download::Transfer*>(transfer)->download;
        // Headers and error text must be read before End, which destroys the easy handle and with
        // it the message.
        download.headers_ = LastResponseHeaders(message->easy_handle);
        if (message->data.result == CURLE_WRITE_ERROR)
            download.End(Download::State::TooLarge, "The response is too large");
        else if (std::string error = TransferError(message->easy_handle, message->data.result); !error.empty())
            download.End(Download::State::Failed, std::move(error));
        else
            download.End(Download::State::Succeeded, {});
    }
}

}  // namespace orvane
