#pragma once

#include <string>
#include <vector>

#include "platform/world/component.h"

namespace orvane {
class UiText;
}

namespace orvane::game {

/// Counts a challenge level's time down, and fails the level when it has run out.
class TimeController final : public Component {
public:
    /// Restarts the countdown at ten seconds.
    void starton_failtime();
    /// Fails the level after so many seconds.
    static Routine Delay(float seconds);

    void ListFields(Fields& fields) override;
    void Validate(const DataNode& node) override;
    void ListOperations(Operations& operations) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    Ref<UiText> timeTM;
    /// Seconds, by level.
    std::vector<int> timeToCompleteLevels;

    /// Seconds left.
    float timeToCompleteLevel = 0;
    bool isTimeOver = false;
    bool isGamePaused = false;

private:
    void Restart(float seconds);
};

/// "02:05" for 125.4 seconds. The minutes always have a 0 in front.
std::string ClockText(float secondsLeft);

}  // namespace orvane::game
