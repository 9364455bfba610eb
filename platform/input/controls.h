#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/input/input.h"

namespace orvane {

/// The named axes and buttons that a game reads, such as "Horizontal" and "Jump". Whichever on-screen controls are
/// showing feed them, from the pointer and from their keys, before the frame's fixed steps.
class VirtualControls {
public:
    /// -1..1
    float Axis(std::string_view name) const;
    /// `pressed` and `released` last for one frame, which may hold no fixed step or several: read them in `Update`.
    ButtonState Button(std::string_view name) const;

    /// Forgets the last frame. Then each control adds its share.
    void BeginFrame();
    void AddAxis(std::string_view name, float value);
    void AddButton(std::string_view name, ButtonState state);

private:
    std::map<std::string, float, std::less<>> axes_;
    std::map<std::string, ButtonState, std::less<>> buttons_;
};

/// The application's controls.
VirtualControls& GameInput();

}  // namespace orvane
