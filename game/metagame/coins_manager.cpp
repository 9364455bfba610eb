/*
 * Keeps the scene's copy of the three balances in step with the store and with the wheel's labels,
 * and decides which mini-game is open. Stakes and prizes both end in `Add`, which writes the
 * change, reads the balances back and lets the labels count. `Awake` publishes the instance that
 * the games and wheels look up, and `Start` opens a game before it loads and shows the balances.
 */
#include "game/metagame/coins_manager.h"

#include "game/level/scene_instance.h"
#include "game/level/settings_keys.h"
#include "game/level/visibility.h"
#include "game/metagame/fortune_wheel.h"
#include "game/metagame/meta_game_state.h"
#include "game/metagame/mini_games.h"
#include "game/metagame/player_pref_manager.h"
#include "platform/data/fields.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/graphics.h"
#include "platform/world/log.h"
#include "platform/world/operations.h"
#include "platform/world/random.h"

namespace orvane::game {
namespace {

constexpr int kFirstGrantCoins = 2000;
constexpr int kTreasureGame = 4;
constexpr int kTreasureCost = 50;
constexpr int kLeastCoinsWon = 100;
constexpr int kMostCoinsWon = 1499;
constexpr int kGemsWon = 10;
constexpr Amounts kGift{.coins = 250, .diamonds = 3, .gems = 5};

}  // namespace

Ref<Coins_manager> Coins_manager::Instance() {
    return SceneInstance<Coins_manager>();
}

void Coins_manager::ListFields(Fields& fields) {
    fields("FortuneWheelManager", wheel);
    fields("Games", Games);
    fields("No_Enough_Coins", No_Enough_Coins);
    fields("outcomeText", outcomeText);
}

void Coins_manager::ListOperations(Operations& operations) {
    operations("NextGame", [this] { NextGame(); });
}

void Coins_manager::Awake() {
    SceneInstance<Coins_manager>() = this;
}

void Coins_manager::Start() {
    // With five games, a wanted 3 opens game 3, while -1 or 5 is out of range and leads to a
    // random one from 0 to 4.
    const int wanted = MetaGameState::Instance().MiniGamesIndex;
    const int count = static_cast<int>(Games.size());
    OpenGame(wanted >= 0 && wanted < count ? wanted : RandomRange(0, count));

    if (Settings().GetInt(keys::kFirstGrant) == 0) {
        Settings().SetInt(keys::kFirstGrant, 1);
        // Adds to the stored coins, and has to come before `LoadBalances` for the first display to
        // include the grant.
        PlayerPrefManager::SetGameCoins(kFirstGrantCoins);
    }
    LoadBalances();
    if (wheel) wheel->ShowBalances(*this);
}

void Coins_manager::LoadBalances() {
    coins = PlayerPrefManager::GetGameCoins();
    diamonds = PlayerPrefManager::GetGameDiamonds();
    Gems = PlayerPrefManager::GetGameGems();
}

// The store limits what it takes, so the balances are read back and not summed here: with 100
// coins, a change of -300 leaves 0.
void Coins_manager::Add(Amounts change) {
    PlayerPrefManager::SetGameReward(change.coins, change.diamonds, change.gems);
    LoadBalances();
    if (wheel) wheel->ShowChange(*this);
}

void Coins_manager::OpenGame(int index) {
    no = index;
    for (int game = 0; std::cmp_less(game, Games.size()); ++game) SetShown(Games[game], game == no);
    Announce("");
}

void Coins_manager::NextGame() {
    // Also keeps the remainder below from dividing by zero.
    if (Games.empty()) return;
    const MiniGame* game = Games[no]->GetComponentInChildren<MiniGame>();
    if (!game || !game->IsUnderWay()) OpenGame((no + 1) % static_cast<int>(Games.size()));
}

int Coins_manager::MiniGameCost() const {
    return no == kTreasureGame || !wheel ? kTreasureCost : wheel->TurnCost;
}

void Coins_manager::TaptoSpin() {
    Add({.coins = -MiniGameCost()});
}

void Coins_manager::NotEnoughCoins() const {
    SetShown(No_Enough_Coins, true);
}

void Coins_manager::OnWinCoins() {
    // `RandomRange` excludes its upper bound, hence the 1 that lets 1499 be drawn.
    Add({.coins = RandomRange(kLeastCoinsWon, kMostCoinsWon + 1)});
}

void Coins_manager::OnWinDiamonds() {
    Add({.diamonds = 1});
    LogInfo("here diamonds");
}

void Coins_manager::OnWin10Diamonds() {
    Add({.diamonds = 10});
    LogInfo("here 10 diamonds");
}

void Coins_manager::OnWinGems() {
    Add({.gems = kGemsWon});
    LogInfo("here gems");
}

void Coins_manager::compare() {
    // Both pointers of a wheel ask for this call. The first call takes and clears both labels, and
    // the second finds them empty and returns.
    const std::string label = std::exchange(string1, {});
    const int times = std::exchange(string2, {}) == label ? 2 : 1;
    if (label.empty()) return;
    if (label != "Coins" && label != "Jewels" && label != "Gift") return Announce(label);

    // Two equal "Gift" labels pay 500 coins, 6 diamonds and 10 gems. For "Coins", each round draws
    // its own amount.
    for (int time = 0; time < times; ++time) {
        if (label == "Coins") OnWinCoins();
        if (label == "Jewels") OnWinGems();
        if (label == "Gift") Add(kGift);
    }
    Announce(fmt::format("You Won {}{}", label, times > 1 ? ", twice" : ""));
}

void Coins_manager::Announce(std::string_view outcome) const {
    if (outcomeText) outcomeText->text = outcome;
}

}  // namespace orvane::game
