#pragma once

namespace orvane::app {

/// Steps the application: headless as fast as it can, and in a window at the pace of the display.
class FrameLoop {
public:
    FrameLoop();

    void RunFrame();

private:
    void Present();

    bool windowed_;
    /// Both on the wall clock, in seconds.
    double lastFrameAt_;
    double nextDrawAt_ = 0;
};

}  // namespace orvane::app
