#pragma once

#include <cstdint>

namespace orvane {

/// The frame clock. All times are seconds.
struct Clock {
    static constexpr float kFixedStep = 1.0f / 50;
    /// A longer frame counts as this long, so a hitch does not make the game leap.
    static constexpr float kLongestFrame = 0.2f;

    /// Game seconds per second; 0 freezes the game. The one member that is for everybody to set.
    float timeScale = 1;

    /// Game time covered by this frame, or by this step inside a fixed step.
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double timeSinceSceneLoad = 0;
    std::int64_t frame = 0;
};

/// The running application's clock.
Clock& Time();

inline float DeltaTime() {
    return Time().deltaTime;
}

/// The wall clock since the application started. It never goes back.
double RealSeconds();

}  // namespace orvane
