/*
 * Lists the concrete interface components in one registration call; their abstract bases stay out
 * of it.
 */
#include "platform/ui/components.h"

#include "platform/ui/button.h"
#include "platform/ui/game_controls.h"
#include "platform/ui/graphics.h"

namespace orvane {

void RegisterUiComponents() {
    RegisterComponents<Canvas, RectTransform, UiImage, UiText, UiButton, UiHoldButton, UiJoystick>();
}

}  // namespace orvane
