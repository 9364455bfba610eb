/*
 * Adds up what several controls contribute to the same named axis or button within a frame.
 * BeginFrame has to come before the frame's AddAxis and AddButton calls, because it wipes the
 * totals while keeping the names. A name that nothing has fed reads as 0 or as an untouched
 * button.
 */
#include "platform/input/controls.h"

#include <algorithm>

#include "platform/world/service.h"

namespace orvane {

float VirtualControls::Axis(std::string_view name) const {
    const auto axis = axes_.find(name);
    // Clamping waits until the read, so shares of 1, 1 and -1 give 1 in whatever order they were
    // added.
    return axis == axes_.end() ? 0 : std::clamp(axis->second, -1.0f, 1.0f);
}

ButtonState VirtualControls::Button(std::string_view name) const {
    const auto button = buttons_.find(name);
    return button == buttons_.end() ? ButtonState() : button->second;
}

void VirtualControls::BeginFrame() {
    for (auto& axis : axes_) axis.second = 0;
    for (auto& button : buttons_) button.second = {};
}

void VirtualControls::AddAxis(std::string_view name, float value) {
    axes_[std::string(name)] += value;
}

void VirtualControls::AddButton(std::string_view name, ButtonState state) {
    ButtonState& button = buttons_[std::string(name)];
    button.held |= state.held;
    button.pressed |= state.pressed;
    button.released |= state.released;
}

VirtualControls& GameInput() {
    return Service<VirtualControls>();
}

}  // namespace orvane
