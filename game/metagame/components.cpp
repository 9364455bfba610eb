/*
 * Registers the components of the meta-game in one call. The bases `MiniGame` and `WheelPointer`
 * are not listed themselves; the classes derived from them are.
 */
#include "game/metagame/components.h"

#include "game/metagame/coins_manager.h"
#include "game/metagame/fortune_wheel.h"
#include "game/metagame/mini_games.h"
#include "game/metagame/rewards.h"
#include "game/metagame/wheel_screen.h"

namespace orvane::game {

void RegisterMetaGameComponents() {
    RegisterComponents<Coins_manager, FortuneWheelManager, Handling, MiniGamesAds, AppPaused>();
    RegisterComponents<PrizeWheel, Spin_wheel_1, PrioritiesWheel, TreasurePick>();
    RegisterComponents<RewardedVideo, ExchangeCoins, GetFreeTurn, TryManager, GiveReward>();
}

}  // namespace orvane::game
