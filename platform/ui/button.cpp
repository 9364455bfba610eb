/*
 * Turns presses into clicks and chooses the button's tint from its state.
 */
#include "platform/ui/button.h"

#include "platform/data/fields.h"

namespace orvane {

void UiButton::Click() const {
    if (!interactable) return;
    for (const Call& call : onClick) call();
    Clicked.Raise();
}

Color UiButton::Tint(bool hovered) const {
    if (!interactable) return {1, 1, 1, 0.5f};
    // Being pressed outranks being hovered over.
    const float brightness = pressed_ ? 0.72f : hovered ? 0.9f : 1.0f;
    return {brightness, brightness, brightness, 1};
}

void UiButton::OnPointerUp(const Pointer& /*pointer*/, bool inside) {
    // The exchange comes first so that a release outside also ends the press. A release whose
    // press was cleared by `OnDisable` clicks nothing.
    if (std::exchange(pressed_, false) && inside) Click();
}

void UiButton::ListFields(Fields& fields) {
    fields("onClick", onClick);
    fields("interactable", interactable);
    fields("keys", keys);
    fields("navigable", navigable);
    fields("isDefault", isDefault);
}

}  // namespace orvane
