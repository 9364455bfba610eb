#pragma once

#include <set>

#include "platform/services/clients.h"
#include "platform/world/routine.h"

namespace orvane {

class SceneObject;

/// Shows the game's own ads, as content/ads/house_ads.json configures them, on the widgets of the template
/// "ads/stage", which outlives the scenes. Only a rewarded video, which the player asks for, takes the whole screen.
class HouseAds final : public AdsClient, public Tracked {
public:
    void Initialise(bool consent) override;
    void SetConsent(bool consent) override;

    void ShowBanner(int placement) override;
    void HideBanner() override;
    void ShowInterstitial(int placement) override;
    void ShowNative(int placement) override;
    void HideNative(int placement) override;
    void ShowIcon(AdIcon icon, int placement) override;
    void HideIcon(AdIcon icon, int placement) override;

    void LoadRewardedVideo(int placement) override;
    bool IsRewardedVideoAvailable(int placement) const override;
    void ShowRewardedVideo(int placement) override;

    std::string RateUsLink() const override;
    std::string MoreAppsLink() const override;

private:
    void BuildStage();
    SceneObject* FindWidget(std::string_view name) const;
    /// Fills a widget of the stage with an ad and shows it. Null when there is no such widget, or it already shows.
    SceneObject* Show(std::string_view widget);
    void Hide(std::string_view widget) const;
    Routine RunInterstitial(Ref<SceneObject> card) const;
    Routine RunVideo(Ref<SceneObject> screen) const;

    Ref<SceneObject> stage_;
    std::string banner_;  ///< The widget that was last shown as the banner.
    std::set<int> loadedVideos_;
    bool interstitialIsVideo_ = false;
    bool consent_ = false;
    /// Counted only with consent, to show another ad each time. Without it, the ad is always the first.
    std::size_t adsSeen_ = 0;
};

}  // namespace orvane
