/*
 * Start shows the splash, then either moves on or opens the first consent panel. The tick and
 * untick buttons swap the two panels, while the OK and decline buttons store an answer through
 * DrovnikAds and then call MoveOn, which hides both panels and starts the timed change of scene.
 * The main OK and withdraw operations store an answer and stay in the scene.
 */
#include "game/services/consent.h"

#include "game/level/scene_names.h"
#include "game/level/settings_keys.h"
#include "game/level/visibility.h"
#include "game/services/drovnik_ads.h"
#include "game/services/streaming_files.h"
#include "platform/data/fields.h"
#include "platform/storage/settings_store.h"
#include "platform/world/operations.h"
#include "platform/world/scenes.h"

namespace orvane::game {
namespace {

constexpr float kSplashSeconds = 6;

// An unset screen is skipped, and one without a "Picture" descendant is still shown, only without
// its streaming picture.
void ShowWithPicture(const Ref<SceneObject>& screen, std::string_view file) {
    if (!screen) return;
    if (const SceneObject* picture = screen->FindInSubtree("Picture")) ShowStreamingPicture(file, *picture);
    screen->SetActive(true);
}

}  // namespace

void AdsConsentFirstController::ListFields(Fields& fields) {
    fields("UserSplash", UserSplash);
    fields("consentad_untickpanel", consentad_untickpanel);
    fields("consenttad_tickpanel", consenttad_tickpanel);
}

void AdsConsentFirstController::ListOperations(Operations& operations) {
    operations("On_tickbutton", [this] { On_tickbutton(); });
    operations("On_Untickbutton", [this] { On_Untickbutton(); });
    operations("On_consentokbutton", [this] { On_consentokbutton(); });
    operations("On_decline", [this] { On_decline(); });
    operations("On_consentokMainbutton", [this] { On_consentokMainbutton(); });
    operations("On_withdraw", [this] { On_withdraw(); });
}

void AdsConsentFirstController::Start() {
    if (!UserSplash) return;
    UserSplashScreen();
    // Asks whether an answer exists, not which one: a stored refusal is 0 and skips the question
    // just as a 1 does.
    if (Settings().Has(keys::kConsentAd))
        MoveOn();
    else
        Consent1Load();
}

void AdsConsentFirstController::UserSplashScreen() const {
    ShowWithPicture(UserSplash, "UserSplash.jpg");
}

void AdsConsentFirstController::Consent1Load() const {
    ShowWithPicture(consentad_untickpanel, "ConsentS1.jpg");
}

void AdsConsentFirstController::Consent2Load() const {
    ShowWithPicture(consenttad_tickpanel, "ConsentS2.jpg");
}

void AdsConsentFirstController::On_tickbutton() const {
    SetShown(consentad_untickpanel, false);
    Consent2Load();
}

void AdsConsentFirstController::On_Untickbutton() const {
    SetShown(consenttad_tickpanel, false);
    // Start already requested this panel's picture through Consent1Load, so showing the panel
    // again is enough.
    SetShown(consentad_untickpanel, true);
}

void AdsConsentFirstController::On_consentokbutton() const {
    // The answer is stored before the scene change is set off, so the next start finds the key and
    // does not ask again.
    On_consentokMainbutton();
    MoveOn();
}

void AdsConsentFirstController::On_decline() const {
    On_withdraw();
    MoveOn();
}

void AdsConsentFirstController::On_consentokMainbutton() const {
    DrovnikAds::SetUserConsent(true);
}

void AdsConsentFirstController::On_withdraw() const {
    DrovnikAds::SetUserConsent(false);
}

void AdsConsentFirstController::MoveOn() const {
    SetShown(consentad_untickpanel, false);
    SetShown(consenttad_tickpanel, false);
    StartRoutine(WaitForMainMenu());
}

Routine AdsConsentFirstController::WaitForMainMenu() {
    // The wait starts with MoveOn, so a player who is asked gets the full six seconds after
    // answering. The routine is static and uses no member of the controller when it resumes.
    co_await WaitSeconds(kSplashSeconds);
    LoadScene(kMainMenuPosition);
}

}  // namespace orvane::game
