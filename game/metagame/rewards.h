/// What a rewarded video earns: the exchange of diamonds and gems for coins, or a fresh set of tries.
#pragma once

#include "platform/world/component.h"

namespace orvane {
class UiButton;
class UiText;
}  // namespace orvane

namespace orvane::game {

class RewardedVideo final : public Component {
public:
    /// Does nothing when the client has no video.
    static void OnShowRewardedVideo();
    static void LoadVideo();
    /// Unlocks the button of the offer that is on the screen.
    void UnlockReward() const;

    void ListFields(Fields& fields) override;
    void ListOperations(Operations& operations) override;
    void Awake() override;
    void Start() override { LoadVideo(); }

    Ref<UiButton> ExchnageCoinsButton;
    Ref<UiButton> FreeTurnButton;
};

/// The panel of the exchange.
class ExchangeCoins final : public Component {
public:
    void onExchange() const;

    void ListFields(Fields& fields) override;
    void ListOperations(Operations& operations) override;
    void Validate(const DataNode& node) override;
    void OnEnable() override;
    void OnDisable() override;
    /// A prize may come in while the panel is open.
    void Update() override { ShowStock(); }

    Ref<UiText> Diamonds;
    Ref<UiText> Crystals;
    Ref<UiText> showed_text;

private:
    void ShowStock() const;
};

/// The panel of the free turn.
class GetFreeTurn final : public Component {
public:
    void ListOperations(Operations& operations) override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Each go at a mini-game uses a try. With none left, the fortune wheel does not turn either.
class TryManager final : public Component {
public:
    void OnSpin();
    void BoolTrue() { once = true; }
    void ResetTries();

    void ListFields(Fields& fields) override;
    void ListOperations(Operations& operations) override;
    void Awake() override;
    void Start() override { once = true; }
    void Update() override;

    int Tries = 0;
    int IntialTries = 0;
    /// False for a second after a spin.
    bool once = false;
    /// It may be unset.
    Ref<UiText> triesText;
};

/// Pays coins whenever it is enabled: the inside of a treasure chest.
class GiveReward final : public Component {
public:
    void OnEnable() override;
};

}  // namespace orvane::game
