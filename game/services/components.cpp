/*
 * Registers the component types of the game's services with the platform.
 */
#include "game/services/components.h"

#include "game/services/ad_slots.h"
#include "game/services/consent.h"
#include "game/services/drovnik_ads.h"
#include "game/services/privacy_text.h"
#include "game/services/push_messaging.h"
#include "game/services/streaming_files.h"

namespace orvane::game {

void RegisterServiceComponents() {
    // AdSlot and SceneEntryAds are not listed: the first is abstract, and the second is used
    // through its two final subclasses.
    RegisterComponents<DrovnikAds, PanelAds, LoadingAd, BackToMainMenuAd, SelectionSceneAds, ShowSmartBanner>();
    RegisterComponents<PrivacyPolicyAd, DrovnikIconAd, MoreAppsAdIcon, DrovnikNativeAd>();
    RegisterComponents<AdsConsentFirstController, Privacy_PolicyUIText, PrivacyTextGetter, GameId,
                       PushMessagingInitial>();
}

}  // namespace orvane::game
