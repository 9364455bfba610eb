/*
 * Turns pointer events and keys into named buttons and axes. Pointer handlers only store state
 * between frames; `Feed` then joins that state with the keys and passes the result to
 * `VirtualControls`. Enabling and disabling a control adds it to and removes it from the
 * `UiSystem`, and disabling also clears its stored input.
 */
#include "platform/ui/game_controls.h"

#include "platform/data/fields.h"
#include "platform/input/controls.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"
#include "platform/world/service.h"

namespace orvane {
namespace {

// In the order of `UiJoystick::keys`, with y up.
constexpr Vec2 kKeyDirections[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};

Vec2 AtMostUnit(Vec2 push) {
    // Up and right together, (1, 1), become about (0.71, 0.71); shorter pushes, zero included,
    // stay as they are.
    return SqrLength(push) > 1 ? Normalized(push) : push;
}

}  // namespace

void UiControl::OnEnable() {
    Service<UiSystem>().Add(*this);
}

void UiControl::OnDisable() {
    Service<UiSystem>().Remove(*this);
}

void UiHoldButton::Feed(VirtualControls& controls) {
    bool pressed = pointer_.pressed;
    bool held = pointer_.held;
    for (const Key& key : keys) {
        pressed |= Input().GetKey(key.name).pressed;
        held |= Input().GetKey(key.name).held;
    }
    pointer_.BeginFrame();

    // However quick the press, the button is down for one frame.
    held |= pressed;
    // `state_` on the right is still last frame's. After a quick tap this frame has held and
    // pressed, and the next has released.
    state_ = {.held = held, .pressed = pressed, .released = state_.held && !held};
    if (!button.empty()) controls.AddButton(button, state_);
    if (!axis.empty() && held) controls.AddAxis(axis, axisValue);
}

void UiHoldButton::OnDisable() {
    UiControl::OnDisable();
    pointer_ = state_ = {};
}

void UiHoldButton::ListFields(Fields& fields) {
    fields("button", button);
    fields("axis", axis);
    fields("axisValue", axisValue);
    fields("keys", keys);
}

void UiJoystick::Feed(VirtualControls& controls) {
    Vec2 push = push_;
    for (std::size_t i = 0; i < std::min(keys.size(), std::size(kKeyDirections)); ++i)
        if (Input().GetKey(keys[i].name).held) push += kKeyDirections[i];
    push = AtMostUnit(push);

    controls.AddAxis(horizontalAxis, push.x);
    controls.AddAxis(verticalAxis, push.y);
    // Canvas y runs down: a full push up with a range of 60 puts the knob at (0, -60).
    if (knob) knob->RequireComponent<RectTransform>().position = Vec2(push.x, -push.y) * range;
}

void UiJoystick::OnPointerDrag(const Pointer& pointer) {
    if (const std::optional<Placement> placement = PlaceWidget(Object())) {
        // At a scale of 1.5 and a range of 60, 90 pixels make a full push.
        const Vec2 offset = (pointer.position - placement->center) / (placement->scale * range);
        push_ = AtMostUnit({offset.x, -offset.y});
    }
}

void UiJoystick::OnDisable() {
    UiControl::OnDisable();
    push_ = Vec2(0);
}

void UiJoystick::ListFields(Fields& fields) {
    fields("horizontalAxis", horizontalAxis);
    fields("verticalAxis", verticalAxis);
    fields("keys", keys);
    fields("knob", knob);
    fields("range", range);
}

void UiJoystick::Validate(const DataNode& node) {
    if (!keys.empty() && keys.size() != std::size(kKeyDirections)) node.Fail("a joystick has four keys or none");
    if (range <= 0) node.Fail("the range must be above 0");
}

}  // namespace orvane
