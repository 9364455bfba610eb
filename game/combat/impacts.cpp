/*
 * Turns contacts into harm. A kick trigger launches the car it touches and takes fixed hit points
 * from it, a tagged traffic car that bumps into something gives way to an effect, and a crash
 * costs hit points in proportion to speed. Kicks and crashes both end in the DamageManager of the
 * car concerned, if it has one. A kick lands only while its box collider is enabled, and landing
 * it disables that collider.
 */
#include "game/combat/impacts.h"

#include "game/combat/damage_manager.h"
#include "game/level/global_scripts.h"
#include "game/level/tags.h"
#include "game/player/robot_states.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/data/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/world/log.h"

namespace orvane::game {
namespace {

constexpr int kKickDamage = 50;
/// The normalised time of the kick at which the leg is on its way back.
constexpr float kKickSpentAt = 0.48f;

/// Newtons and newton metres, for one physics step.
struct KickForces {
    float forward = 0;
    float up = 0;
    float torque = 0;
};
constexpr KickForces kTrafficCarKick{150'000'000, 1'750'000, 100'000};
constexpr KickForces kPoliceCarKick{6'000'000, 900'000, 1'000'000};

// The push follows the kicker's axes, so the car flies the way the robot faces, however the car
// itself is parked.
void Launch(Rigidbody& car, const SceneObject& kicker, const KickForces& forces) {
    car.AddForce(kicker.Forward() * forces.forward + kicker.Up() * forces.up);
    car.AddRelativeTorque(car.Object().Forward() * forces.torque);
}

}  // namespace

// Ends a kick that hit nothing: the box goes off once the animator leaves the kick state or passes
// 0.48 of it. With no animator above, only a landed kick disarms.
void KickImact::Update() {
    Animator* animator = Object().GetComponentInParent<Animator>();
    if (!animator) return;
    const AnimatorStateInfo state = animator->CurrentState();
    if (!state.IsName(robot_states::kKick) || state.normalizedTime > kKickSpentAt) Disarm();
}

void KickImact::OnTriggerEnter(Collider& other) {
    // Several cars can touch the trigger before the next frame. The first one kicked disables the
    // box, so later contacts stop here.
    if (!Object().RequireComponent<BoxCollider>().IsEnabled()) return;
    LogInfo("Kick ???");
    Rigidbody* car = other.AttachedRigidbody();
    const bool isPolice = other.Object().Tag() == tags::kPoliceCar;
    // Contacts that fail this test leave the kick armed for a proper car.
    if (!car || (!isPolice && other.Object().Tag() != tags::kTrafficCar)) return;

    // Forces do not move a kinematic body, so a police car must be handed to the physics before
    // Launch.
    if (isPolice) {
        LogInfo("before enemy dead call");
        car->SetKinematic(false);
        car->useGravity = true;
    }
    const Animator* kicker = Object().GetComponentInParent<Animator>();
    Launch(*car, kicker ? kicker->Object() : Object().Root(), isPolice ? kPoliceCarKick : kTrafficCarKick);
    if (DamageManager* victim = other.Object().GetComponent<DamageManager>()) {
        if (isPolice) GlobalScripts::Instance().enemydead = true;
        Log(LogLevel::Info, isPolice ? "this is police caar damage" : "bbbbbbbb");
        victim->ApplyDamage(kKickDamage);
    }

    Disarm();
    if (AudioSource* sound = Object().GetComponent<AudioSource>()) sound->Play();
}

void KickImact::Disarm() const {
    Object().RequireComponent<BoxCollider>().SetEnabled(false);
}

void CollisionDetect::ListFields(Fields& fields) {
    fields("Effect", Effect);
}

// Reads the tag of its own object, not of what it hit. Without an effect the car simply vanishes,
// and it is deactivated rather than destroyed.
void CollisionDetect::OnCollisionEnter(const Collision& /*collision*/) {
    if (Object().Tag() != tags::kTrafficCar) return;
    if (Effect) SpawnEffect(*Effect, Object(), EffectRotations::Effect);
    Object().SetActive(false);
}

void CrashDamage::ListFields(Fields& fields) {
    fields("harmlessSpeed", harmlessSpeed);
    fields("damagePerSpeed", damagePerSpeed);
    fields("own", own);
}

// With the default values, a crash at 10 m/s costs (10 - 4.5) * 24 = 132 hit points, and anything
// under about 4.54 m/s comes to less than 1 and is ignored.
void CrashDamage::OnCollisionEnter(const Collision& collision) {
    const float damage = (collision.speed - harmlessSpeed) * damagePerSpeed;
    const Rigidbody* body = Object().GetComponent<Rigidbody>();
    const bool isShot = collision.object.Layer() == LayerFromName("Projectile");
    if (damage < 1 || !body || body->IsKinematic() || isShot || collision.object.Tag() == tags::kPlayer) return;

    const auto hurt = [](const SceneObject& car, float hitPoints) {
        constexpr float kFatalHitPoints = 1e6f;
        // The cap comes before the cast because converting a float too large for an int is
        // undefined. The fraction is dropped, and a negative amount, as from a negative share, is
        // not applied.
        if (DamageManager* manager = car.GetComponent<DamageManager>(); manager && hitPoints >= 0)
            manager->ApplyDamage(static_cast<int>(std::min(hitPoints, kFatalHitPoints)));
    };
    hurt(collision.object, damage);
    hurt(Object(), damage * own);
}

}  // namespace orvane::game
