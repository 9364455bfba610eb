/*
 * Runs a paid turn of the wheel and animates the balance labels. `TurnWheel` picks the result and
 * takes the stake before anything moves; `Turn` then plays the motion to that angle, and
 * `GiveAwardByAngle` reads the prize off the resting angle. The coins go through `Coins_manager`,
 * which calls back into `ShowChange` with the new balances. `Update` enables the button by the
 * amount that the coin label is counting to.
 */
#include "game/metagame/fortune_wheel.h"

#include <algorithm>
#include <array>

#include "game/level/scene_instance.h"
#include "game/level/visibility.h"
#include "game/metagame/coins_manager.h"
#include "game/metagame/rewards.h"
#include "game/metagame/wheel_screen.h"
#include "platform/audio/audio.h"
#include "platform/data/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/world/clock.h"
#include "platform/world/log.h"
#include "platform/world/random.h"

namespace orvane::game {
namespace {

// Twelve of these make the full 360, one for each entry of `kSectorCoins`.
constexpr int kSectorDegrees = 30;
/// By the sectors that the wheel has turned, clockwise. content/menus/art/fortune_wheel.svg shows the same.
constexpr std::array kSectorCoins{1000, 100, 300, 700, 100, 200, 900, 100, 300, 500, 100, 200};
constexpr int kCoinsBetweenSectors = 300;
constexpr int kRunUpDegrees = 5 * 360;

constexpr float kTurnSeconds = 4;
constexpr float kCountSeconds = 0.5f;
constexpr float kDeltaSeconds = 1.5f;

float SmootherStep(float t) {
    return t * t * t * (t * (6 * t - 15) + 10);
}

/// `current` is watched for a newer change; it belongs to the routine's owner.
Routine CountLabel(Ref<UiText> label, int from, const int* current) {
    // The target is fixed here. When `*current` moves on, the loop ends and the last line is
    // skipped, so an older count doesn't overwrite a newer one. From 1000 to 700, the label reads
    // 850 after 0.25 seconds.
    const int to = *current;
    for (float seconds = 0; seconds < kCountSeconds && *current == to; seconds += DeltaTime()) {
        label->text = std::to_string(std::lround(std::lerp(from, to, seconds / kCountSeconds)));
        co_await NextFrame();
    }
    if (*current == to) label->text = std::to_string(to);
}

}  // namespace

int FortuneAt(float restingAngle) {
    // Clockwise angles are negative: -90 gives 90, entry 3 and 700 coins, while -45 lies between
    // two sectors and gives 300.
    const int turned = -static_cast<int>(restingAngle);
    const bool onSector = turned >= 0 && turned < 360 && turned % kSectorDegrees == 0;
    return onSector ? kSectorCoins[turned / kSectorDegrees] : kCoinsBetweenSectors;
}

void FortuneWheelManager::ListFields(Fields& fields) {
    fields("Circle", Circle);
    fields("TurnButton", TurnButton);
    fields("NotEnoughTries", NotEnoughTries);
    fields("CoinsDeltaText", CoinsDeltaText);
    fields("CurrentCoinsText", CurrentCoinsText);
    fields("Diamonds", Diamonds);
    fields("Gems", Gems);
    fields("tickSound", tickSound);
    fields("coinSound", coinSound);
    fields("TurnCost", TurnCost);
}

void FortuneWheelManager::ListOperations(Operations& operations) {
    operations("TurnWheel", [this] { TurnWheel(); });
}

void FortuneWheelManager::Validate(const DataNode& node) {
    if (!Circle || !TurnButton || !CoinsDeltaText || !CurrentCoinsText || !Diamonds || !Gems)
        node.Fail("it needs its circle, its button and its four labels");
}

void FortuneWheelManager::Update() {
    TurnButton->interactable = !turning_ && CurrentCoinsAmount >= TurnCost;
}

void FortuneWheelManager::TurnWheel() {
    if (const Ref<TryManager> tries = SceneInstance<TryManager>()) {
        if (tries->Tries < 1) return SetShown(NotEnoughTries, true);
        tries->OnSpin();
    }
    const Ref<Coins_manager> balances = Coins_manager::Instance();
    if (turning_ || !balances || balances->coins < TurnCost) return;

    // The draw of 0 to 11 becomes 30 to 360 degrees. A draw of 2 gives 90, a final angle of -(90 +
    // 1800) = -1890, a rest at -90 and 700 coins.
    const int sectorAngle = kSectorDegrees * (1 + RandomRange(0, static_cast<int>(kSectorCoins.size())));
    balances->Add({.coins = -TurnCost});
    StartRoutine(Turn(-static_cast<float>(sectorAngle + kRunUpDegrees)));
}

Routine FortuneWheelManager::Turn(float finalAngle) {
    turning_ = true;
    float angle = restingAngle_;
    for (float seconds = 0; seconds < kTurnSeconds;) {
        co_await NextFrame();
        // The cap makes the last step land exactly on `finalAngle`, whatever the frame length;
        // `FortuneAt` needs a multiple of 30.
        seconds = std::min(seconds + DeltaTime(), kTurnSeconds);
        const float before = angle;
        angle = std::lerp(restingAngle_, finalAngle, SmootherStep(seconds / kTurnSeconds));
        Circle->SetLocalRotation(Euler({0, 0, angle}));
        // The rounded value changes halfway between two resting positions, at 15 degrees, 45 and
        // so on. A frame that crosses several of these still ticks once.
        if (std::lround(angle / kSectorDegrees) != std::lround(before / kSectorDegrees)) PlaySound(tickSound);
    }
    turning_ = false;
    // Drops the whole turns, and must precede the award, which is read from this angle.
    restingAngle_ = std::fmod(finalAngle, 360.0f);
    GiveAwardByAngle();
}

void FortuneWheelManager::GiveAwardByAngle() {
    RewardCoins(FortuneAt(restingAngle_));
    // `SpinCount` starts at 0 and is raised afterwards, so the first, third and fifth payouts ask
    // for an interstitial.
    if (SpinCount % 2 == 0) {
        LogInfo("SpinCount   {}", SpinCount);
        if (const Ref<MiniGamesAds> ads = SceneInstance<MiniGamesAds>()) ads->ShowInterstitial();
    }
    ++SpinCount;
}

void FortuneWheelManager::RewardCoins(int awardCoins) const {
    if (const Ref<Coins_manager> balances = Coins_manager::Instance()) balances->Add({.coins = awardCoins});
}

void FortuneWheelManager::ShowBalances(const Coins_manager& balances) {
    CurrentCoinsText->text = std::to_string(CurrentCoinsAmount = balances.coins);
    Diamonds->text = std::to_string(CurrentAmountDiamonds = balances.diamonds);
    Gems->text = std::to_string(CurrentAmountGems = balances.Gems);
}

void FortuneWheelManager::ShowChange(const Coins_manager& balances) {
    // Must come before `changed` overwrites `CurrentCoinsAmount`, or the difference would be 0.
    if (balances.coins != CurrentCoinsAmount) StartRoutine(ShowCoinsDelta(balances.coins - CurrentCoinsAmount));
    const auto changed = [this](int& previous, int& current, int balance) {
        if (balance == current) return false;
        if (balance > current) PlaySound(coinSound);
        // The next count starts from the earlier target, even if the label hasn't reached it yet.
        previous = std::exchange(current, balance);
        return true;
    };
    if (changed(PreviousCoinsAmount, CurrentCoinsAmount, balances.coins)) StartRoutine(UpdateCoinsAmount());
    if (changed(PreviousAmountDiamonds, CurrentAmountDiamonds, balances.diamonds)) StartRoutine(UpdateDiamondsAmount());
    if (changed(PreviousAmountGems, CurrentAmountGems, balances.Gems)) StartRoutine(UpdateGemsAmount());
}

Routine FortuneWheelManager::UpdateCoinsAmount() const {
    return CountLabel(CurrentCoinsText, PreviousCoinsAmount, &CurrentCoinsAmount);
}

Routine FortuneWheelManager::UpdateDiamondsAmount() const {
    return CountLabel(Diamonds, PreviousAmountDiamonds, &CurrentAmountDiamonds);
}

Routine FortuneWheelManager::UpdateGemsAmount() const {
    return CountLabel(Gems, PreviousAmountGems, &CurrentAmountGems);
}

Routine FortuneWheelManager::ShowCoinsDelta(int delta) {
    // Each change takes a number, and only the latest may hide the text. Of two changes one second
    // apart, the first wakes at 1.5 seconds and leaves the text alone; the second hides it at 2.5.
    const int turn = ++deltasShown_;
    CoinsDeltaText->text = fmt::format("{:+}", delta);
    CoinsDeltaText->Object().SetActive(true);
    co_await WaitSeconds(kDeltaSeconds);
    if (turn == deltasShown_) CoinsDeltaText->Object().SetActive(false);
}

void FortuneWheelManager::PlaySound(const std::shared_ptr<AudioClip>& clip) const {
    if (auto* source = Object().GetComponent<AudioSource>()) source->PlayOneShot(clip);
}

}  // namespace orvane::game
