/// The frame around the wheels: its welcome panel, its ways out, its ad break and its note of pauses.
#pragma once

#include <optional>
#include <string>

#include "platform/world/component.h"

namespace orvane {
class Animator;
}

namespace orvane::game {

class Handling final : public Component {
public:
    void on_go() const;
    /// Both load the scene at a build position.
    void swtich(int index) const;
    void swtichCancel(int index) const;

    void ListFields(Fields& fields) override;
    void ListOperations(Operations& operations) override;

    Ref<SceneObject> panel;
    /// Enabled on the way out. It may be unset.
    Ref<Animator> anim;
};

/// Announces an interstitial on its own canvas, and then shows it.
class MiniGamesAds final : public Component {
public:
    void ShowInterstitial() const { StartRoutine(AnnounceThenShow()); }

    void ListFields(Fields& fields) override;
    void Awake() override;
    void Start() override;

    Ref<SceneObject> loadingPanal;

private:
    Routine AnnounceThenShow() const;
    void SetSortOrder(int order) const;
};

/// Logs for how long the application was paused.
class AppPaused final : public Component {
public:
    struct TimeOfDay {
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    /// "h:m:s", each the plain difference, but that the current second stands in for a negative one.
    static std::string Difference(TimeOfDay paused, TimeOfDay now);

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    std::optional<TimeOfDay> recorded_;
};

}  // namespace orvane::game
