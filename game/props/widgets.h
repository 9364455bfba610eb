#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/pointer_listener.h"
#include "platform/world/component.h"

namespace orvane {
class UiText;
}

namespace orvane::game {

/// A touch button that reports a press or a release during the frame after it.
class MyButton final : public Component, public PointerListener {
public:
    bool GetButton() const { return held_; }
    bool GetButtonDown() const;
    bool GetButtonUp() const;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer, bool inside) override;

private:
    bool held_ = false;
    std::optional<std::int64_t> pressedFrame_;
    std::optional<std::int64_t> releasedFrame_;
};

/// Shows a text on a panel whenever it is enabled.
class PopUp final : public Component {
public:
    void ListFields(Fields& fields) override;
    void OnEnable() override;

    Ref<SceneObject> pop_up_panel;
    Ref<UiText> pop_up_text;
    std::string text_to_show;
};

/// Moves its widget by the virtual axes "LookHorizontal" and "LookVertical", within fixed limits.
class CrosshairMovment final : public Component {
public:
    void ListFields(Fields& fields) override;
    void Update() override;

    float RotationSpeed = 5;  ///< Canvas units a frame.
};

}  // namespace orvane::game
