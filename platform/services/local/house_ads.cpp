#include "platform/services/local/house_ads.h"

#include "platform/assets/texture.h"
#include "platform/data/fields.h"
#include "platform/services/links.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/ui/ui_system.h"
#include "platform/world/clock.h"
#include "platform/world/log.h"
#include "platform/world/scenes.h"
#include "platform/world/service.h"

namespace orvane {
namespace {

struct HouseAd {
    std::string headline;
    std::string body;
    std::shared_ptr<Texture> picture;

    void ListFields(Fields& fields) {
        fields("headline", headline);
        fields("body", body);
        fields("picture", picture);
    }
};

/// What one placement serves.
struct AdPlacement {
    std::string banner;  ///< A widget of the stage.
    bool interstitial = false;
    bool native = false;
    bool icons = false;
    bool rewardedVideo = false;

    void ListFields(Fields& fields) {
        fields("banner", banner);
        fields("interstitial", interstitial);
        fields("native", native);
        fields("icons", icons);
        fields("rewardedVideo", rewardedVideo);
    }
};

struct HouseAdSettings {
    std::string rateUsLink;
    std::string moreAppsLink;
    float videoSeconds = 0;
    std::vector<HouseAd> ads;
    std::vector<AdPlacement> placements;

    void ListFields(Fields& fields) {
        fields("rateUsLink", rateUsLink);
        fields("moreAppsLink", moreAppsLink);
        fields("videoSeconds", videoSeconds);
        fields("ads", ads);
        fields("placements", placements);
    }
};

const HouseAdSettings& AdSettings() {
    return *LoadResource<HouseAdSettings>("ads/house_ads");
}

AdPlacement PlacementAt(int index) {
    const std::vector<AdPlacement>& placements = AdSettings().placements;
    return index >= 0 && std::cmp_less(index, placements.size()) ? placements[index] : AdPlacement();
}

std::string_view IconWidget(AdIcon icon) {
    return icon == AdIcon::Plain ? "IconAd" : "MoreAppsIconAd";
}

/// The component of a widget's part; null for a widget that goes without that part.
template <class T>
T* WidgetPart(SceneObject& widget, std::string_view name) {
    const SceneObject* part = widget.FindInSubtree(name);
    return part ? part->GetComponent<T>() : nullptr;
}

bool IsPressedBeside(const SceneObject& widget) {
    const Pointer& pointer = Input().Primary();
    if (!pointer.pressed) return false;
    const SceneObject* hit = Service<UiSystem>().WidgetAt(pointer.position);
    return !hit || !hit->IsWithin(widget);
}

}  // namespace

void HouseAds::Initialise(bool consent) {
    SetConsent(consent);
    if (!stage_) BuildStage();
    Happened.Raise(AdEvent::Initialised);
}

void HouseAds::BuildStage() {
    stage_ = Instantiate(LoadTemplate("ads/stage"));
    KeepAcrossScenes(*stage_);
    const auto onClick = [this](std::string_view name, std::function<void()> action) {
        if (auto* button = WidgetPart<UiButton>(*stage_, name)) button->Clicked.Subscribe(*this, std::move(action));
    };
    onClick("MoreAppsIconAd", [this] { OpenLink(MoreAppsLink()); });
    onClick("FollowInterstitial", [this] {
        Happened.Raise(AdEvent::InterstitialClicked);
        OpenLink(RateUsLink());
    });
}

void HouseAds::SetConsent(bool consent) {
    if (consent != consent_) LogInfo("House ads: consent {}", consent ? "given" : "withdrawn");
    consent_ = consent;
    if (!consent) adsSeen_ = 0;
}

SceneObject* HouseAds::FindWidget(std::string_view name) const {
    return stage_ && !name.empty() ? stage_->FindInSubtree(name) : nullptr;
}

SceneObject* HouseAds::Show(std::string_view widget) {
    SceneObject* object = FindWidget(widget);
    const std::vector<HouseAd>& ads = AdSettings().ads;
    if (!object || object->ActiveSelf() || ads.empty()) return nullptr;

    const HouseAd& ad = ads[adsSeen_ % ads.size()];
    if (consent_) ++adsSeen_;
    if (auto* headline = WidgetPart<UiText>(*object, "AdHeadline")) headline->text = ad.headline;
    if (auto* body = WidgetPart<UiText>(*object, "AdBody")) body->text = ad.body;
    if (auto* picture = WidgetPart<UiImage>(*object, "AdPicture")) picture->texture = ad.picture;
    object->SetActive(true);
    return object;
}

void HouseAds::Hide(std::string_view widget) const {
    if (SceneObject* object = FindWidget(widget)) object->SetActive(false);
}

void HouseAds::ShowBanner(int placement) {
    HideBanner();
    banner_ = PlacementAt(placement).banner;
    Show(banner_);
}

void HouseAds::HideBanner() {
    Hide(banner_);
}

void HouseAds::ShowInterstitial(int placement) {
    SceneObject* card = PlacementAt(placement).interstitial ? Show("InterstitialAd") : nullptr;
    if (!card) return;
    Happened.Raise(AdEvent::InterstitialShown);
    StartRoutine(*this, RunInterstitial(card));
}

/// Beside its own button, a press anywhere else closes it, and so does leaving the scene.
Routine HouseAds::RunInterstitial(Ref<SceneObject> card) const {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the name changes while this waits.
    const std::string scene = ActiveSceneName();
    do co_await NextFrame();
    while (card && card->ActiveSelf() && !IsPressedBeside(*card) && ActiveSceneName() == scene);
    if (card) card->SetActive(false);
}

void HouseAds::ShowNative(int placement) {
    Happened.Raise(PlacementAt(placement).native && Show("NativeAd") ? AdEvent::NativeLoaded : AdEvent::NativeFailed);
}

void HouseAds::HideNative(int /*placement*/) {
    Hide("NativeAd");
}

void HouseAds::ShowIcon(AdIcon icon, int placement) {
    if (PlacementAt(placement).icons) Show(IconWidget(icon));
}

void HouseAds::HideIcon(AdIcon icon, int /*placement*/) {
    Hide(IconWidget(icon));
}

void HouseAds::LoadRewardedVideo(int placement) {
    if (PlacementAt(placement).rewardedVideo) loadedVideos_.insert(placement);
}

bool HouseAds::IsRewardedVideoAvailable(int placement) const {
    return stage_ && loadedVideos_.contains(placement);
}

void HouseAds::ShowRewardedVideo(int placement) {
    SceneObject* screen = IsRewardedVideoAvailable(placement) ? Show("RewardedAd") : nullptr;
    if (!screen) return;
    Happened.Raise(AdEvent::RewardedShown);
    StartRoutine(*this, RunVideo(screen));
}

/// A video that is closed before its end earns nothing.
Routine HouseAds::RunVideo(Ref<SceneObject> screen) const {
    const double start = Time().unscaledTime;
    const float length = AdSettings().videoSeconds;
    while (screen && screen->ActiveSelf()) {
        const auto played = static_cast<float>(Time().unscaledTime - start);
        if (played >= length) {
            screen->SetActive(false);
            Happened.Raise(AdEvent::RewardedCompleted);
            break;
        }
        if (auto* bar = WidgetPart<UiImage>(*screen, "Progress")) bar->fillAmount = played / length;
        co_await NextFrame();
    }
}

std::string HouseAds::RateUsLink() const {
    return AdSettings().rateUsLink;
}

std::string HouseAds::MoreAppsLink() const {
    return AdSettings().moreAppsLink;
}

}  // namespace orvane
