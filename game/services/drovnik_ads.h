#pragma once

#include "platform/services/clients.h"
#include "platform/world/component.h"

namespace orvane::game {

/// All of a scene's requests to the ads client. Each is logged by name, and none lets a failure reach the game.
class DrovnikAds final : public Component {
public:
    /// The scene's wrapper; without one, a wrapper that is on no object.
    static DrovnikAds& Instance();
    /// Stores the player's choice and tells the client.
    static void SetUserConsent(bool consent);
    /// What is stored; false before the player has chosen.
    static bool userConsent();

    void initializeAds() const;

    void ShowSmartBanner() const;
    void ShowBigBannerTopLeft() const;
    void ShowBigBannerTopRight() const;
    void HideBanner() const;
    void ShowInterstitial() const;
    void ShowNativeAd() const;
    void HideNativeAd() const;
    void ShowAdIcon() const;
    void HideAdIcon() const;
    void MoreAppsShowAdIcon() const;
    void MoreAppsHideAdIcon() const;

    void ShowRewardedVideo() const;
    void LoadRewardedVideo() const;
    bool IsRewardedVideoAvailable() const;

    /// Open the game's page in the store, and the publisher's.
    void RateUs() const;
    void MoreApps() const;

    int GetSceneIndex() const { return SceneIndex; }

    void ListFields(Fields& fields) override;
    void Awake() override;
    void Start() override;

    /// The placement of this scene's ads.
    int SceneIndex = 0;
};

}  // namespace orvane::game
