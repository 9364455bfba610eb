/*
 * Runs three kinds of gun from their Update methods. The fire breather shoots every frame, while
 * the turret and the gun with sound and flash add up frame time, and fire once the pointer is held
 * and more than `delay` has passed. Both reset their timer in Shoot.
 */
#include "game/props/guns.h"

#include "game/kits/weapon_launcher.h"
#include "platform/data/fields.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/light.h"
#include "platform/world/clock.h"
#include "platform/world/log.h"

namespace orvane::game {
namespace {

constexpr int kMostTubes = 16;

}  // namespace

void FireBreatherController::ListFields(Fields& fields) {
    fields("gun", gun);
}

void FireBreatherController::Update() {
    gun->Shoot();
}

void TurretController::ListFields(Fields& fields) {
    fields("rocket", rocket);
    fields("rocketSpawn", rocketSpawn);
    fields("rocketSpeed", rocketSpeed);
    fields("delay", delay);
}

void TurretController::Update() {
    secondsSinceShot_ += DeltaTime();
    if (!Input().Primary().held || secondsSinceShot_ <= delay) return;
    Shoot();
    LogInfo("{}", rocketIndex);
}

void TurretController::Shoot() {
    // Returns before the timer is reset, so a turret without tubes does not start a new delay.
    if (rocketSpawn.empty()) return;
    secondsSinceShot_ = 0;
    // With 3 tubes the index runs 0, 1, 2 and wraps at 3; with 20 tubes only the first 16 fire.
    if (rocketIndex >= std::min(kMostTubes, int(rocketSpawn.size()))) rocketIndex = 0;
    const SceneObject& shot = Instantiate(*rocket, rocketSpawn[rocketIndex++]->Position(), rocket->Rotation());
    shot.RequireComponent<Rigidbody>().AddForce(-kRight * (rocketSpeed * DeltaTime()));
}

void GunController::ListFields(Fields& fields) {
    fields("audio", audio);
    fields("shoot", shoot);
    fields("FireParticle", FireParticle);
    fields("fireLight", fireLight);
    fields("delay", delay);
    fields("effectsDisplayTime", effectsDisplayTime);
}

void GunController::Update() {
    secondsSinceShot_ += DeltaTime();
    if (Input().Primary().held) Shoot();
    // Comes after Shoot, whose timer reset keeps a new flash lit. A delay of 0.5 and a share of
    // 0.2 end the flash after 0.1 seconds.
    if (secondsSinceShot_ >= delay * effectsDisplayTime) Enabled();
}

void GunController::Shoot() {
    // Checked here and not in Update, so a call from outside also keeps to the delay.
    if (secondsSinceShot_ <= delay) return;
    secondsSinceShot_ = 0;
    audio->PlayOneShot(shoot);
    ShowFlash(true);
}

void GunController::ShowFlash(bool shown) const {
    FireParticle->SetActive(shown);
    fireLight->SetEnabled(shown);
}

}  // namespace orvane::game
