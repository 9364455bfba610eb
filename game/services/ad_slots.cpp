/*
 * Turns the enabling and disabling of a panel into ad requests. AdSlot owns both callbacks, logs
 * the concrete type and hands the current DrovnikAds to the subclass's Come or Go. A subclass
 * without its own Go requests nothing when it is disabled.
 */
#include "game/services/ad_slots.h"

#include "game/services/drovnik_ads.h"
#include "platform/world/log.h"

namespace orvane::game {

void AdSlot::OnEnable() {
    LogInfo("{} enabled", Type().name);
    // The wrapper is looked up for each call and not kept, so a slot holds no reference that could
    // outlive it.
    Come(DrovnikAds::Instance());
}

void AdSlot::OnDisable() {
    LogInfo("{} disabled", Type().name);
    Go(DrovnikAds::Instance());
}

// This class has no Go, so disabling the panel leaves its banner up until the component is
// destroyed.
void LoadingAd::OnDestroy() {
    DrovnikAds::Instance().HideBanner();
}

void LoadingAd::Come(const DrovnikAds& ads) const {
    ads.ShowBigBannerTopRight();
    ads.ShowBigBannerTopLeft();
}

void PanelAds::Come(const DrovnikAds& ads) const {
    ads.ShowBigBannerTopRight();
    ads.ShowBigBannerTopLeft();
    ads.ShowInterstitial();
}

void PanelAds::Go(const DrovnikAds& ads) const {
    // Showing the smart banner first hides the banner that Come put up.
    ads.ShowSmartBanner();
}

void SceneEntryAds::Come(const DrovnikAds& ads) const {
    ads.ShowInterstitial();
    ads.ShowSmartBanner();
}

void ShowSmartBanner::Come(const DrovnikAds& ads) const {
    ads.ShowSmartBanner();
}

void PrivacyPolicyAd::Come(const DrovnikAds& ads) const {
    ads.HideBanner();
}

void PrivacyPolicyAd::Go(const DrovnikAds& ads) const {
    ads.ShowSmartBanner();
}

void DrovnikIconAd::Come(const DrovnikAds& ads) const {
    ads.ShowAdIcon();
}

void DrovnikIconAd::Go(const DrovnikAds& ads) const {
    ads.HideAdIcon();
}

void MoreAppsAdIcon::Come(const DrovnikAds& ads) const {
    ads.MoreAppsShowAdIcon();
}

void MoreAppsAdIcon::Go(const DrovnikAds& ads) const {
    ads.MoreAppsHideAdIcon();
}

void DrovnikNativeAd::Come(const DrovnikAds& ads) const {
    ads.ShowNativeAd();
}

void DrovnikNativeAd::Go(const DrovnikAds& ads) const {
    ads.HideNativeAd();
}

}  // namespace orvane::game
