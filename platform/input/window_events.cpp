/*
 * Drains SDL's event queue and translates each event for the rest of the program. Keys, pointers
 * and the wheel are posted to the input state, which takes them in when its next frame begins.
 * Resizing, pausing and quitting are instead passed on at once, while the queue is still being
 * read.
 */
#include "platform/input/window_events.h"

#include <SDL_events.h>

#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/world/application.h"

namespace orvane {
namespace {

void OnWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: Service<Display>().Resize(event.data1, event.data2); break;
        // Losing the focus pauses the application and gaining it resumes, whatever had paused it
        // before.
        case SDL_WINDOWEVENT_FOCUS_LOST: App().SetPaused(true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: App().SetPaused(false); break;
        default: break;
    }
}

// SDL also reports a finger as the mouse, which would make every touch count twice.
void OnMouseMotion(const SDL_MouseMotionEvent& event) {
    // `id` keeps its default, the mouse, and `down` stays empty, so a move leaves the button state
    // alone.
    if (event.which != SDL_TOUCH_MOUSEID) Input().Post(PointerEvent{.position = Vec2(event.x, event.y)});
}

void OnMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT) Input().Post(PointerEvent{.position = Vec2(event.x, event.y), .down = down});
    if (event.button == SDL_BUTTON_RIGHT) Input().Post(RightButtonEvent{down});
}

void OnFinger(const SDL_TouchFingerEvent& event) {
    // SDL gives finger positions as fractions of the window; scaling makes them pixels like the
    // mouse's, so 0.5 across a screen 800 wide becomes 400.
    PointerEvent pointer{.id = event.fingerId, .position = Vec2(event.x, event.y) * ScreenSize()};
    // Only touching and lifting set `down`; a motion leaves it empty.
    if (event.type != SDL_FINGERMOTION) pointer.down = event.type == SDL_FINGERDOWN;
    Input().Post(pointer);
}

void OnKey(const SDL_KeyboardEvent& event) {
    // SDL keeps sending key-down events while a key is held; only real changes are posted.
    if (!event.repeat) Input().Post(KeyEvent{SDL_GetKeyName(event.keysym.sym), event.state == SDL_PRESSED});
}

}  // namespace

void PollWindowEvents() {
    // Applied on every poll, so a change to `cursorVisible` shows from the next call on.
    SDL_ShowCursor(Input().cursorVisible ? SDL_ENABLE : SDL_DISABLE);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: App().Quit(); break;
            case SDL_WINDOWEVENT: OnWindow(event.window); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: OnKey(event.key); break;
            case SDL_MOUSEMOTION: OnMouseMotion(event.motion); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: OnMouseButton(event.button); break;
            // The precise value keeps the fractions of a notch that smooth wheels and touchpads
            // report.
            case SDL_MOUSEWHEEL: Input().Post(WheelEvent{event.wheel.preciseY}); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: OnFinger(event.tfinger); break;
            default: break;
        }
    }
}

}  // namespace orvane
