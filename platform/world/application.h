#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/world/clock.h"
#include "platform/world/event.h"
#include "platform/world/service.h"

namespace orvane {

/// Where the platform's own systems join a frame, in the order they run.
enum class Phase {
    Input,       ///< Devices are read and downloads pumped.
    Interface,   ///< Widgets answer the pointer and the keys.
    Physics,     ///< Once for each fixed step, after `FixedUpdate`.
    Navigation,  ///< After `Update`, routines and timers.
    Animation,   ///< Before `LateUpdate`.
    End,         ///< After `LateUpdate` and deferred destruction.
};

struct ApplicationOptions {
    /// Where settings and caches persist. Empty for the user's own data folder.
    std::filesystem::path dataFolder;
    /// When set, it takes the place of the clock in every clock-seeded generator.
    std::optional<std::uint32_t> seed;
    /// No window, no sound, and drawing only on request.
    bool headless = true;
    /// The screen in pixels, until the user resizes the window.
    int width = 1280;
    int height = 720;
};

/// Owns the world, the clock and every service. There is one at a time; a test makes its own and so starts clean.
class Application {
public:
    static constexpr float kHeadlessFrame = 1.0f / 60;

    explicit Application(ApplicationOptions options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const ApplicationOptions& Options() const { return options_; }

    /// Runs one frame that covers `seconds` before the time scale. It draws nothing.
    void Step(float seconds = kHeadlessFrame);

    /// How far game time has run past the last fixed step, 0..1 of a step.
    float StepFraction() const { return static_cast<float>(unsteppedTime_ / Clock::kFixedStep); }

    Event<>& On(Phase phase) { return phases_[static_cast<int>(phase)]; }

    /// True while a `LoadingScope` lives: frames should then run back to back.
    bool IsLoading() const { return loadingScopes_ > 0; }

    /// Asks the frame loop to end after this frame.
    void Quit() { quitting_ = true; }
    bool IsQuitting() const { return quitting_; }

    /// Makes the program end with status 1. The caller reports why.
    void MarkFailed() { failed_ = true; }
    bool HasFailed() const { return failed_; }

    /// Tells the components that the window has lost (true) or regained (false) the user's attention.
    void SetPaused(bool paused);

private:
    friend class LoadingScope;
    friend ServiceTable& Services();
    friend Clock& Time();
    friend double RealSeconds();
    friend void ReportException(std::string_view where, const std::exception& error);

    void RunFixedSteps();

    ApplicationOptions options_;
    Clock clock_;
    Event<> phases_[static_cast<int>(Phase::End) + 1];
    double startedAt_;
    double unsteppedTime_ = 0;  ///< Game time that no fixed step has covered yet.
    std::exception_ptr settingsError_;
    int loadingScopes_ = 0;
    bool quitting_ = false;
    bool failed_ = false;
    ServiceTable services_;
};

/// The running application.
Application& App();

/// Held by a routine that yields only to keep the program responsive, and should not wait for the display.
/// Headless, no game time passes meanwhile, so a slow download cannot change what follows.
class LoadingScope {
public:
    LoadingScope() { ++App().loadingScopes_; }
    ~LoadingScope() { --App().loadingScopes_; }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;
};

/// Logs the exception being handled, which ended a hook or a routine, and marks the application as failed.
/// A `SettingsError` is kept, and comes out of the frame.
void ReportException(std::string_view where, const std::exception& error);

}  // namespace orvane
