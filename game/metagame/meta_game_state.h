#pragma once

#include "platform/world/service.h"

namespace orvane::game {

/// The state of the meta-game that belongs to no scene.
struct MetaGameState {
    static constexpr int kAnyMiniGame = -1;

    static MetaGameState& Instance() { return Service<MetaGameState>(); }

    /// The mini-game that the next scene opens with.
    int MiniGamesIndex = kAnyMiniGame;
    /// The placement of the rewarded video.
    int RewardNo = 0;
    /// Which offer is on the screen, and so what a finished video unlocks.
    bool IsExchangeCoins = false;
    bool IsGetFreeTurn = false;
};

}  // namespace orvane::game
