#pragma once

#include <memory>
#include <string>

#include "platform/world/component.h"

namespace orvane {
struct AudioClip;
class UiText;
}  // namespace orvane

namespace orvane::game {

/// Sets a level's mission, shows and hides its controls, and ends it, once, with the success or the failure panel.
class GameDialogs final : public Component {
public:
    static Ref<GameDialogs> Instance();

    void ShowUI() const { SetUiShown(true); }
    void ClearUI() const { SetUiShown(false); }

    void Dia_Success();
    void Dia_Failed();
    void Dia_TimesUp();
    void Dia_Paused() const;
    void Dia_Resume() const;

    void Btn_Main() const { PlaySound(buttonSound); }
    void Btn_Next() const { PlaySound(buttonSound); }
    void Btn_Restart() const;
    void Btn_Resume() const;

    void ListFields(Fields& fields) override;
    void ListOperations(Operations& operations) override;
    void Awake() override;
    void Start() override;

    Ref<SceneObject> successPanel;
    Ref<SceneObject> failedPanel;
    Ref<SceneObject> pausedPanel;
    Ref<SceneObject> PauseBtn;
    /// These two may be unset.
    Ref<SceneObject> GameControls;
    Ref<SceneObject> mobileControls;
    /// Carries the level's `TimeController`.
    Ref<SceneObject> timecontroller;
    Ref<UiText> MissionStatement;
    /// The failure panel's advice, which `timeUpHint` replaces when the clock has run out. It may be unset.
    Ref<UiText> failedHint;
    std::string timeUpHint;
    std::shared_ptr<AudioClip> lvlComplete;
    std::shared_ptr<AudioClip> lvlFail;
    std::shared_ptr<AudioClip> buttonSound;

    /// The level has been won or lost.
    bool isGameOver = false;

private:
    void SetUiShown(bool shown) const;
    void FreezeBehind(SceneObject& panel) const;
    void PlaySound(const std::shared_ptr<AudioClip>& clip) const;
};

/// Stops the main camera's audio source, if it has one.
void StopCameraMusic();

}  // namespace orvane::game
