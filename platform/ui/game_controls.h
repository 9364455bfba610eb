/// On-screen controls that feed `GameInput()` (platform/input/controls.h). Their keys work while they are showing.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/pointer_listener.h"
#include "platform/world/component.h"

namespace orvane {

class VirtualControls;

class UiControl : public Component, public PointerListener {
public:
    /// Once a frame, after the pointers have been heard.
    virtual void Feed(VirtualControls& controls) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

/// Holds a named button down, or pushes a named axis, for as long as it is pressed.
class UiHoldButton final : public UiControl {
public:
    bool IsHeld() const { return state_.held; }

    std::string button;
    std::string axis;
    float axisValue = 1;
    std::vector<Key> keys;

    void Feed(VirtualControls& controls) override;
    void OnPointerDown(const Pointer& /*pointer*/) override { pointer_.Set(true); }
    void OnPointerUp(const Pointer& /*pointer*/, bool /*inside*/) override { pointer_.Set(false); }
    void OnDisable() override;
    void ListFields(Fields& fields) override;

private:
    ButtonState pointer_;
    ButtonState state_;
};

/// Two axes, right and up being positive, of a length up to 1.
class UiJoystick final : public UiControl {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    /// Up, left, down and right; or none.
    std::vector<Key> keys;
    /// A child with a `RectTransform` that shows the stick's position.
    Ref<SceneObject> knob;
    float range = 60;  ///< Canvas units from the centre to a full push.

    void Feed(VirtualControls& controls) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& /*pointer*/, bool /*inside*/) override { push_ = Vec2(0); }
    void OnDisable() override;
    void ListFields(Fields& fields) override;
    void Validate(const DataNode& node) override;

private:
    Vec2 push_{0};
};

}  // namespace orvane
