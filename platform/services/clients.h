/// The outside services that a game talks to. Any operation of a client may throw.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/enum_names.h"
#include "platform/world/event.h"

namespace orvane {

enum class AdEvent {
    Initialised,
    InterstitialShown,
    InterstitialClicked,
    VideoShown,
    VideoClicked,
    RewardedShown,
    RewardedClicked,
    RewardedCompleted,
    PopUpShown,
    NativeLoaded,
    NativeFailed,
};
ORVANE_ENUM_NAMES(AdEvent, Initialised, InterstitialShown, InterstitialClicked, VideoShown, VideoClicked, RewardedShown,
                  RewardedClicked, RewardedCompleted, PopUpShown, NativeLoaded, NativeFailed)

enum class AdIcon { Plain, MoreApps };

/// A placement is an index into the client's configuration. A request that cannot be served does nothing.
class AdsClient {
public:
    virtual ~AdsClient() = default;

    /// Nothing is shown before this. It may be called again.
    virtual void Initialise(bool consent) = 0;
    virtual void SetConsent(bool consent) = 0;

    virtual void ShowBanner(int placement) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial(int placement) = 0;
    virtual void ShowNative(int placement) = 0;
    virtual void HideNative(int placement) = 0;
    virtual void ShowIcon(AdIcon icon, int placement) = 0;
    virtual void HideIcon(AdIcon icon, int placement) = 0;

    virtual void LoadRewardedVideo(int placement) = 0;
    virtual bool IsRewardedVideoAvailable(int placement) const = 0;
    virtual void ShowRewardedVideo(int placement) = 0;

    /// The game's page in the store, and the publisher's.
    virtual std::string RateUsLink() const = 0;
    virtual std::string MoreAppsLink() const = 0;

    Event<AdEvent> Happened;
};

class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    virtual bool IsAvailable() = 0;
    virtual void LogEvent(std::string_view name) = 0;
};

struct PushMessage {
    std::string from;
    /// The user has tapped it.
    bool opened = false;
    /// The values of its data, in their order.
    std::vector<std::string> values;
};

class PushClient {
public:
    virtual ~PushClient() = default;

    virtual bool IsAvailable() = 0;
    /// Nothing is delivered before this.
    virtual void Listen() = 0;

    Event<std::string_view> TokenReceived;
    Event<const PushMessage&> MessageReceived;
    /// Something came that is no message; this says what is wrong with it.
    Event<std::string_view> MessageFailed;
};

/// They start out as the local ones, with which nothing leaves the machine.
struct ServiceClients {
    ServiceClients();

    std::unique_ptr<AdsClient> ads;
    std::unique_ptr<AnalyticsClient> analytics;
    std::unique_ptr<PushClient> push;
};

/// The application's clients.
ServiceClients& Clients();

}  // namespace orvane
