/*
 * Passes a scene's ad requests to the ads client, with SceneIndex as the usual placement. Instance
 * and Awake share one slot that settles which wrapper serves the scene. Start then subscribes to
 * ad events, hands over the stored consent and loads a rewarded video; when the client reports
 * such a video as completed, OnAdEvent unlocks the reward. Requests go through RequestAd, except
 * RateUs, which uses Guarded directly.
 */
#include "game/services/drovnik_ads.h"

#include "game/level/scene_instance.h"
#include "game/level/settings_keys.h"
#include "game/metagame/rewards.h"
#include "game/services/guarded.h"
#include "platform/data/fields.h"
#include "platform/services/links.h"
#include "platform/storage/settings_store.h"
#include "platform/world/scenes.h"

namespace orvane::game {
namespace {

constexpr int kTopRightPlacement = 0;
constexpr int kTopLeftPlacement = 1;

// Takes a member function of AdsClient or any callable whose first parameter is the client, since
// std::invoke handles both. The client is fetched inside the guard, so a failure to reach it is
// also caught. The name is logged first and therefore appears even when the request fails.
template <class Operation, class... Args>
void RequestAd(std::string_view name, Operation operation, Args... args) {
    Log(LogLevel::Info, name);
    Guarded([&] { std::invoke(operation, *Clients().ads, args...); });
}

void ReplaceBanner(AdsClient& client, int placement) {
    client.HideBanner();
    client.ShowBanner(placement);
}

void OnAdEvent(AdEvent event) {
    LogInfo("Ads: {}", EnumName(event));
    if (event != AdEvent::RewardedCompleted) return;
    // The reward is dropped if the scene has no RewardedVideo at this moment.
    if (const Ref<RewardedVideo> video = SceneInstance<RewardedVideo>()) video->UnlockReward();
}

}  // namespace

DrovnikAds& DrovnikAds::Instance() {
    Ref<DrovnikAds>& cached = SceneInstance<DrovnikAds>();
    // A caller may come before the wrapper's Awake, so an empty slot is filled by a search. The
    // service fallback is not put in the slot, so a wrapper that appears later is still found.
    if (!cached)
        if (const std::vector<DrovnikAds*> found = FindComponents<DrovnikAds>(); !found.empty()) cached = found.front();
    return cached ? *cached : Service<DrovnikAds>();
}

bool DrovnikAds::userConsent() {
    // Anything but a stored 1 counts as no consent.
    return Settings().GetInt(keys::kConsentAd) == 1;
}

void DrovnikAds::SetUserConsent(bool consent) {
    // Stored before the client is told, so the choice is kept even if the client throws.
    Settings().SetInt(keys::kConsentAd, consent ? 1 : 0);
    RequestAd("SetUserConsent", &AdsClient::SetConsent, consent);
}

void DrovnikAds::ListFields(Fields& fields) {
    fields("SceneIndex", SceneIndex);
}

void DrovnikAds::Awake() {
    Ref<DrovnikAds>& cached = SceneInstance<DrovnikAds>();
    if (!cached) cached = this;
    // Instance may have put this wrapper in the slot before its Awake, so an occupied slot is no
    // proof of a duplicate. A real duplicate takes its whole object with it, not just this
    // component.
    if (cached == this) return;
    SetEnabled(false);
    Destroy(Object());
}

void DrovnikAds::Start() {
    LogInfo("Initialising the ads of {}", ActiveSceneName());
    initializeAds();
}

void DrovnikAds::initializeAds() const {
    RequestAd("initializeAds", [this](AdsClient& client) {
        // Unsubscribing first keeps a repeated call from handling each event twice, which would
        // unlock a reward twice. Consent goes in with Initialise, ahead of the first load.
        client.Happened.Unsubscribe(*this);
        client.Happened.Subscribe(*this, OnAdEvent);
        client.Initialise(userConsent());
        client.LoadRewardedVideo(SceneIndex);
    });
}

void DrovnikAds::ShowSmartBanner() const {
    RequestAd("ShowSmartBanner", ReplaceBanner, SceneIndex);
}

void DrovnikAds::ShowBigBannerTopLeft() const {
    RequestAd("ShowBigBannerTopLeft", ReplaceBanner, kTopLeftPlacement);
}

void DrovnikAds::ShowBigBannerTopRight() const {
    RequestAd("ShowBigBannerTopRight", ReplaceBanner, kTopRightPlacement);
}

void DrovnikAds::HideBanner() const {
    RequestAd("HideBanner", &AdsClient::HideBanner);
}

void DrovnikAds::ShowInterstitial() const {
    RequestAd("ShowInterstitial", &AdsClient::ShowInterstitial, SceneIndex);
}

void DrovnikAds::ShowNativeAd() const {
    RequestAd("ShowNativeAd", &AdsClient::ShowNative, SceneIndex);
}

void DrovnikAds::HideNativeAd() const {
    RequestAd("HideNativeAd", &AdsClient::HideNative, SceneIndex);
}

void DrovnikAds::ShowAdIcon() const {
    RequestAd("ShowAdIcon", &AdsClient::ShowIcon, AdIcon::Plain, SceneIndex);
}

void DrovnikAds::HideAdIcon() const {
    RequestAd("HideAdIcon", &AdsClient::HideIcon, AdIcon::Plain, SceneIndex);
}

void DrovnikAds::MoreAppsShowAdIcon() const {
    RequestAd("MoreAppsShowAdIcon", &AdsClient::ShowIcon, AdIcon::MoreApps, SceneIndex);
}

void DrovnikAds::MoreAppsHideAdIcon() const {
    RequestAd("MoreAppsHideAdIcon", &AdsClient::HideIcon, AdIcon::MoreApps, SceneIndex);
}

void DrovnikAds::ShowRewardedVideo() const {
    RequestAd("ShowRewardedVideo", &AdsClient::ShowRewardedVideo, SceneIndex);
}

void DrovnikAds::LoadRewardedVideo() const {
    RequestAd("LoadRewardedVideo", &AdsClient::LoadRewardedVideo, SceneIndex);
}

bool DrovnikAds::IsRewardedVideoAvailable() const {
    // Remains false if the client throws, so a failure reads as no video.
    bool available = false;
    RequestAd("IsRewardedVideoAvailable",
              [&](const AdsClient& client) { available = client.IsRewardedVideoAvailable(SceneIndex); });
    return available;
}

void DrovnikAds::RateUs() const {
    Guarded([] {
        OpenLink(Clients().ads->RateUsLink());
        // Logged after the link, unlike in RequestAd, so the line is missing when opening it
        // throws.
        LogInfo("RateUs");
    });
}

void DrovnikAds::MoreApps() const {
    RequestAd("MoreApps", [](const AdsClient& client) { OpenLink(client.MoreAppsLink()); });
}

}  // namespace orvane::game
