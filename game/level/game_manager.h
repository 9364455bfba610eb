#pragma once

#include <vector>

#include "platform/world/component.h"

namespace orvane {
class UiImage;
class UiText;
}  // namespace orvane

namespace orvane::game {

/// Runs a level: the start point, the play button, the enemy counter, the ad breaks and the buttons of the dialogs.
class GameManager final : public Component {
public:
    static Ref<GameManager> Instance();

    void StartGame() { StartTheGamePlay(); }
    void StartTheGamePlay();

    /// Freezes the game behind the ad panel or, at two of the breaks, the rate prompt.
    void DecideAndShow();
    void OnRate();
    void OnLater();
    void closeRate() { EndBreak(*Rate); }
    void closeCAdds() { EndBreak(*CAdd); }

    void OnSuccess();
    void OnFail();
    void OnFailAfter(float seconds);

    void OnTapPause();
    void OnTapResume();
    void OnTapRestart();
    void OnTapMain();
    /// After the last level, it leads to the level selection.
    void OnTapNext();

    void ListFields(Fields& fields) override;
    void ListOperations(Operations& operations) override;
    void Awake() override;
    void Start() override { StartRoutine(HoldForPlayButton()); }
    void Update() override;
    void OnApplicationQuit() override;

    /// Where each level starts.
    std::vector<Ref<SceneObject>> Positions;
    /// The robot, the car, and the car's controls.
    Ref<SceneObject> obj1;
    Ref<SceneObject> obj2;
    Ref<SceneObject> Controls;
    Ref<SceneObject> PlayButton;
    Ref<UiText> enemycounter;

    /// The ad panel and the rate prompt, one of which comes every `TimeDelay` seconds of play.
    Ref<SceneObject> CAdd;
    Ref<SceneObject> Rate;
    float TimeDelay = 60;
    /// The countdown to a break.
    Ref<SceneObject> TimerParent;
    Ref<UiText> TimerTxt;
    Ref<UiImage> TimerImg;

    bool GamePlayed = false;
    /// Seconds of play since the last break.
    float time = 0;

private:
    Routine HoldForPlayButton();
    void ShowCountdown() const;
    void EndBreak(SceneObject& panel) const;
    void RestoreCarControls() const;
};

}  // namespace orvane::game
