#pragma once

namespace orvane {

/// Hands what has happened to the window on to the input, the display and the application.
void PollWindowEvents();

}  // namespace orvane
