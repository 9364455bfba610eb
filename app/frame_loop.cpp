#include "app/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/input/window_events.h"
#include "platform/net/downloads.h"
#include "platform/render/display.h"
#include "platform/world/application.h"

namespace orvane::app {
namespace {

// All in seconds.
constexpr double kShortestFrame = 1.0 / 120;  // for displays that do not hold the loop back themselves
constexpr double kLoadingDrawInterval = 0.25;
constexpr double kIdleFrame = 50e-6;  // a loading frame as short as this had nothing to do
constexpr double kSocketWait = 0.002;

/// While loading, drawing gets at most one part in so many of the time.
constexpr double kLoadingDrawShare = 8;

}  // namespace

FrameLoop::FrameLoop() : windowed_(!App().Options().headless) {
    if (windowed_) Service<Display>().OpenWindow("Orvane");
    lastFrameAt_ = RealSeconds();
}

void FrameLoop::RunFrame() {
    if (windowed_) PollWindowEvents();

    const double startedAt = RealSeconds();
    const auto elapsed = static_cast<float>(startedAt - std::exchange(lastFrameAt_, startedAt));
    App().Step(windowed_ ? elapsed : Application::kHeadlessFrame);

    if (App().IsLoading() && RealSeconds() - startedAt < kIdleFrame)
        if (auto* downloads = FindService<Downloads>(); downloads && downloads->HasPending())
            downloads->Wait(kSocketWait);
    if (windowed_) Present();
}

void FrameLoop::Present() {
    const double startedAt = RealSeconds();
    if (App().IsLoading() && startedAt < nextDrawAt_) return;
    Service<Display>().DrawFrame();

    const double now = RealSeconds();
    nextDrawAt_ = now + std::max(kLoadingDrawInterval, (now - startedAt) * kLoadingDrawShare);
    if (!App().IsLoading())
        std::this_thread::sleep_for(std::chrono::duration<double>(lastFrameAt_ + kShortestFrame - now));
}

}  // namespace orvane::app
