/*
 * Runs the rewarded-video offers: exchanging diamonds and gems for coins, and refilling the tries.
 * The panel of each offer raises a flag in MetaGameState while it is enabled, and UnlockReward
 * reads the flags to decide which button to make clickable. Carrying out an offer loads the next
 * video and locks its button again, so the next use waits for another unlock. The offers find the
 * RewardedVideo through SceneInstance, which its Awake fills, and still go through when there is
 * none.
 */
#include "game/metagame/rewards.h"

#include "game/level/scene_instance.h"
#include "game/metagame/coins_manager.h"
#include "game/metagame/meta_game_state.h"
#include "game/metagame/player_pref_manager.h"
#include "game/services/custom_analytics.h"
#include "game/services/guarded.h"
#include "platform/data/fields.h"
#include "platform/services/clients.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/world/scenes.h"

namespace orvane::game {
namespace {

constexpr std::int64_t kCoinsPerDiamond = 50;
constexpr std::int64_t kCoinsPerGem = 20;
constexpr float kSpinGuardSeconds = 1;

// Either button may be unset, and is then skipped.
void SetInteractable(const Ref<UiButton>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

}  // namespace

void RewardedVideo::ListFields(Fields& fields) {
    fields("ExchnageCoinsButton", ExchnageCoinsButton);
    fields("FreeTurnButton", FreeTurnButton);
}

void RewardedVideo::ListOperations(Operations& operations) {
    operations("OnShowRewardedVideo", OnShowRewardedVideo);
}

void RewardedVideo::Awake() {
    SceneInstance<RewardedVideo>() = this;
}

void RewardedVideo::LoadVideo() {
    Guarded([] { Clients().ads->LoadRewardedVideo(MetaGameState::Instance().RewardNo); });
}

void RewardedVideo::OnShowRewardedVideo() {
    Guarded([] {
        // Read once, so that the check and the show concern the same placement.
        const int placement = MetaGameState::Instance().RewardNo;
        if (Clients().ads->IsRewardedVideoAvailable(placement)) Clients().ads->ShowRewardedVideo(placement);
    });
}

void RewardedVideo::UnlockReward() const {
    // The flags are tested separately: with both panels enabled, both buttons unlock.
    if (MetaGameState::Instance().IsExchangeCoins) SetInteractable(ExchnageCoinsButton, true);
    if (MetaGameState::Instance().IsGetFreeTurn) SetInteractable(FreeTurnButton, true);
}

void ExchangeCoins::ListFields(Fields& fields) {
    fields("Diamonds", Diamonds);
    fields("Crystals", Crystals);
    fields("showed_text", showed_text);
}

void ExchangeCoins::ListOperations(Operations& operations) {
    operations("onExchange", [this] { onExchange(); });
}

// OnEnable, ShowStock and onExchange use the labels without a check of their own and rely on this
// one.
void ExchangeCoins::Validate(const DataNode& node) {
    if (!Diamonds || !Crystals || !showed_text) node.Fail("it needs its three labels");
}

void ExchangeCoins::OnEnable() {
    MetaGameState::Instance().IsExchangeCoins = true;
    ShowStock();
    showed_text->text.clear();
    LogInfo("IsExchangeCoins Enabled  True");
}

void ExchangeCoins::OnDisable() {
    MetaGameState::Instance().IsExchangeCoins = false;
    LogInfo("IsExchangeCoins Enabled  False");
}

void ExchangeCoins::ShowStock() const {
    Diamonds->text = std::to_string(PlayerPrefManager::GetGameDiamonds());
    Crystals->text = std::to_string(PlayerPrefManager::GetGameGems());
}

void ExchangeCoins::onExchange() const {
    const Ref<Coins_manager> balances = Coins_manager::Instance();
    if (!balances) return;
    // The whole stock goes at once: 3 diamonds and 2 gems add 3 * 50 + 2 * 20 = 190 coins, and the
    // same call takes them off as negative amounts. The rates are 64-bit, so the products do not
    // overflow an int.
    balances->Add({.coins = balances->diamonds * kCoinsPerDiamond + balances->Gems * kCoinsPerGem,
                   .diamonds = -balances->diamonds,
                   .gems = -balances->Gems});
    showed_text->text = fmt::format("{} Coins You Get After Exchanging", balances->coins);

    if (const Ref<RewardedVideo> video = SceneInstance<RewardedVideo>()) {
        RewardedVideo::LoadVideo();
        LogInfo("Reload RewardedVideo Exchange");
        SetInteractable(video->ExchnageCoinsButton, false);
    }
    CustomAnalytics::logLevelStarted("Coins", "Exchange");
}

void GetFreeTurn::ListOperations(Operations& operations) {
    operations("LoadScene", [](const Argument& position) { LoadScene(position.AsInt()); });
}

void GetFreeTurn::OnEnable() {
    MetaGameState::Instance().IsGetFreeTurn = true;
    LogInfo("IsGetFreeTurn Enabled  True");
}

void GetFreeTurn::OnDisable() {
    MetaGameState::Instance().IsGetFreeTurn = false;
    LogInfo("IsGetFreeTurn   False");
}

void TryManager::ListFields(Fields& fields) {
    fields("Tries", Tries);
    fields("IntialTries", IntialTries);
    fields("triesText", triesText);
}

void TryManager::ListOperations(Operations& operations) {
    operations("ResetTries", [this] { ResetTries(); });
}

void TryManager::Awake() {
    SceneInstance<TryManager>() = this;
}

void TryManager::Update() {
    if (triesText) triesText->text = std::to_string(Tries);
}

void TryManager::OnSpin() {
    // The first call lowers the flag and starts the one-second guard. Calls during that second
    // find it already false, so they neither start another timer nor lengthen the guard.
    if (std::exchange(once, false)) Invoke(kSpinGuardSeconds, [this] { BoolTrue(); });
}

void TryManager::ResetTries() {
    Tries = IntialTries;
    // The tries are refilled whether or not the scene has a RewardedVideo; only the reload and the
    // lock need one.
    if (const Ref<RewardedVideo> video = SceneInstance<RewardedVideo>()) {
        RewardedVideo::LoadVideo();
        SetInteractable(video->FreeTurnButton, false);
    }
    CustomAnalytics::logLevelStarted("Spin", "GetFreeTurn");
}

void GiveReward::OnEnable() {
    if (const Ref<Coins_manager> balances = Coins_manager::Instance()) balances->OnWinCoins();
}

}  // namespace orvane::game
