/*
 * Fires projectiles from the muzzles in turn, no faster than `fireInterval` allows. `Shoot` first
 * pulls the starting point out of walls, then lets `Aim` choose a direction from there, by the
 * camera's crosshair or the object's own heading, which `Assist` may bend towards a target. Spread
 * is added last, so it also affects assisted shots. The wall, crosshair and target checks share
 * `FirstInLineOfFire`, so they agree on what blocks a shot.
 */
#include "game/kits/weapon_launcher.h"

#include "game/combat/damage.h"
#include "game/combat/damage_manager.h"
#include "platform/data/fields.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/world/clock.h"
#include "platform/world/operations.h"
#include "platform/world/random.h"

namespace orvane::game {
namespace {

// Metres.
constexpr float kSightRange = 200;
constexpr float kAssistRange = 90;
constexpr float kRoomForShot = 0.6f;
/// Up and down, the assist is generous: with keys one aims by turning.
constexpr float kAssistPitchDegrees = 55;
/// Each degree off the heading makes a target as much less attractive as this many metres do.
constexpr float kMetresPerDegree = 3;

/// What stops a shot: neither the shooter nor other shots.
std::optional<RaycastHit> FirstInLineOfFire(const Ray& ray, float range, const SceneObject& shooter) {
    return Raycast(ray, range, ~LayerMask::Named({"Projectile", "Debris", "Ghost"}),
                   [&](const Collider& collider) { return !collider.Object().IsWithin(shooter); });
}

/// A long gun can reach through a wall or into a hillside; its shots must not start there.
Vec3 OutOfWalls(Vec3 muzzle, const SceneObject& shooter) {
    const auto* body = shooter.GetComponent<Collider>();
    if (!body) return muzzle;
    const Vec3 middle = body->GetBounds().Center();
    // The ray goes on past the muzzle, so a wall just in front counts too. With the muzzle 1.5 m
    // from the middle and a wall at 2 m, the ray reaches 2.1 m, and the shot starts at 1.4 m.
    const auto wall =
        FirstInLineOfFire({middle, muzzle - middle}, glm::distance(middle, muzzle) + kRoomForShot, shooter);
    return wall ? MoveTowards(wall->point, middle, kRoomForShot) : muzzle;
}

Vec3 UnderCrosshair(const SceneObject& camera, Vec3 muzzle, const SceneObject& shooter) {
    // What lies between the camera and the weapon is not aimed at.
    Ray sight{camera.Position(), camera.Forward()};
    // The sight line starts level with the muzzle: if that is 5 m ahead of the camera, the first 5
    // m are skipped. A muzzle behind the camera skips nothing.
    sight.origin = sight.At(std::max(0.0f, glm::dot(muzzle - sight.origin, sight.direction)));
    const std::optional<RaycastHit> hit = FirstInLineOfFire(sight, kSightRange, shooter);
    return hit ? hit->point : sight.At(kSightRange);
}

}  // namespace

void WeaponLauncher::Shoot() {
    // A refused call leaves `readyAt_` alone, so holding the trigger does not put off the next
    // shot.
    if (Time().time < readyAt_ || !projectile) return;
    readyAt_ = Time().time + fireInterval;

    SceneObject& muzzle = muzzles.empty() ? Object() : *muzzles[nextMuzzle_++ % muzzles.size()];
    const Vec3 from = OutOfWalls(muzzle.Position(), Shooter());
    // The random offset is at most tan(`spread`) long beside a direction of length 1, so 5 degrees
    // allows about 0.087.
    const Vec3 direction = Normalized(Aim(from) + RandomInsideUnitSphere() * std::tan(spread * kDegToRad));
    SceneObject& shot = Instantiate(*projectile, from, LookRotation(direction));
    shot.RequireComponent<Rigidbody>().SetVelocity(direction * speed);
    if (auto* damage = shot.GetComponent<DamageBase>()) damage->Owner = Shooter();
    // The shot starts close to its shooter, so each pair of their colliders is set to ignore each
    // other, or it could hit its own side at once.
    for (Collider* own : shot.GetComponents<Collider>())
        for (Collider* shooters : Shooter().GetComponentsInChildren<Collider>()) IgnoreCollision(*own, *shooters);

    if (muzzleFlash) Instantiate(*muzzleFlash, from, shot.Rotation(), &muzzle);
    PlayClipAtPoint(sound, from);
}

SceneObject& WeaponLauncher::Shooter() const {
    // A weapon mounted on a body fires in that body's name, so that line of fire, ownership and
    // ignored collisions cover the whole of it.
    const auto* body = Object().GetComponentInParent<Rigidbody>();
    return body ? body->Object() : Object();
}

Vec3 WeaponLauncher::Aim(Vec3 from) const {
    const Camera* camera = aimsWithCamera ? Camera::Main() : nullptr;
    // The line runs from the muzzle to the point under the crosshair; one parallel to the camera's
    // view would miss by the gap between the two.
    const Vec3 aim = camera ? Normalized(UnderCrosshair(camera->Object(), from, Shooter()) - from) : Object().Forward();
    return aimAssist > 0 ? Assist({from, aim}) : aim;
}

Vec3 WeaponLauncher::Assist(const Ray& aim) const {
    Vec3 best = aim.direction;
    float bestCost = kInfinity;
    for (const Collider* target : OverlapSphere(aim.origin, kAssistRange, targetLayers)) {
        const Vec3 offset = target->GetBounds().Center() - aim.origin;
        const float offHeading = Angle(XZ(offset), XZ(aim.direction));
        // The lowest cost wins: a target 40 m away and 5 degrees off costs 55, and beats one 20 m
        // away and 15 degrees off, which costs 65.
        const float cost = glm::length(offset) + offHeading * kMetresPerDegree;
        // The cheap tests come first, so that a ray is cast only for a target that could become
        // the best.
        if (offHeading > aimAssist || Angle(offset, aim.direction) > kAssistPitchDegrees || cost >= bestCost) continue;
        const auto* health = target->Object().GetComponent<DamageManager>();
        if (!health || health->hp <= 0) continue;
        const std::optional<RaycastHit> seen = FirstInLineOfFire({aim.origin, offset}, kAssistRange, Shooter());
        // The target itself must be the first thing hit; one behind cover is passed over.
        if (!seen || seen->collider != target) continue;
        best = Normalized(offset);
        bestCost = cost;
    }
    // With no target found, this is still the unassisted aim.
    return best;
}

void WeaponLauncher::ListFields(Fields& fields) {
    fields("projectile", projectile);
    fields("muzzles", muzzles);
    fields("muzzleFlash", muzzleFlash);
    fields("sound", sound);
    fields("fireInterval", fireInterval);
    fields("speed", speed);
    fields("spread", spread);
    fields("aimsWithCamera", aimsWithCamera);
    fields("targetLayers", targetLayers);
    fields("aimAssist", aimAssist);
}

void WeaponLauncher::ListOperations(Operations& operations) {
    operations("Shoot", [this] { Shoot(); });
}

}  // namespace orvane::game
