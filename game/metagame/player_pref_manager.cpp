/*
 * Keeps the three balances in the settings store, between 0 and the largest `int`. Despite their
 * names, the `SetGame` functions add a change, which may be negative, to what is stored.
 */
#include "game/metagame/player_pref_manager.h"

#include <algorithm>
#include <limits>

#include "game/level/settings_keys.h"
#include "platform/storage/settings_store.h"

namespace orvane::game::PlayerPrefManager {
namespace {

int StoredBalance(std::string_view key) {
    return std::max(Settings().GetInt(key), 0);
}

void AddToBalance(std::string_view key, std::int64_t amount) {
    const int balance = StoredBalance(key);
    // Limits the change and not the sum, which could overflow. With 200 stored, -300 becomes -200
    // and leaves 0; a gain stops at the largest `int`.
    const auto change = std::clamp<std::int64_t>(amount, -balance, std::numeric_limits<int>::max() - balance);
    Settings().SetInt(key, balance + static_cast<int>(change));
}

}  // namespace

void SetGameCoins(std::int64_t coins) {
    AddToBalance(keys::kCoins, coins);
}

void SetGameDiamonds(std::int64_t diamond) {
    AddToBalance(keys::kDiamonds, diamond);
}

void SetGameGems(std::int64_t Gems) {
    AddToBalance(keys::kGems, Gems);
}

void SetGameReward(std::int64_t coins, std::int64_t diamond, std::int64_t Gems) {
    SetGameCoins(coins);
    SetGameDiamonds(diamond);
    SetGameGems(Gems);
}

int GetGameCoins() {
    return StoredBalance(keys::kCoins);
}

int GetGameDiamonds() {
    return StoredBalance(keys::kDiamonds);
}

int GetGameGems() {
    return StoredBalance(keys::kGems);
}

}  // namespace orvane::game::PlayerPrefManager
