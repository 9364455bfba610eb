/*
 * Composes each frame from the overlay and the enabled cameras, and sends it to the window or to a
 * canvas in memory. All GL work goes through one `Device`, made by `OpenWindow` or else, without a
 * window, by the first drawing, which is why a window has to come first. `DrawFrame` and the
 * whole-frame `Capture` share `Compose`, while the one-camera `Capture` goes straight to the
 * renderer with an empty overlay.
 */
#include "platform/render/display.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/render/camera.h"
#include "platform/render/gl/frame_renderer.h"
#include "platform/world/application.h"
#include "platform/world/gui.h"

namespace orvane {

// The context is declared first and so destroyed last, after the renderer and the canvas that were
// made in it.
struct Display::Device {
    Device(const std::optional<std::string>& title, int width, int height) : context(title, width, height) {}

    // The reference holds until a call with another size, which remakes the canvas.
    const gl::ColorTarget& Canvas(glm::ivec2 size) {
        if (!canvas || canvas->size != size) canvas.emplace(size);
        return *canvas;
    }

    gl::Context context;
    gl::FrameRenderer renderer{context};
    std::optional<gl::ColorTarget> canvas;
};

Display::Display() : width_(App().Options().width), height_(App().Options().height) {}

Display::~Display() = default;

bool Display::HasDisplay() {
    const auto isSet = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && *value;
    };
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

void Display::Resize(int width, int height) {
    // At least 1, since the aspect ratio divides by the height.
    width_ = std::clamp(width, 1, Image::kMaxSide);
    height_ = std::clamp(height, 1, Image::kMaxSide);
}

void Display::OpenWindow(const std::string& title) {
    if (device_) throw std::logic_error("the window must be opened before anything is drawn");
    device_ = std::make_unique<Device>(title, width_, height_);
}

bool Display::HasWindow() const {
    return device_ && device_->context.HasWindow();
}

Display::Device& Display::Start() {
    if (!device_) device_ = std::make_unique<Device>(std::nullopt, width_, height_);
    return *device_;
}

void Display::Compose(bool onWindow, Quality quality) {
    OverlayList& overlay = Service<OverlayList>();
    overlay = {.recording = true};
    OnOverlay.Raise();
    // A clip that a handler left set would otherwise cut the GUI too.
    overlay.clip.reset();
    DrawGui();
    overlay.recording = false;

    std::vector<gl::FrameRenderer::Shot> shots;
    // Cameras with a texture draw at once, so that the screen's cameras, drawn below, can show
    // this frame's picture.
    for (const Camera* camera : Camera::All()) {
        if (camera->targetTexture)
            camera->Render();
        else
            shots.push_back({camera, camera->viewport});
    }
    Device& device = Start();
    const glm::ivec2 size(width_, height_);
    // Framebuffer 0 is the window's own.
    stats_ = device.renderer.Draw(shots, overlay, onWindow ? 0 : device.Canvas(size).framebuffer.Id(), size, quality);
    overlay.batches.clear();
}

void Display::DrawFrame() {
    Compose(HasWindow(), Start().context.IsSoftware() ? Quality::Fast : Quality::Fine);
    if (HasWindow())
        device_->context.Present();
    else
        glFinish();
}

Image Display::Capture(Quality quality) {
    Compose(false, quality);
    return device_->canvas->Read();
}

Image Display::Capture(const Camera& camera, int width, int height) {
    Device& device = Start();
    const gl::ColorTarget& canvas = device.Canvas({width, height});
    const gl::FrameRenderer::Shot shot{&camera, {0, 0, 1, 1}};
    stats_ = device.renderer.Draw({&shot, 1}, {}, canvas.framebuffer.Id(), canvas.size, Quality::Fine);
    return canvas.Read();
}

Vec2 ScreenSize() {
    const Display& display = Service<Display>();
    return {display.Width(), display.Height()};
}

}  // namespace orvane
