/// The stored balances. They stay between 0 and the greatest `int`, whatever is added and whatever the store holds.
#pragma once

#include <cstdint>

namespace orvane::game::PlayerPrefManager {

/// These add to the balance.
void SetGameCoins(std::int64_t coins);
void SetGameDiamonds(std::int64_t diamond);
void SetGameGems(std::int64_t Gems);
void SetGameReward(std::int64_t coins, std::int64_t diamond, std::int64_t Gems);

int GetGameCoins();
int GetGameDiamonds();
int GetGameGems();

}  // namespace orvane::game::PlayerPrefManager
