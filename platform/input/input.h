/// Keyboard, mouse and touch. The state changes only at the start of a frame.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/vector.h"
#include "platform/world/ref.h"

namespace orvane {

class DataNode;

/// A field that holds a key, by SDL's name for it: "W", "Space", "Left", "Left Shift", "Escape", "Return".
struct Key {
    std::string name;

    /// In SDL's own spelling, whatever the case given. Nothing for a name that is no key's.
    static std::optional<Key> Named(std::string_view name);
    void Read(const DataNode& node);
};

/// A key or a button in one frame. A quick press can be both `pressed` and `released`, and never `held`.
struct ButtonState {
    bool held = false;
    bool pressed = false;
    bool released = false;

    void Set(bool down) {
        (down ? pressed : released) |= down != held;
        held = down;
    }
    void BeginFrame() { pressed = released = false; }
};

/// The mouse with its left button, or one finger.
struct Pointer : ButtonState {
    static constexpr long long kMouse = -1;

    long long id = kMouse;
    Vec2 position;  ///< Pixels from the top left.
    Vec2 delta;     ///< Pixels moved since the last frame.
    /// It went down on a widget, so the game behind should leave it alone.
    bool onWidget = false;
};

struct KeyEvent {
    std::string name;
    bool down = false;
};
struct PointerEvent {
    long long id = Pointer::kMouse;
    Vec2 position;
    std::optional<bool> down;  ///< Nothing for a mere move.
};
struct RightButtonEvent {
    bool down = false;
};
struct WheelEvent {
    float notches = 0;
};
using InputEvent = std::variant<KeyEvent, PointerEvent, RightButtonEvent, WheelEvent>;

class InputState : public Tracked {
public:
    InputState();

    /// Takes effect when the next frame begins. The window, scripts and tests all come in here.
    void Post(InputEvent event);

    /// By SDL's name for the key; letters are capitals.
    ButtonState GetKey(std::string_view name) const;
    bool AnyKeyPressed() const;

    const Pointer& Mouse() const { return pointers_.front(); }
    /// The first finger while there is one, else the mouse.
    const Pointer& Primary() const { return pointers_[pointers_.size() > 1 ? 1 : 0]; }
    /// The mouse, then the fingers. A finger is listed up to the frame in which it lifts.
    std::vector<Pointer>& Pointers() { return pointers_; }
    ButtonState RightButton() const { return rightButton_; }
    /// Notches turned in this frame; positive is away from the user.
    float Wheel() const { return wheel_; }

    /// Whether the mouse pointer shows over the window.
    bool cursorVisible = true;

private:
    void BeginFrame();
    void Apply(const KeyEvent& event);
    void Apply(const PointerEvent& event);
    void Apply(RightButtonEvent event) { rightButton_.Set(event.down); }
    void Apply(WheelEvent event) { wheel_ += event.notches; }

    std::vector<InputEvent> posted_;
    std::vector<std::pair<std::string, ButtonState>> keys_;  ///< Only those that are down or have just come up.
    std::vector<Pointer> pointers_{1};
    ButtonState rightButton_;
    float wheel_ = 0;
};

/// The application's input.
InputState& Input();

}  // namespace orvane
