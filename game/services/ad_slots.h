/// Components that request ads when their panel comes, and give them back when it goes.
#pragma once

#include "platform/world/component.h"

namespace orvane::game {

class DrovnikAds;

class AdSlot : public Component {
public:
    void OnEnable() final;
    void OnDisable() final;

private:
    virtual void Come(const DrovnikAds& ads) const = 0;
    virtual void Go(const DrovnikAds& /*ads*/) const {}
};

/// For the panel of an ad break.
class PanelAds final : public AdSlot {
    void Come(const DrovnikAds& ads) const override;
    void Go(const DrovnikAds& ads) const override;
};

/// For a loading panel, which goes with its scene.
class LoadingAd final : public AdSlot {
public:
    void OnDestroy() override;

private:
    void Come(const DrovnikAds& ads) const override;
};

/// An interstitial, and then the banner.
class SceneEntryAds : public AdSlot {
    void Come(const DrovnikAds& ads) const override;
};
class BackToMainMenuAd final : public SceneEntryAds {};
class SelectionSceneAds final : public SceneEntryAds {};

class ShowSmartBanner final : public AdSlot {
    void Come(const DrovnikAds& ads) const override;
};

/// Keeps the banner away while the privacy text shows.
class PrivacyPolicyAd final : public AdSlot {
    void Come(const DrovnikAds& ads) const override;
    void Go(const DrovnikAds& ads) const override;
};

class DrovnikIconAd final : public AdSlot {
    void Come(const DrovnikAds& ads) const override;
    void Go(const DrovnikAds& ads) const override;
};

class MoreAppsAdIcon final : public AdSlot {
    void Come(const DrovnikAds& ads) const override;
    void Go(const DrovnikAds& ads) const override;
};

class DrovnikNativeAd final : public AdSlot {
    void Come(const DrovnikAds& ads) const override;
    void Go(const DrovnikAds& ads) const override;
};

}  // namespace orvane::game
