/*
 * Runs the frames and keeps the one live `Application` that `App`, `Services` and `Time` reach, so
 * those need it to exist. `Step` loads a requested scene, advances the clock, then runs phases and
 * component hooks in a fixed order, with the fixed steps before `Update`. A failing phase is
 * reported and the frame goes on; a `SettingsError` is held back until the frame is complete and
 * then thrown out of `Step`.
 */
#include "platform/world/application.h"

#include <cassert>
#include <chrono>

#include "platform/data/data_node.h"
#include "platform/world/log.h"
#include "platform/world/routine_scheduler.h"
#include "platform/world/scene_loader.h"
#include "platform/world/world.h"

namespace orvane {
namespace {

Application* running = nullptr;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// An exception skips the remaining handlers of this phase, but the later phases still run.
void RaisePhase(Phase phase) {
    try {
        App().On(phase).Raise();
    } catch (const std::exception& error) {
        ReportException("a frame", error);
    }
}

}  // namespace

Application::Application(ApplicationOptions options) : options_(std::move(options)), startedAt_(SteadySeconds()) {
    if (running) throw std::logic_error("there is one application at a time");
    // Set before any service is made, so that a service can already call `App` while it is
    // constructed.
    running = this;
    // Made first, so that they outlive every service that holds an object or owns a routine.
    services_.Get<RoutineScheduler>();
    services_.Get<World>();
}

Application::~Application() {
    // Components hear the end and are destroyed while the services still exist. `running` is
    // cleared last, so `App` works until then.
    World& world = services_.Get<World>();
    world.Broadcast(&Component::OnApplicationQuit);
    world.Clear();
    services_.Clear();
    running = nullptr;
}

void Application::Step(float seconds) {
    World& world = services_.Get<World>();
    services_.Get<SceneLoader>().LoadRequested();

    if (options_.headless && IsLoading()) seconds = 0;
    // A frame of 0.5 s counts as 0.2 s; at a time scale of 0.5 it gives a `deltaTime` of 0.1 s. A
    // negative time scale counts as 0.
    clock_.unscaledDeltaTime = std::clamp(seconds, 0.0f, Clock::kLongestFrame);
    clock_.deltaTime = clock_.unscaledDeltaTime * std::max(clock_.timeScale, 0.0f);
    clock_.unscaledTime += clock_.unscaledDeltaTime;
    clock_.time += clock_.deltaTime;
    clock_.timeSinceSceneLoad += clock_.deltaTime;
    ++clock_.frame;

    RaisePhase(Phase::Input);
    world.Run(Hook::Start);
    RaisePhase(Phase::Interface);
    RunFixedSteps();
    world.Run(Hook::Update);
    services_.Get<RoutineScheduler>().ResumeForFrame();
    RaisePhase(Phase::Navigation);
    RaisePhase(Phase::Animation);
    world.Run(Hook::LateUpdate);
    world.CollectGarbage();
    RaisePhase(Phase::End);

    // The exchange empties the slot before the throw, so a caller that catches it can step again
    // without meeting the same error.
    if (settingsError_) std::rethrow_exception(std::exchange(settingsError_, nullptr));
}

void Application::RunFixedSteps() {
    // Inside the loop `deltaTime` is the fixed step, and the frame's own value comes back
    // afterwards. The remainder carries over: at 1/60 s a frame, the first frame runs no step, and
    // the second reaches 0.033 s, runs one and leaves 0.013 s.
    const float frameTime = std::exchange(clock_.deltaTime, Clock::kFixedStep);
    for (unsteppedTime_ += frameTime; unsteppedTime_ >= Clock::kFixedStep; unsteppedTime_ -= Clock::kFixedStep) {
        services_.Get<World>().Run(Hook::FixedUpdate);
        RaisePhase(Phase::Physics);
        services_.Get<RoutineScheduler>().ResumeForFixedStep();
    }
    clock_.deltaTime = frameTime;
}

void Application::SetPaused(bool paused) {
    services_.Get<World>().Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

Application& App() {
    assert(running && "no application is running");
    return *running;
}

ServiceTable& Services() {
    return App().services_;
}

Clock& Time() {
    return App().clock_;
}

double RealSeconds() {
    return SteadySeconds() - App().startedAt_;
}

void ReportException(std::string_view where, const std::exception& error) {
    Application& application = App();
    application.MarkFailed();
    if (const auto* settingsError = dynamic_cast<const SettingsError*>(&error)) {
        // Only the first settings error is kept, as a copy, since the one being handled ends with
        // its handler.
        if (!application.settingsError_) application.settingsError_ = std::make_exception_ptr(*settingsError);
    } else {
        LogError("Exception in {}: {}", where, error.what());
    }
}

}  // namespace orvane
