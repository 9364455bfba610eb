#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/world/event.h"
#include "platform/world/routine.h"

namespace orvane {
class Download;
class Image;
}  // namespace orvane

namespace orvane::engine {

/// Which of a request's data fields holds its result, and how the cache keeps it.
enum class WWWDataType { Text = 0, Image = 1, Bytes = 2 };

/// One thing to fetch: from the cache if it is there, else from the network, with a time-out and retries.
/// The outcome arrives as events. A request whose requestor is destroyed ends quietly.
class WWWRequestor : public Tracked {
public:
    static constexpr int TIMEOUT_SECS = 7;
    /// A request waits while more than this many are open.
    static constexpr int maxOpenWWWCallCount = 128;

    /// What all requests have in common.
    struct SharedState {
        /// Set by a fatal error: every request that is waiting or starts later fails without a word.
        bool abortAllRequests = false;
        int openWWWCallCount = 0;
        /// Requestors whose latest request failed, or whose data turned out to be unreadable.
        int failedRequestCount = 0;
        double timeoutSeconds = TIMEOUT_SECS;
    };
    static SharedState& Shared();

    /// Forgets the failures of earlier runs.
    static void Init();
    /// True when something asked for since `Init` has not arrived, for whatever reason.
    static bool IsDataMissing() { return Shared().abortAllRequests || Shared().failedRequestCount > 0; }

    WWWRequestor() = default;
    WWWRequestor(const WWWRequestor&) = delete;
    WWWRequestor& operator=(const WWWRequestor&) = delete;
    virtual ~WWWRequestor() = default;

    /// A GET, with its retries. What the cache holds is delivered in the routine's first step.
    Routine WWW_RequestData(std::string url, int attempt = 0);

    /// For a reader that finds loaded data unusable: drops it from the cache and raises `onFailedToLoad`.
    void Notify_FailedToLoad();

    virtual std::string ToString() const;
    virtual bool IsDataLoaded() const;
    /// Below the cache folder; empty for a request that is not cached.
    virtual std::string Cache_GetRelativePathName() const { return {}; }
    /// A cached file that does not decode is deleted, and counts as not found.
    virtual bool Cache_TryLoad();
    virtual bool Cache_TrySave();
    virtual void WWW_RemoveEvents();
    virtual void WWW_ThrowEvents();

    /// The body, inflated when the response says so. Throws when it is damaged or too large.
    static std::string GetRawBytes(Download& response);

    struct ErrorVerdict {
        bool isFatal = false;
        std::string advice;
    };
    /// Sets the error classes from `lastErrorText`.
    ErrorVerdict TryCheckForKnownFatalError();

    WWWDataType wwwDataType = WWWDataType::Text;
    std::string dataAsText;
    std::shared_ptr<Image> dataAsImage;
    std::optional<std::string> dataAsBytes;

    bool isLoaded = false;
    /// The request ended with a fatal error.
    bool isFailedToLoad = false;
    bool isUnauthorized = false;
    bool isNotFound = false;
    bool isTimeOut = false;
    bool isHostNotResolved = false;
    bool isOffline = false;
    bool isServiceUnavailable = false;
    /// A body arrived, but it was too large or did not decode.
    bool isCorrupt = false;
    std::string lastErrorText;

    Event<WWWRequestor&> onLoadedE;
    Event<WWWRequestor&> onFailedToLoad;
    /// These follow `onFailedToLoad`.
    Event<WWWRequestor&> onWasUnauthorized, onWasNotFound, onWasTimedOut;

protected:
    /// Turns the data field of `wwwDataType`, downloaded or cached, into whatever the kind keeps. False when that
    /// cannot be done: then the data is never cached, and a download fails with `isCorrupt`.
    virtual bool DecodeData() { return true; }
    /// Tells the user about a body that was refused; `lastErrorText` says why.
    virtual void ReportCorruptData(const std::string& url) const;
    /// The text as it may be shown.
    virtual std::string HideSecrets(std::string text) const { return text; }

private:
    enum class Outcome { Done, Retry };

    /// Steps a routine of the requestor's for as long as that exists.
    static Routine WhileAlive(Ref<const WWWRequestor> requestor, Routine routine);
    Routine Request(std::string url, int attempt);
    void Reset();
    void ClearData();
    void MarkMissing();
    Outcome Conclude(Download& response, const std::string& url, int attempt);
    void Accept(Download& response, const std::string& url);
    void Refuse(std::string reason, const std::string& url);
    Outcome HandleError(const Download& response, const std::string& url, int attempt);

    bool isCountedMissing_ = false;
};

}  // namespace orvane::engine
