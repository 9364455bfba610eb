/*
 * Handles the buttons and the back key of the main menu. A handler may send an event and click,
 * then move one build position on, call `DrovnikAds`, or open or close a dialog through
 * `SetDialogOpen`, which swaps the buttons for the dialog. `Memory` is held as a service, so what
 * the back key has set survives a change of scene.
 */
#include "game/menus/main_menu.h"

#include "game/level/visibility.h"
#include "game/services/custom_analytics.h"
#include "game/services/drovnik_ads.h"
#include "platform/data/fields.h"
#include "platform/input/input.h"
#include "platform/world/application.h"
#include "platform/world/operations.h"

namespace orvane::game {
namespace {

void ReportMainMenu(std::string_view button) {
    CustomAnalytics::logLevelStarted(button, "MainMenu");
}

}  // namespace

void MainMenu_223::ListFields(Fields& fields) {
    Menu::ListFields(fields);
    fields("dialogexit", dialogexit);
    fields("DialogPrivacy", DialogPrivacy);
    fields("play", play);
    fields("feedback", feedback);
    fields("rateBtn", rateBtn);
    fields("exitbt", exitbt);
    fields("privacyBtn", privacyBtn);
}

void MainMenu_223::ListOperations(Operations& operations) {
    operations("Play", [this] { Play(); });
    operations("Continue", [this] { Continue(); });
    operations("MoreGames", [this] { MoreGames(); });
    operations("FeedBack", [this] { FeedBack(); });
    operations("OnPrivacyButtonClicked", [this] { OnPrivacyButtonClicked(); });
    operations("OnCross", [this] { OnCross(); });
    operations("Exit", [this] { Exit(); });
    operations("ButtonYes", [this] { ButtonYes(); });
    operations("ButtonNo", [this] { ButtonNo(); });
}

void MainMenu_223::Update() {
    if (!Input().GetKey("Escape").pressed) return;
    Click();
    // The first press sets `ads` and stops after the click; a later one finds it true and opens
    // the exit dialog, even with another scene in between.
    if (!std::exchange(Service<Memory>().ads, true)) return;
    SetShown(dialogexit, true);
    for (const Ref<SceneObject>& button : {play, feedback, exitbt}) SetShown(button, false);
}

void MainMenu_223::Play() const {
    ReportMainMenu("Play ");
    // From `kMainMenuPosition`, 1, this leads to `kHomePosition`, 2.
    ClickThrough(+1);
}

void MainMenu_223::Continue() const {
    Service<Memory>().mainmenufirst = false;
    ClickThrough(+1);
}

void MainMenu_223::MoreGames() const {
    ReportMainMenu("More ");
    DrovnikAds::Instance().MoreApps();
}

// Leads to rating, in spite of its name; mail is sent by `FeedbackMail`.
void MainMenu_223::FeedBack() const {
    ReportMainMenu("Rate ");
    DrovnikAds::Instance().RateUs();
    Click();
}

void MainMenu_223::OnPrivacyButtonClicked() const {
    Click();
    SetDialogOpen(DialogPrivacy, true);
}

void MainMenu_223::OnCross() const {
    Click();
    SetDialogOpen(DialogPrivacy, false);
}

void MainMenu_223::Exit() const {
    ReportMainMenu("Exit ");
    SetDialogOpen(dialogexit, true);
}

void MainMenu_223::ButtonYes() const {
    ReportMainMenu("Exit_Yes");
    Click();
    App().Quit();
}

void MainMenu_223::ButtonNo() const {
    ReportMainMenu("Exit_No");
    Click();
    SetDialogOpen(dialogexit, false);
}

// The buttons take the opposite state of the dialog, so closing it shows all five again, or as
// many as the scene has set.
void MainMenu_223::SetDialogOpen(const Ref<SceneObject>& dialog, bool open) const {
    SetShown(dialog, open);
    for (const Ref<SceneObject>& button : {play, feedback, rateBtn, exitbt, privacyBtn}) SetShown(button, !open);
}

}  // namespace orvane::game
