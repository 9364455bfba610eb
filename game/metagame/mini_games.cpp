/*
 * Plays the wheels and the chests as routines behind one common entry. `Begin` checks and charges
 * for a go, and `Play` marks the game as under way until the routine ends, which also holds
 * `Coins_manager::NextGame` back. A `PrizeWheel` spins its disc, and once that is still it asks
 * the pointers below its object which segment they touch. `Spin_wheel_1` pays at once by tag,
 * while `PrioritiesWheel` leaves a label with `Coins_manager` to be compared with the other one.
 */
#include "game/metagame/mini_games.h"

#include "game/level/scene_instance.h"
#include "game/level/visibility.h"
#include "game/metagame/coins_manager.h"
#include "game/metagame/rewards.h"
#include "platform/audio/audio.h"
#include "platform/data/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/world/clock.h"
#include "platform/world/operations.h"
#include "platform/world/random.h"

namespace orvane::game {
namespace {

constexpr std::string_view kNoPrize = "Better Luck Next Time";

/// The wheel is driven at full speed for one turn and a random share of another, so every segment is as likely.
constexpr float kDrivenTurnSeconds = 6.2831853f / Rigidbody::kMaxAngularSpeed;
// At this speed `Spin` stops the disc outright and doesn't wait for the drag to bring it to zero.
constexpr float kRestingSpeed = 0.15f;  // radians a second
constexpr float kOpenChestSeconds = 1.5f;

void ShowOnly(const SceneObject& parent, std::string_view name) {
    for (SceneObject* child : parent.Children()) child->SetActive(child->Name() == name);
}

}  // namespace

void MiniGame::ListFields(Fields& fields) {
    fields("NotEnoughTries", NotEnoughTries);
}

// Every check comes before the first charge, so a refused go costs neither a try nor coins. While
// a go is under way, this returns without a message.
void MiniGame::Begin(Routine go) {
    const Ref<Coins_manager> balances = Coins_manager::Instance();
    const Ref<TryManager> tries = SceneInstance<TryManager>();
    if (underWay_ || !balances) return;
    if (tries && tries->Tries < 1) return SetShown(NotEnoughTries, true);
    if (balances->coins < balances->MiniGameCost()) return balances->NotEnoughCoins();

    if (tries) --tries->Tries;
    balances->TaptoSpin();
    balances->Announce("");
    StartRoutine(Play(std::move(go)));
}

Routine MiniGame::Play(Routine go) {
    underWay_ = true;
    co_await std::move(go);
    underWay_ = false;
}

void WheelPointer::OnTriggerEnter(Collider& other) {
    auto* tick = Object().GetComponent<AudioSource>();
    // The first segment touched makes no sound, and neither does entering the same one again.
    if (tick && touched_ && touched_ != &other.Object()) tick->Play();
    touched_ = other.Object();
}

void WheelPointer::OnWheelAtRest() {
    if (touched_) OnContact(*touched_);
}

void PrizeWheel::ListFields(Fields& fields) {
    MiniGame::ListFields(fields);
    fields("disc", disc);
}

void PrizeWheel::ListOperations(Operations& operations) {
    operations("Spin", [this] { Begin(Spin()); });
}

void PrizeWheel::Validate(const DataNode& node) {
    // Without drag the disc would keep its speed, and the second loop of `Spin` would not end.
    if (!disc || disc->angularDrag <= 0) node.Fail("it needs a disc with some angular drag");
}

Routine PrizeWheel::Spin() const {
    const double release = Time().time + kDrivenTurnSeconds * RandomRange(1.0f, 2.0f);
    while (Time().time < release) {
        // Set anew in each step, because the drag slows the disc in between.
        disc->SetAngularVelocity(-kForward * Rigidbody::kMaxAngularSpeed);
        co_await NextFixedStep();
    }
    while (glm::length(disc->AngularVelocity()) > kRestingSpeed) co_await NextFixedStep();
    // Ends the last slow creep, so that the disc doesn't carry another segment to the pointers
    // after they have reported.
    disc->SetAngularVelocity(Vec3(0));

    for (WheelPointer* pointer : Object().GetComponentsInChildren<WheelPointer>()) pointer->OnWheelAtRest();
}

void Spin_wheel_1::ListFields(Fields& fields) {
    fields("diamonds_Spin_wheel", diamonds_Spin_wheel);
    fields("random_spinwheel", random_spinwheel);
    fields("WheelStar", WheelStar);
    fields("diamondsFace", diamondsFace);
    fields("randomFace", randomFace);
    fields("starFace", starFace);
}

void Spin_wheel_1::Awake() {
    SetShown(diamondsFace, diamonds_Spin_wheel);
    SetShown(randomFace, random_spinwheel);
    SetShown(starFace, WheelStar);
}

void Spin_wheel_1::OnContact(const SceneObject& segment) {
    struct Prize {
        std::string_view tag;
        void (Coins_manager::*pay)();
        std::string_view outcome;
    };
    static constexpr Prize kPrizes[] = {
        {"Coins", &Coins_manager::OnWinCoins, "You Won Coins"},
        {"10", &Coins_manager::OnWin10Diamonds, "You Won"},
        {"Diamonds", &Coins_manager::OnWinDiamonds, "You Won a Diamond"},
        {"Jewels", &Coins_manager::OnWinGems, "You Won Jewels"},
        {"Empty", nullptr, kNoPrize},
    };
    const Ref<Coins_manager> balances = Coins_manager::Instance();
    for (const Prize& prize : kPrizes) {
        // A tag that isn't in the table pays and announces nothing. "Empty" is listed without a
        // payment, just for its message.
        if (!balances || prize.tag != segment.Tag()) continue;
        if (prize.pay) std::invoke(prize.pay, *balances);
        balances->Announce(prize.outcome);
    }
}

void PrioritiesWheel::ListFields(Fields& fields) {
    fields("string1", string1);
}

// The flag `string1` picks which label of `Coins_manager` this pointer fills. The two pointers of
// a wheel need different settings, or one label would overwrite the other.
void PrioritiesWheel::OnContact(const SceneObject& segment) {
    Coins_manager* balances = Coins_manager::Instance().Get();
    if (!balances) return;
    (string1 ? balances->string1 : balances->string2) = segment.Name();
    // Not at once: the other pointer has yet to report.
    balances->Invoke(Clock::kFixedStep, [balances] { balances->compare(); });
}

void TreasurePick::ListFields(Fields& fields) {
    MiniGame::ListFields(fields);
    fields("chests", chests);
}

void TreasurePick::ListOperations(Operations& operations) {
    operations("Pick", [this](const Argument& chest) { Begin(Open(chest.AsInt())); });
}

Routine TreasurePick::Open(int chest) const {
    // `at` throws for an index outside `chests`.
    const SceneObject& picked = *chests.at(chest);
    // Drawn only now, and independent of the choice: with three chests, each has a chance of one
    // in three.
    const bool found = chest == RandomRange(0, static_cast<int>(chests.size()));
    ShowOnly(picked, found ? "Treasure" : "Empty");
    Coins_manager::Instance()->Announce(found ? "You Won Coins" : kNoPrize);
    // The go stays under way during this wait, so `Begin` refuses a second chest until this one
    // has closed.
    co_await WaitSeconds(kOpenChestSeconds);
    ShowOnly(picked, "Closed");
}

}  // namespace orvane::game
