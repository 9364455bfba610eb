/*
 * Fetches an item from the cache or the network and reports the outcome through events.
 * WWW_RequestData wraps Request, whose loop tries the cache, waits for a slot, downloads and lets
 * Conclude sort the result: Accept decodes and caches a body, Refuse rejects a bad one, and
 * HandleError chooses between a retry and giving up. A request that runs to its end finishes in
 * WWW_ThrowEvents, which goes by whether data is held. The requestors have SharedState in common,
 * so one fatal error stops the others until Init clears the flag.
 */
#include "engine/mapdata/download/www_requestor.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/run/messages.h"
#include "engine/foundation/tools/text.h"
#include "engine/mapdata/download/cache_manager.h"
#include "engine/mapdata/io/compression_io.h"
#include "engine/mapdata/io/limits.h"
#include "platform/assets/image.h"
#include "platform/net/downloads.h"
#include "platform/world/service.h"

namespace orvane::engine {
namespace {

/// Attempts count from 0. An error on this one is fatal, whatever it is.
constexpr int kLastAttempt = 3;

// Only the start of the signature. That is enough, because it is compared after DecodeImage has
// accepted the body.
constexpr std::string_view kPngSignature = "\x89PNG";

// A text to look for in the error message, the requestor's flag that records whether it was found,
// whether it rules out a retry, and a hint for the user.
struct ErrorClass {
    std::string_view text;
    bool WWWRequestor::* flag;
    bool isFatal;
    std::string_view advice;
};

/// Of several that match, the last gives the advice.
constexpr ErrorClass kErrorClasses[] = {
    {"401", &WWWRequestor::isUnauthorized, true, "Please ensure you are using a valid credentials for this service."},
    {"404", &WWWRequestor::isNotFound, true,
     "Try adjusting your zoom level as it may be out of scope for this service. Another cause of this error is that "
     "the URL is not valid."},
    {"503", &WWWRequestor::isServiceUnavailable, true,
     "This service may be throttling your requests due to a high number of requests. Lowering the number of tile "
     "download threads via the Orvane Datasource may help."},
    {"Couldn't resolve host", &WWWRequestor::isHostNotResolved, false,
     "If this is an image service, try adjusting your zoom level as it may be out of scope."},
    {"offline", &WWWRequestor::isOffline, true, "Please ensure your internet connection is enabled."},
};

/// A place among the open requests, given back however the request ends.
class OpenRequestSlot {
public:
    OpenRequestSlot() { ++WWWRequestor::Shared().openWWWCallCount; }
    ~OpenRequestSlot() { --WWWRequestor::Shared().openWWWCallCount; }
    // A copy would give the same place back twice.
    OpenRequestSlot(const OpenRequestSlot&) = delete;
    OpenRequestSlot& operator=(const OpenRequestSlot&) = delete;
};

}  // namespace

WWWRequestor::SharedState& WWWRequestor::Shared() {
    return Service<SharedState>();
}

void WWWRequestor::Init() {
    // Nothing else here lowers this flag. After a fatal error, requests fail until the next Init,
    // even those whose data is cached.
    Shared().abortAllRequests = false;
    Shared().failedRequestCount = 0;
}

// The parameters are taken by value so that the coroutine keeps them from frame to frame. The
// reference is tested before each step, so Request, which uses the requestor's members, is not
// resumed after that is gone.
Routine WWWRequestor::WhileAlive(Ref<const WWWRequestor> requestor, Routine routine) {
    while (requestor && routine.Step()) co_await NextFrame();
}

Routine WWWRequestor::WWW_RequestData(std::string url, int attempt) {
    return WhileAlive(*this, Request(std::move(url), attempt));
}

Routine WWWRequestor::Request(std::string url, int attempt) {
    // A reference, so that the loop notices when another request changes the count or the abort
    // flag between frames.
    const SharedState& shared = Shared();
    const DownloadRequest request{.url = url, .timeoutSeconds = shared.timeoutSeconds, .maxBodyBytes = kMaxBodyBytes};
    Reset();
    // The cache is tried again before each retry, so a file that another request has saved
    // meanwhile ends the loop. After an abort not even the cache is read, and the emptied data
    // fields turn the outcome into a failure.
    for (; !shared.abortAllRequests && !Cache_TryLoad(); ++attempt) {
        while (shared.openWWWCallCount > maxOpenWWWCallCount) co_await NextFrame();
        // The abort may have come during the wait, and then no download must start.
        if (shared.abortAllRequests) break;

        const OpenRequestSlot slot;
        Download response(request);
        do {
            co_await NextFrame();
        } while (!response.IsDone() && !shared.abortAllRequests);
        if (Conclude(response, url, attempt) == Outcome::Done) break;
        // The slot is still held during this pause and is given back before the next attempt takes
        // a new one.
        co_await NextFrame();
    }
    WWW_ThrowEvents();
}

void WWWRequestor::Reset() {
    isLoaded = isFailedToLoad = isTimeOut = isCorrupt = false;
    ClearData();
    // Takes back this requestor's earlier failure. The total can already be 0 if Init ran since
    // then, and it must not drop below that.
    if (std::exchange(isCountedMissing_, false) && Shared().failedRequestCount > 0) --Shared().failedRequestCount;
}

void WWWRequestor::ClearData() {
    dataAsText.clear();
    dataAsImage.reset();
    dataAsBytes.reset();
}

void WWWRequestor::MarkMissing() {
    isLoaded = false;
    // Counts a requestor once until its next Reset: one that fails and then gets
    // Notify_FailedToLoad adds 1, not 2.
    if (!std::exchange(isCountedMissing_, true)) ++Shared().failedRequestCount;
}

WWWRequestor::Outcome WWWRequestor::Conclude(Download& response, const std::string& url, int attempt) {
    switch (response.GetState()) {
        // Only this state can lead to a retry. A time-out or a refused body ends the request at
        // once.
        case Download::State::Failed: return HandleError(response, url, attempt);
        case Download::State::Succeeded: Accept(response, url); break;
        case Download::State::TooLarge: Refuse(response.Error(), url); break;
        case Download::State::TimedOut:
            isTimeOut = true;
            lastErrorText = response.Error();
            PrintMessage(
                fmt::format("A 3rd party server took too long to respond when Orvane attempted to load data via '{}'.",
                            HideSecrets(url)),
                ConsoleMessageType::Warning);
            break;
        case Download::State::Pending: break;  // Another request's fatal error has cut this one short.
    }
    return Outcome::Done;
}

void WWWRequestor::Accept(Download& response, const std::string& url) {
    std::string body;
    try {
        body = GetRawBytes(response);
    } catch (const std::runtime_error& error) {
        return Refuse(error.what(), url);
    }

    if (wwwDataType == WWWDataType::Text) {
        dataAsText = std::move(body);
    } else if (wwwDataType == WWWDataType::Bytes) {
        dataAsBytes = std::move(body);
    } else if (std::optional<Image> image = DecodeImage(body)) {
        dataAsImage = std::make_shared<Image>(std::move(*image));
        // The cache keeps pictures as PNG, and encoding one costs more than all the rest of its download.
        if (body.starts_with(kPngSignature)) dataAsBytes = std::move(body);
    }
    // An image that does not decode has left the fields empty and is caught here, as is empty
    // text. An empty body of type Bytes passes, because the optional is set. DecodeData has to
    // come before the save, or unusable data would reach the cache.
    if (!IsDataLoaded() || !DecodeData()) return Refuse("The response does not decode", url);
    Cache_TrySave();
}

void WWWRequestor::Refuse(std::string reason, const std::string& url) {
    // Emptying the fields is what makes WWW_ThrowEvents report a failure, since isFailedToLoad is
    // left for fatal errors.
    ClearData();
    isCorrupt = true;
    lastErrorText = std::move(reason);
    ReportCorruptData(url);
}

void WWWRequestor::ReportCorruptData(const std::string& url) const {
    PrintMessage(fmt::format("The data from '{}' is corrupt: {}.", HideSecrets(url), lastErrorText),
                 ConsoleMessageType::Warning);
}

WWWRequestor::Outcome WWWRequestor::HandleError(const Download& response, const std::string& url, int attempt) {
    lastErrorText = response.Error();
    // Counting from 0, errors on attempts 0, 1 and 2 can be retried and are announced as 1, 2 and
    // 3. An error on attempt 3 is fatal without a look at its text, which makes four downloads at
    // most.
    const ErrorVerdict verdict = attempt >= kLastAttempt ? ErrorVerdict{.isFatal = true} : TryCheckForKnownFatalError();
    if (!verdict.isFatal) {
        PrintMessage(fmt::format("Reattempting ({}) to load tile after receiving the following error : {}", attempt + 1,
                                 lastErrorText),
                     ConsoleMessageType::Warning);
        return Outcome::Retry;
    }

    isFailedToLoad = true;
    // The first fatal error raises the flag and is printed; requests that fail after it end
    // without a message.
    if (std::exchange(Shared().abortAllRequests, true)) return Outcome::Done;
    PrintMessage(fmt::format(
        "The following error occurred attempting to retrieve the following url from the WWW : '{}' : \n{}. {}",
        HideSecrets(url), lastErrorText, verdict.advice));
    PrintMessage(" Details : \n" + HideSecrets(MiscTools::DictToString(response.ResponseHeaders())));
    return Outcome::Done;
}

WWWRequestor::ErrorVerdict WWWRequestor::TryCheckForKnownFatalError() {
    ErrorVerdict verdict;
    for (const ErrorClass& errorClass : kErrorClasses) {
        // Each row is visited and its flag assigned either way, which clears what an earlier
        // attempt had set. A text with both "503" and "offline" sets two flags, is fatal and takes
        // the advice for "offline".
        this->*errorClass.flag = lastErrorText.find(errorClass.text) != std::string::npos;
        if (!(this->*errorClass.flag)) continue;
        verdict.isFatal |= errorClass.isFatal;
        verdict.advice = errorClass.advice;
    }
    verdict.advice +=
        fmt::format(" The last request for mapping data returned the following error '{}'.", lastErrorText);
    return verdict;
}

std::string WWWRequestor::GetRawBytes(Download& response) {
    std::string body = response.TakeBody();
    if (MiscTools::EqualsIgnoringCase(response.Header("Content-Encoding"), "gzip"))
        if (std::optional<std::string> inflated = CompressionIO::TryDecompress_Gzip(body)) return std::move(*inflated);
    // Also reached when the header names gzip but nothing was inflated: the body is then passed on
    // as it came.
    return body;
}

bool WWWRequestor::Cache_TryLoad() {
    const std::string path = Cache_GetRelativePathName();
    if (path.empty()) return false;
    const OrvaneCacheManager& cache = OrvaneCacheManager::Instance();
    switch (wwwDataType) {
        case WWWDataType::Text: dataAsText = cache.LoadAsText(path); break;
        case WWWDataType::Image: dataAsImage = cache.LoadAsTexture(path); break;
        case WWWDataType::Bytes: dataAsBytes = cache.LoadAsBytes(path); break;
    }
    if (!IsDataLoaded()) return false;
    if (DecodeData()) return true;
    ClearData();
    // The file has to go, because the cache does not overwrite: the fresh download could not be
    // saved in its place.
    cache.Remove(path);
    return false;
}

bool WWWRequestor::Cache_TrySave() {
    const std::string path = Cache_GetRelativePathName();
    if (path.empty()) return false;
    OrvaneCacheManager& cache = OrvaneCacheManager::Instance();
    if (wwwDataType == WWWDataType::Text) return cache.SaveAsText(dataAsText, path);
    // Holds the body for type Bytes, and for an image that arrived as PNG, which is thus stored
    // unchanged. Other images are encoded below.
    if (dataAsBytes) return cache.SaveAsBytes(*dataAsBytes, path);
    return cache.SaveAsPNG(dataAsImage.get(), path);
}

void WWWRequestor::Notify_FailedToLoad() {
    // Without this the next request would find the same unusable file again.
    if (const std::string path = Cache_GetRelativePathName(); !path.empty())
        OrvaneCacheManager::Instance().Remove(path);
    MarkMissing();
    onFailedToLoad.Raise(*this);
}

void WWWRequestor::WWW_ThrowEvents() {
    // Cached and downloaded data both arrive here, so listeners cannot tell them apart. Without
    // data, the general failure event comes before the specific ones.
    if (IsDataLoaded()) {
        isLoaded = true;
        onLoadedE.Raise(*this);
        return;
    }
    MarkMissing();
    onFailedToLoad.Raise(*this);
    if (isUnauthorized) onWasUnauthorized.Raise(*this);
    if (isNotFound) onWasNotFound.Raise(*this);
    if (isTimeOut) onWasTimedOut.Raise(*this);
}

void WWWRequestor::WWW_RemoveEvents() {
    onLoadedE.Clear();
    onFailedToLoad.Clear();
}

bool WWWRequestor::IsDataLoaded() const {
    // Bytes count as loaded even when empty, text does not. A fatal error overrides whatever the
    // fields hold.
    return !isFailedToLoad && (!dataAsText.empty() || dataAsImage || dataAsBytes);
}

std::string WWWRequestor::ToString() const {
    return fmt::format("[WWWRequestor: cache file name = {} ]", Cache_GetRelativePathName());
}

}  // namespace orvane::engine
