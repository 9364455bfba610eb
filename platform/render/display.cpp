#include "platform/render/display.h"

#include <stdexcept>

#include "platform/world/application.h"

namespace orvane {

struct Display::Device {};

Display::Display() : width_(App().Options().width), height_(App().Options().height) {}
Display::~Display() = default;

bool Display::HasDisplay() { return false; }
void Display::Resize(int width, int height) { width_ = width; height_ = height; }
void Display::OpenWindow(const std::string&) { DrawFrame(); }
bool Display::HasWindow() const { return false; }
void Display::DrawFrame() { throw std::runtime_error("drawing is not built yet"); }
Image Display::Capture() { DrawFrame(); return {}; }
Image Display::Capture(const Camera&, int, int) { return Capture(); }

Vec2 ScreenSize() {
    const Display& display = Service<Display>();
    return {display.Width(), display.Height()};
}

}  // namespace orvane
