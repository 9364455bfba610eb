#pragma once

#include <memory>
#include <string>

#include "platform/assets/image.h"
#include "platform/math/vector.h"
#include "platform/world/event.h"

namespace orvane {

class Camera;

enum class Quality {
    Fast,  ///< Edges are smoothed afterwards. For a GL that runs on the CPU.
    Fine,  ///< Multisampling and soft shadows.
};

/// What the last frame cost.
struct FrameStats {
    int drawCalls = 0;
    long long triangles = 0;
};

/// The screen: a window, or an image in memory when none is open. It is `Service<Display>()`.
/// SDL's video and GL start with the first window or drawing, and throw `std::runtime_error` when they cannot.
class Display {
public:
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Whether the machine has a desktop to open a window on.
    static bool HasDisplay();

    /// In pixels. These start nothing.
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Sets the size of the frames to come; call it when the user has resized the window.
    void Resize(int width, int height);

    /// SDL's events can be polled from then on. Call it before anything is drawn.
    void OpenWindow(const std::string& title);
    bool HasWindow() const;

    /// Draws the cameras and the overlay, as finely as the GL can afford, and shows the result if there is a window.
    void DrawFrame();
    /// Draws a frame and gives its pixels.
    Image Capture(Quality quality = Quality::Fine);
    /// One camera's view, without the overlay.
    Image Capture(const Camera& camera, int width, int height);

    const FrameStats& Stats() const { return stats_; }

    /// Raised in each drawn frame after the cameras and before `OnGui`.
    Event<> OnOverlay;

private:
    struct Device;

    Device& Start();
    void Compose(bool onWindow, Quality quality);

    int width_;
    int height_;
    FrameStats stats_;
    std::unique_ptr<Device> device_;
};

/// The screen's width and height in pixels.
Vec2 ScreenSize();

}  // namespace orvane
