#pragma once

#include "platform/world/service.h"

namespace orvane::game {

inline constexpr int kLevelCount = 10;

/// The state of the game that outlives a scene.
struct GlobalScripts {
    static GlobalScripts& Instance() { return Service<GlobalScripts>(); }

    /// True in challenge mode, false in free mode.
    bool modeSelection = false;
    /// The challenge level, 0 to 9.
    int CurrLevelIndex = 0;
    /// Enemies destroyed in this level, and how many win it.
    int enemycount = 0;
    int totalenemy = 0;
    /// Set for a moment when an enemy has just been struck down.
    bool enemydead = true;
};

}  // namespace orvane::game
