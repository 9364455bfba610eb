/*
 * Keeps the hit points of damageable objects and decides what follows when they run out. TakeHit
 * subtracts the damage; DamageManager then handles death, counts the kill and updates the bar,
 * while DamageManager2 at most gives way to its effect. Kills are counted in GlobalScripts, which
 * the managers share, and the level succeeds when the count equals the total. The death of an
 * object with a CarController makes the level fail after a delay.
 */
#include "game/combat/damage_manager.h"

#include "game/kits/car_controller.h"
#include "game/level/game_manager.h"
#include "game/level/global_scripts.h"
#include "game/level/scene_instance.h"
#include "game/level/tags.h"
#include "platform/audio/audio.h"
#include "platform/data/fields.h"
#include "platform/ui/graphics.h"
#include "platform/world/log.h"
#include "platform/world/operations.h"
#include "platform/world/random.h"

namespace orvane::game {
namespace {

constexpr float kFailAfterWreckSeconds = 2;

}  // namespace

void HitPoints::ListFields(Fields& fields) {
    fields("HealthBar", HealthBar);
    fields("HitSound", HitSound);
    fields("Effect", Effect);
    fields("UseRotationOf", UseRotationOf);
    fields("CanDestroy", CanDestroy);
    fields("HP", HP);
}

void HitPoints::Validate(const DataNode& node) {
    // ShowHealth divides by HP, so 0 cannot be let through.
    if (HP <= 0) node.Fail("HP must be above 0");
}

void HitPoints::OnEnable() {
    // The player keeps the hit points it has, so enabling it again does not heal it.
    if (Object().Tag() != tags::kPlayer) hp = HP;
    ShowHealth();
}

void HitPoints::Start() {
    GlobalScripts::Instance().enemydead = false;
}

bool HitPoints::TakeHit(int damage) {
    LogInfo("is damage apply??");
    if (hp < 0) return false;
    if (!HitSound.empty()) PlayClipAtPoint(HitSound[RandomRange(0, int(HitSound.size()))], Object().Position());
    hp -= damage;
    return true;
}

void HitPoints::ShowHealth() const {
    // The cast makes the division a fraction: 5 of 20 gives 0.25, where whole numbers would give
    // 0.
    if (HealthBar) HealthBar->fillAmount = static_cast<float>(hp) / HP;
}

void HitPoints::ReplaceWithEffect() const {
    SpawnEffect(*Effect, Object(), UseRotationOf);
    DestroyOrDeactivate(Object(), CanDestroy);
}

Ref<DamageManager> DamageManager::ins_Damage() {
    return SceneInstance<DamageManager>();
}

void DamageManager::ListOperations(Operations& operations) {
    operations("ApplyDamage", [this](const Argument& damage) { ApplyDamage(damage.AsInt()); });
}

void DamageManager::Start() {
    // Each manager that starts takes the place of the one before, so ins_Damage gives the latest.
    SceneInstance<DamageManager>() = this;
    HitPoints::Start();
}

void DamageManager::ApplyDamage(int damage) {
    if (!TakeHit(damage)) return;
    if (hp <= 0) {
        Dead();
        if (Object().Tag() != tags::kPlayer) CountKill();
    }
    ShowHealth();
}

void DamageManager::CountKill() {
    GlobalScripts& state = GlobalScripts::Instance();
    state.enemydead = true;
    LogInfo("mrrrr gya");
    // Lets this manager add to enemycount once, even if CountKill runs again for it.
    if (onetimecheck) {
        onetimecheck = false;
        state.enemydead = false;
        LogInfo("Exploid{}", ++state.enemycount);
    }
    const Ref<GameManager> manager = GameManager::Instance();
    // The count is compared for equality: with a totalenemy of 3, success is reported when
    // enemycount stands at 3.
    if (manager && state.enemycount == state.totalenemy) manager->OnSuccess();
}

void DamageManager::Dead() {
    // The first way that applies is taken: the effect, then Mortal, then merely deactivating the
    // car. Whichever it was, an object with a CarController goes on to lose its controls and fail
    // the level.
    const CarController* playerCar = Object().GetComponent<CarController>();
    if (Effect) {
        ReplaceWithEffect();
    } else if (Mortal* mortal = Object().GetComponent<Mortal>()) {
        mortal->Die();
    } else if (playerCar) {
        Object().SetActive(false);
    }
    if (!playerCar) return;
    if (playerCar->controls) playerCar->controls->SetActive(false);
    if (const Ref<GameManager> manager = GameManager::Instance()) manager->OnFailAfter(kFailAfterWreckSeconds);
}

void DamageManager2::ListOperations(Operations& operations) {
    operations("ApplyDamage", [this](const Argument& damage) { ApplyDamage(damage.AsInt()); });
}

void DamageManager2::ApplyDamage(int damage) {
    if (TakeHit(damage) && hp <= 0) Dead();
}

void DamageManager2::Dead() {
    if (Effect) ReplaceWithEffect();
}

}  // namespace orvane::game
