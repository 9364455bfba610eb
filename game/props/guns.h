/// Guns that work by themselves or by the pointer.
#pragma once

#include <memory>
#include <vector>

#include "platform/world/component.h"

namespace orvane {
struct AudioClip;
class AudioSource;
class Light;
}  // namespace orvane

namespace orvane::game {

class WeaponLauncher;

/// Fires without pause.
class FireBreatherController final : public Component {
public:
    void ListFields(Fields& fields) override;
    void Update() override;

    Ref<WeaponLauncher> gun;
};

/// Sends rockets west, from each of its tubes in turn, while the pointer is held.
class TurretController final : public Component {
public:
    void Shoot();

    void ListFields(Fields& fields) override;
    void Update() override;

    /// A template with a `Rigidbody`.
    Ref<SceneObject> rocket;
    std::vector<Ref<SceneObject>> rocketSpawn;
    /// Newtons for each second of the frame in which it fires.
    float rocketSpeed = 0;
    float delay = 1;  ///< Seconds.
    int rocketIndex = 0;

private:
    float secondsSinceShot_ = 0;
};

/// The sound and the flash of a gun, while the pointer is held.
class GunController final : public Component {
public:
    void Shoot();
    /// Ends the flash.
    void Enabled() const { ShowFlash(false); }

    void ListFields(Fields& fields) override;
    void Update() override;

    Ref<AudioSource> audio;
    std::shared_ptr<AudioClip> shoot;
    Ref<SceneObject> FireParticle;
    Ref<Light> fireLight;
    float delay = 0;  ///< Seconds between shots.
    /// The share of `delay` that the flash lasts.
    float effectsDisplayTime = 0.2f;

private:
    void ShowFlash(bool shown) const;

    float secondsSinceShot_ = 0;
};

}  // namespace orvane::game
