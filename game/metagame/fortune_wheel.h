#pragma once

#include <memory>

#include "platform/world/component.h"

namespace orvane {
struct AudioClip;
class UiButton;
class UiText;
}  // namespace orvane

namespace orvane::game {

class Coins_manager;

/// The coins for a wheel that rests at so many degrees, -360 < angle <= 0.
int FortuneAt(float restingAngle);

/// The wheel of twelve sectors that takes and pays coins, and the labels of the three balances.
class FortuneWheelManager final : public Component {
public:
    void TurnWheel();
    void GiveAwardByAngle();
    void RewardCoins(int awardCoins) const;

    /// Sets the labels at once.
    void ShowBalances(const Coins_manager& balances);
    /// Lets the labels count to the new balances, and for a while shows by how much the coins have changed.
    void ShowChange(const Coins_manager& balances);
    /// Each counts its label from the previous amount to the current one, and gives way to a newer count.
    Routine UpdateCoinsAmount() const;
    Routine UpdateDiamondsAmount() const;
    Routine UpdateGemsAmount() const;

    void ListFields(Fields& fields) override;
    void ListOperations(Operations& operations) override;
    void Validate(const DataNode& node) override;
    void Update() override;

    Ref<SceneObject> Circle;
    Ref<UiButton> TurnButton;
    Ref<SceneObject> NotEnoughTries;
    Ref<UiText> CoinsDeltaText;
    Ref<UiText> CurrentCoinsText;
    Ref<UiText> Diamonds;
    Ref<UiText> Gems;
    /// Played on the object's own audio source: as a sector passes the pointer, and when coins come in.
    std::shared_ptr<AudioClip> tickSound;
    std::shared_ptr<AudioClip> coinSound;
    int TurnCost = 300;

    /// What the labels show, or are counting to.
    int CurrentCoinsAmount = 0;
    int CurrentAmountDiamonds = 0;
    int CurrentAmountGems = 0;
    /// The same, before the last change.
    int PreviousCoinsAmount = 0;
    int PreviousAmountDiamonds = 0;
    int PreviousAmountGems = 0;
    /// Turns paid out in this scene.
    int SpinCount = 0;

private:
    Routine Turn(float finalAngle);
    Routine ShowCoinsDelta(int delta);
    void PlaySound(const std::shared_ptr<AudioClip>& clip) const;

    bool turning_ = false;
    float restingAngle_ = 0;  ///< Degrees.
    int deltasShown_ = 0;
};

}  // namespace orvane::game
