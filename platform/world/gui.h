#pragma once

namespace orvane {

/// Calls `OnGui` on every active component. The renderer does this when it draws the overlay.
void DrawGui();

}  // namespace orvane
