/*
 * Lets a projectile act once, either on contact or when its fuse runs out. Both ways lead to
 * Active, which shows the effect, sets off the explosion if there is one, and then removes the
 * projectile. A direct hit does its harm just before that. Harm reaches an object through its
 * DamageManager; objects without one take none.
 */
#include "game/combat/damage.h"

#include <algorithm>

#include "game/combat/damage_manager.h"
#include "game/level/tags.h"
#include "platform/data/fields.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigidbody.h"
#include "platform/world/clock.h"
#include "platform/world/log.h"

namespace orvane::game {
namespace {

constexpr float kExplosionLiftMetres = 3;

}  // namespace

void DamageBase::ListFields(Fields& fields) {
    fields("Effect", Effect);
    fields("EffectDisappearDelay", EffectDisappearDelay);
    fields("UseRotationOf", UseRotationOf);
    fields("Owner", Owner);
    fields("Damage", Damage);
    fields("TargetTag", TargetTag);
    fields("IgnoreTag", IgnoreTag);
}

void Damage::ListFields(Fields& fields) {
    DamageBase::ListFields(fields);
    fields("Explosive", Explosive);
    fields("ExplosionRadius", ExplosionRadius);
    fields("ExplosionForce", ExplosionForce);
    fields("HitedActive", HitedActive);
    fields("TimeActive", TimeActive);
    fields("CanDestroy", CanDestroy);
}

void Damage::OnEnable() {
    // A projectile that was only deactivated can be enabled again, and may then act once more.
    spent_ = false;
}

void Damage::Start() {
    startedAt_ = Time().time;
    Collider* own = Object().GetComponent<Collider>();
    Collider* owners = Owner ? Owner->GetComponent<Collider>() : nullptr;
    // A shot may start inside its shooter's collider and would otherwise strike it at once.
    if (own && owners) IgnoreCollision(*own, *owners);
}

void Damage::Update() {
    if (!HitedActive && Time().time >= startedAt_ + TimeActive) Active();
}

void Damage::OnCollisionEnter(const Collision& collision) {
    LogInfo("chal ja bhai");
    const std::string& tag = collision.object.Tag();
    // Particles and objects with the projectile's own tag do not use it up; it flies on.
    if (spent_ || !HitedActive || tag == tags::kParticle || tag == Object().Tag()) return;
    // An ignored object is spared, yet the contact still spends the projectile. An explosive
    // leaves the harm to Active, or the object it strikes would be hurt twice.
    if (!Explosive && !Ignores(collision.object)) NormalDamage(collision);
    Active();
}

void Damage::Active() {
    // The flag is set before anything else happens, so a further call in the same frame returns
    // here.
    if (std::exchange(spent_, true)) return;
    if (Effect) Destroy(SpawnEffect(*Effect, Object(), UseRotationOf), EffectDisappearDelay);
    if (Explosive) ExplosionDamage();
    // Comes last, because the effect and the explosion take their place from this object.
    DestroyOrDeactivate(Object(), CanDestroy);
}

void Damage::NormalDamage(const Collision& collision) {
    Hurt(collision.object);
}

void Damage::ExplosionDamage() {
    const Vec3 center = Object().Position();
    for (const Collider* collider : OverlapSphere(center, ExplosionRadius)) {
        const SceneObject& object = collider->Object();
        if (Ignores(object)) continue;
        Hurt(object);
        if (Rigidbody* body = object.GetComponent<Rigidbody>())
            body->AddExplosionForce(ExplosionForce, center, ExplosionRadius, kExplosionLiftMetres);
    }
}

bool Damage::Ignores(const SceneObject& object) const {
    return std::find(IgnoreTag.begin(), IgnoreTag.end(), object.Tag()) != IgnoreTag.end();
}

void Damage::Hurt(const SceneObject& object) const {
    // The qualifier is needed: within this class, plain Damage names the class and not the
    // inherited field.
    if (DamageManager* victim = object.GetComponent<DamageManager>()) victim->ApplyDamage(DamageBase::Damage);
}

}  // namespace orvane::game
