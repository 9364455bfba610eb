#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/math/bounds.h"
#include "platform/world/component.h"
#include "platform/world/layers.h"

namespace orvane::game {

/// Fires projectiles along its object's forward axis. The shooter is the rigid body that carries it: that becomes the
/// `Owner` of the projectile's `DamageBase`, and the projectile passes through all its colliders.
class WeaponLauncher final : public Component {
public:
    /// Fires unless the last shot is less than `fireInterval` ago, so it may be called every frame.
    void Shoot();

    void ListFields(Fields& fields) override;
    void ListOperations(Operations& operations) override;

    /// A template with a `Rigidbody`.
    Ref<SceneObject> projectile;
    /// Where shots start, each in turn; the object itself when there are none.
    std::vector<Ref<SceneObject>> muzzles;
    /// A template that is shown at the muzzle. May be unset.
    Ref<SceneObject> muzzleFlash;
    std::shared_ptr<AudioClip> sound;
    /// Seconds.
    float fireInterval = 0.2f;
    /// Metres a second.
    float speed = 80;
    /// The most that a shot strays, in degrees.
    float spread = 0;
    /// For the player: shots go to what the middle of the screen shows, not along the forward axis.
    bool aimsWithCamera = false;
    /// A shot bends to the nearest collider of these layers that is within `aimAssist` degrees of its heading.
    LayerMask targetLayers;
    float aimAssist = 0;

private:
    SceneObject& Shooter() const;
    Vec3 Aim(Vec3 from) const;
    Vec3 Assist(const Ray& aim) const;

    double readyAt_ = 0;
    std::size_t nextMuzzle_ = 0;
};

}  // namespace orvane::game
