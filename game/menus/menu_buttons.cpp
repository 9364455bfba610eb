/*
 * Ties single buttons to one action each: `ButtonAction::Start` subscribes `OnClick` to the button
 * on its own object, which must therefore have a `UiButton`. The two scene loaders are offered as
 * named operations instead.
 */
#include "game/menus/menu_buttons.h"

#include "game/level/scene_names.h"
#include "game/services/drovnik_ads.h"
#include "game/services/game_utils.h"
#include "platform/ui/button.h"
#include "platform/world/scene_object.h"
#include "platform/world/scenes.h"

namespace orvane::game {

void ButtonAction::Start() {
    Object().RequireComponent<UiButton>().Clicked.Subscribe(*this, [this] { OnClick(); });
}

void MoreGames::OnClick() const {
    DrovnikAds::Instance().MoreApps();
}

void RateUS::OnClick() const {
    DrovnikAds::Instance().RateUs();
}

void FeedbackMail::OnClick() const {
    AGameUtils::SendFeedbackMail();
}

void MiniGameIndex::LoadScene() {
    // Qualified because the member of the same name hides the free function.
    orvane::LoadScene(kSplashPosition);
}

void MiniGameIndex::ListOperations(Operations& operations) {
    operations("LoadScene", LoadScene);
}

void spinloader::loadspin() {
    LoadScene(kWheelScene);
}

void spinloader::ListOperations(Operations& operations) {
    operations("loadspin", loadspin);
}

}  // namespace orvane::game
