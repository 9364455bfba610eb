#pragma once

namespace orvane::game {

/// Lets content name the components of the game.
void RegisterGameComponents();

}  // namespace orvane::game
