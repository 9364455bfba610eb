/*
 * Fills the widgets of one long-lived stage with ads from a configuration file. A request looks up
 * its placement, and if that allows the kind of ad, the shared Show step picks an ad, fills the
 * widget and activates it. Interstitials and rewarded videos then run a routine that watches the
 * widget frame by frame until it closes. Initialise must come first: without the stage no widget
 * is found, so nothing is shown.
 */
#include "platform/services/local/house_ads.h"

#include "platform/assets/texture.h"
#include "platform/data/fields.h"
#include "platform/services/links.h"
#include "platform/services/store.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/ui/notice.h"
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
    /// The interstitial is a video, and closes at its end.
    bool video = false;
    bool native = false;
    bool icons = false;
    bool rewardedVideo = false;

    void ListFields(Fields& fields) {
        fields("banner", banner);
        fields("interstitial", interstitial);
        fields("video", video);
        fields("native", native);
        fields("icons", icons);
        fields("rewardedVideo", rewardedVideo);
    }
};

struct HouseAdSettings {
    // One length for video interstitials and rewarded videos alike.
    float videoSeconds = 0;
    std::vector<HouseAd> ads;
    std::vector<AdPlacement> placements;

    // The strings are the keys of the configuration file, so renaming one means changing the file
    // as well.
    void ListFields(Fields& fields) {
        fields("videoSeconds", videoSeconds);
        fields("ads", ads);
        fields("placements", placements);
    }
};

const HouseAdSettings& AdSettings() {
    return *LoadResource<HouseAdSettings>("ads/house_ads");
}

// An index out of range gives a default placement, which serves nothing. Callers therefore need no
// check of their own.
AdPlacement PlacementAt(int index) {
    const std::vector<AdPlacement>& placements = AdSettings().placements;
    return index >= 0 && std::cmp_less(index, placements.size()) ? placements[index] : AdPlacement();
}

// These names must match the widgets of the stage template.
std::string_view IconWidget(AdIcon icon) {
    return icon == AdIcon::Plain ? "IconAd" : "MoreAppsIconAd";
}

/// The component of a widget's part; null for a widget that goes without that part.
template <class T>
T* WidgetPart(SceneObject& widget, std::string_view name) {
    const SceneObject* part = widget.FindInSubtree(name);
    return part ? part->GetComponent<T>() : nullptr;
}

/// Moves the bar of a video that began at that unscaled time. True once it has played to its end.
bool AdvanceVideo(SceneObject& widget, double start) {
    // With a length of 20 seconds, a video begun at 100 is a quarter through at 105. Unscaled time
    // keeps it running while the game's time is slowed or stopped.
    const double played = (Time().unscaledTime - start) / AdSettings().videoSeconds;
    if (auto* bar = WidgetPart<UiImage>(widget, "Progress")) bar->fillAmount = static_cast<float>(played);
    return played >= 1;
}

// A press that hits no widget at all also counts as beside; one on a part of the widget does not.
bool IsPressedBeside(const SceneObject& widget) {
    const Pointer& pointer = Input().Primary();
    if (!pointer.pressed) return false;
    const SceneObject* hit = Service<UiSystem>().WidgetAt(pointer.position);
    return !hit || !hit->IsWithin(widget);
}

}  // namespace

void HouseAds::Initialise(bool consent) {
    SetConsent(consent);
    // Built only once, so a repeated call does not subscribe the buttons a second time. The event
    // comes last, when listeners can already show ads.
    if (!stage_) BuildStage();
    Happened.Raise(AdEvent::Initialised);
}

void HouseAds::BuildStage() {
    stage_ = Instantiate(LoadTemplate("ads/stage"));
    KeepAcrossScenes(*stage_);
    // A stage that lacks a button simply goes without its action.
    const auto onClick = [this](std::string_view name, std::function<void()> action) {
        if (auto* button = WidgetPart<UiButton>(*stage_, name)) button->Clicked.Subscribe(*this, std::move(action));
    };
    // The click handlers keep copies of this lambda, since they outlive the function.
    const auto follow = [this](AdEvent event) {
        Happened.Raise(event);
        OpenLink(RateUsLink());
    };
    onClick("MoreAppsIconAd", [this] { OpenLink(MoreAppsLink()); });
    // The flag is read at the click and not here, because one card serves both kinds of
    // interstitial.
    onClick("FollowInterstitial",
            [this, follow] { follow(interstitialIsVideo_ ? AdEvent::VideoClicked : AdEvent::InterstitialClicked); });
    onClick("FollowRewarded", [follow] { follow(AdEvent::RewardedClicked); });
}

void HouseAds::SetConsent(bool consent) {
    if (consent != consent_) LogInfo("House ads: consent {}", consent ? "given" : "withdrawn");
    consent_ = consent;
    // Consent that is given again later starts over from the first ad.
    if (!consent) adsSeen_ = 0;
}

