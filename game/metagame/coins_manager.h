#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/world/component.h"

namespace orvane {
class UiText;
}

namespace orvane::game {

class FortuneWheelManager;

/// A change of the three balances.
struct Amounts {
    std::int64_t coins = 0;
    std::int64_t diamonds = 0;
    std::int64_t gems = 0;
};

/// Holds the balances of a meta-game scene. Every change goes through it, into the store and onto the labels.
class Coins_manager final : public Component {
public:
    static Ref<Coins_manager> Instance();

    void Add(Amounts change);

    /// What a go at the open mini-game costs.
    int MiniGameCost() const;
    /// Opens the next mini-game, unless this one is under way.
    void NextGame();
    /// Pays for a go.
    void TaptoSpin();
    void NotEnoughCoins() const;

    void OnWinCoins();
    void OnWinDiamonds();
    void OnWin10Diamonds();
    void OnWinGems();
    /// Pays out the label in `string1`, twice when `string2` is the same, and clears both.
    void compare();
    /// Tells the player how a mini-game went.
    void Announce(std::string_view outcome) const;

    void ListFields(Fields& fields) override;
    void ListOperations(Operations& operations) override;
    void Awake() override;
    void Start() override;

    /// Its labels show the balances. In content, "FortuneWheelManager".
    Ref<FortuneWheelManager> wheel;
    std::vector<Ref<SceneObject>> Games;
    Ref<SceneObject> No_Enough_Coins;
    Ref<UiText> outcomeText;

    int coins = 0;
    int diamonds = 0;
    int Gems = 0;
    /// The labels of the segments that a prize wheel's two pointers have stopped on.
    std::string string1;
    std::string string2;
    /// The open mini-game.
    int no = 0;

private:
    void LoadBalances();
    void OpenGame(int index);
};

}  // namespace orvane::game
