#pragma once

#include "game/menus/menu.h"

namespace orvane::game {

class MainMenu_223 final : public Menu {
public:
    /// What outlives the scene.
    struct Memory {
        /// The back key has been pressed once, and from now on it asks to exit.
        bool ads = false;
        /// True until the first `Continue`.
        bool mainmenufirst = true;
    };

    void Play() const;
    void Continue() const;
    void MoreGames() const;
    void FeedBack() const;
    void OnPrivacyButtonClicked() const;
    void OnCross() const;
    void Exit() const;
    void ButtonYes() const;
    void ButtonNo() const;

    void ListFields(Fields& fields) override;
    void ListOperations(Operations& operations) override;
    void Update() override;

    Ref<SceneObject> dialogexit;
    Ref<SceneObject> DialogPrivacy;
    /// The buttons that a dialog hides.
    Ref<SceneObject> play;
    Ref<SceneObject> feedback;
    Ref<SceneObject> rateBtn;
    Ref<SceneObject> exitbt;
    Ref<SceneObject> privacyBtn;

private:
    void SetDialogOpen(const Ref<SceneObject>& dialog, bool open) const;
};

}  // namespace orvane::game