// Null before the stage is built. An empty name is that of a placement without a banner, or of a
// banner that was never shown.
SceneObject* HouseAds::FindWidget(std::string_view name) const {
    return stage_ && !name.empty() ? stage_->FindInSubtree(name) : nullptr;
}

SceneObject* HouseAds::Show(std::string_view widget) {
    SceneObject* object = FindWidget(widget);
    const std::vector<HouseAd>& ads = AdSettings().ads;
    // A widget that already shows keeps its ad, and the count does not move. The check for an
    // empty list also keeps the remainder below from dividing by zero.
    if (!object || object->ActiveSelf() || ads.empty()) return nullptr;

    // The ads take turns: with three of them and a count of 4, the one at index 1 is next.
    const HouseAd& ad = ads[adsSeen_ % ads.size()];
    if (consent_) ++adsSeen_;
    if (auto* headline = WidgetPart<UiText>(*object, "AdHeadline")) headline->text = ad.headline;
    if (auto* body = WidgetPart<UiText>(*object, "AdBody")) body->text = ad.body;
    if (auto* picture = WidgetPart<UiImage>(*object, "AdPicture")) picture->texture = ad.picture;
    // Activated only after it is filled, so the previous ad does not appear first.
    object->SetActive(true);
    return object;
}

void HouseAds::Hide(std::string_view widget) const {
    if (SceneObject* object = FindWidget(widget)) object->SetActive(false);
}

void HouseAds::ShowBanner(int placement) {
    // Must run while banner_ still names the old widget. It also lets a placement with the same
    // widget show a fresh ad, as Show refuses a widget that is active.
    HideBanner();
    banner_ = PlacementAt(placement).banner;
    Show(banner_);
}

void HouseAds::HideBanner() {
    Hide(banner_);
}

void HouseAds::ShowInterstitial(int placement) {
    // No card also means that one is already open, so a second routine is not started for it.
    SceneObject* card = PlacementAt(placement).interstitial ? Show("InterstitialAd") : nullptr;
    if (!card) return;
    // Set only once the card is shown, because the routine of an open card reads this flag.
    interstitialIsVideo_ = PlacementAt(placement).video;
    if (SceneObject* track = card->FindInSubtree("Track")) track->SetActive(interstitialIsVideo_);
    Happened.Raise(interstitialIsVideo_ ? AdEvent::VideoShown : AdEvent::InterstitialShown);
    StartRoutine(*this, RunInterstitial(card));
}

/// Beside its own button, a press anywhere else closes it, and so does leaving the scene.
Routine HouseAds::RunInterstitial(Ref<SceneObject> card) const {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the name changes while this waits.
    const std::string scene = ActiveSceneName();
    const double start = Time().unscaledTime;
    // The wait comes before the first look at the pointer, so the press that opened the card does
    // not close it at once. The card is tested after each wait, before the next pass uses it.
    do {
        if (interstitialIsVideo_ && AdvanceVideo(*card, start)) break;
        co_await NextFrame();
    } while (card && card->ActiveSelf() && !IsPressedBeside(*card) && ActiveSceneName() == scene);
    // Every way out of the loop ends here. The card may have been destroyed during a wait, which
    // leaves the reference null.
    if (card) card->SetActive(false);
}

void HouseAds::ShowNative(int placement) {
    // Each request is answered by one of the two events. A native ad that is already showing
    // counts as failed.
    Happened.Raise(PlacementAt(placement).native && Show("NativeAd") ? AdEvent::NativeLoaded : AdEvent::NativeFailed);
}

void HouseAds::HideNative(int /*placement*/) {
    // All placements share one native widget, so the index does not matter.
    Hide("NativeAd");
}

void HouseAds::ShowIcon(AdIcon icon, int placement) {
    if (PlacementAt(placement).icons) Show(IconWidget(icon));
}

void HouseAds::HideIcon(AdIcon icon, int /*placement*/) {
    Hide(IconWidget(icon));
}

void HouseAds::LoadRewardedVideo(int placement) {
    // This only notes the placement, so it may come before Initialise. The note is not cleared by
    // showing, and one load serves repeated showings.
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
    while (screen && screen->ActiveSelf() && !AdvanceVideo(*screen, start)) co_await NextFrame();
    // The loop ends when the screen closes or the video does. A screen that is still active here
    // has played to its end.
    if (!screen || !screen->ActiveSelf()) co_return;
    // Hidden before the events, so that a handler can already show the next rewarded video.
    screen->SetActive(false);
    Happened.Raise(AdEvent::RewardedCompleted);
    ShowNotice("Thank you for watching. Your reward is unlocked.");
    Happened.Raise(AdEvent::PopUpShown);
}

std::string HouseAds::RateUsLink() const {
    // Clicks on the ads lead here too, through the follow handler.
    return store::GamePage();
}

std::string HouseAds::MoreAppsLink() const {
    return store::PublisherPage();
}

}  // namespace orvane
