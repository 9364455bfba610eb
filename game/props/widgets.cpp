/*
 * Drives a touch button, a text panel and a crosshair. The button's pointer callbacks record the
 * frame of a press or a release, and its queries compare that record with the current frame.
 */
#include "game/props/widgets.h"

#include "platform/data/fields.h"
#include "platform/input/controls.h"
#include "platform/ui/graphics.h"
#include "platform/world/clock.h"

namespace orvane::game {
namespace {

/// In canvas units from the crosshair's anchor, right and up.
constexpr Vec2 kCrosshairMin{-467.99f, -82.99f};
constexpr Vec2 kCrosshairMax{993, 700};

}  // namespace

bool MyButton::GetButtonDown() const {
    // A press in frame 10 reads as true throughout frame 11, whatever the update order. An empty
    // optional equals no number, so an untouched button reports nothing.
    return pressedFrame_ == Time().frame - 1;
}

bool MyButton::GetButtonUp() const {
    return releasedFrame_ == Time().frame - 1;
}

void MyButton::OnPointerDown(const Pointer& /*pointer*/) {
    held_ = true;
    pressedFrame_ = Time().frame;
}

void MyButton::OnPointerUp(const Pointer& /*pointer*/, bool /*inside*/) {
    held_ = false;
    releasedFrame_ = Time().frame;
}

void PopUp::ListFields(Fields& fields) {
    fields("pop_up_panel", pop_up_panel);
    fields("pop_up_text", pop_up_text);
    fields("text_to_show", text_to_show);
}

void PopUp::OnEnable() {
    pop_up_panel->SetActive(true);
    pop_up_text->text = text_to_show;
}

void CrosshairMovment::ListFields(Fields& fields) {
    fields("RotationSpeed", RotationSpeed);
}

void CrosshairMovment::Update() {
    constexpr Vec2 kFlipY{1, -1};
    const Vec2 aim{GameInput().Axis("LookHorizontal"), GameInput().Axis("LookVertical")};
    Vec2& position = Object().RequireComponent<RectTransform>().position;
    // The limits count y upwards and the stored position downwards, hence the two flips. A stored
    // y of -690 with 15 of upward movement becomes 705, is clamped to 700 and is stored as -700.
    position = glm::clamp(position * kFlipY + aim * RotationSpeed, kCrosshairMin, kCrosshairMax) * kFlipY;
}

}  // namespace orvane::game
