#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/ui/pointer_listener.h"
#include "platform/world/component.h"
#include "platform/world/event.h"
#include "platform/world/operations.h"

namespace orvane {

/// Clicked by the pointer, by one of its keys, or by Return while it has the focus, which the arrow keys and Tab move.
/// Keys reach it only while nothing covers it. It tints the graphics of its object and of all below.
class UiButton final : public Component, public PointerListener {
public:
    /// Does nothing unless it is interactable.
    void Click() const;
    Color Tint(bool hovered) const;

    std::vector<Call> onClick;
    /// Raised after `onClick`, for listeners that code adds.
    Event<> Clicked;
    /// When false, it is drawn half transparent.
    bool interactable = true;
    std::vector<Key> keys;
    /// Whether it can have the focus. Buttons that show during play should not.
    bool navigable = true;
    /// It has the focus until the user moves that.
    bool isDefault = false;

    void OnPointerDown(const Pointer& /*pointer*/) override { pressed_ = true; }
    void OnPointerUp(const Pointer& pointer, bool inside) override;
    void OnDisable() override { pressed_ = false; }
    void ListFields(Fields& fields) override;

private:
    bool pressed_ = false;
};

}  // namespace orvane
