#pragma once

#include <vector>

#include "game/menus/menu.h"

namespace orvane {
class UiImage;
}

namespace orvane::game {

/// Serves both the mode selection and the level selection.
class modeSelection_223 final : public Menu {
public:
    /// Challenge mode, by way of the level selection.
    void chalangemod() const;
    /// Free mode, at the start point of the level that was last chosen.
    void ButtonNexLevel() const;
    void Changelevel(int Sceneindex) const;
    void OnLoading() const;
    void ScreenLoad() const;
    /// Back from the mode selection, and from the level selection.
    void OnBtnBack() const;
    void OnBtnBack1() const;
    void ShowNext() const { Click(); }
    void ShowPrevious() const { Click(); }

    void ListFields(Fields& fields) override;
    void ListOperations(Operations& operations) override;
    void Start() override;
    void Update() override;

    Ref<SceneObject> loading;
    /// Fills while the loading panel shows. It may be unset.
    Ref<UiImage> loadingBar;

private:
    Routine LoadLevel() const;
};

/// Takes the overlays off the levels that are open. An overlay keeps the pointer and the keys from its level's button.
class Locks final : public Component {
public:
    void ListFields(Fields& fields) override;
    /// Not in `Start`, so that an open level is never covered, not even before the first frame.
    void Awake() override;
    void Start() override;

    /// By level.
    std::vector<Ref<SceneObject>> locks;
};

}  // namespace orvane::game
