#pragma once

#include <vector>

#include "platform/render/sprite_renderer.h"

namespace orvane {

struct Particle {
    /// In the world, or relative to the object when the system is not in world space.
    Vec3 position{0};
    Vec3 velocity{0};
    float rotation = 0;  ///< Degrees about the line of sight.
    float spin = 0;      ///< Degrees a second.
    float size = 1;      ///< Metres across, at birth.
    float startLifetime = 1;
    float remainingLifetime = 1;
};

/// A value drawn evenly between two ends. In content, [min, max] or one number.
struct FloatRange {
    float min = 0;
    float max = 0;

    float Draw() const;
    void Read(const DataNode& node);
};

/// Sends sprites out along its object's +z. Times are seconds of game time.
class ParticleSystem final : public SpriteRenderer {
public:
    /// Starts a cycle with its burst, unless one is running.
    void Play();
    /// Stops emitting; the living particles go on.
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    void Emit(int count);
    void Clear() { particles_.clear(); }

    /// The living particles, oldest first, to read and to change.
    std::vector<Particle>& Particles() { return particles_; }

    bool playOnEnable = true;
    bool looping = true;
    float duration = 1;  ///< Of a cycle.
    /// Destroys the object when a cycle that does not loop has ended and its particles have died.
    bool destroyWhenDone = false;
    float rate = 10;  ///< Particles a second.
    int burst = 0;    ///< Particles at the start of each cycle.
    int maxParticles = 1000;
    bool worldSpace = true;

    float radius = 0;  ///< Of the ball in which particles are born, metres.
    float angle = 25;  ///< Degrees off +z at most; 180 for all directions.
    FloatRange lifetime{1, 1};
    FloatRange speed{1, 1};
    FloatRange size{1, 1};
    FloatRange spin{0, 0};
    float gravity = 0;  ///< As a share of the earth's; below zero rises.
    float drag = 0;     ///< The rate at which speed is lost, a second.

    float growth = 1;  ///< The size at death over the size at birth.
    /// Spread evenly over a particle's life.
    std::vector<Color> colors{kWhite, {1, 1, 1, 0}};
    /// Draws each particle as a streak along so many seconds of its path.
    float stretch = 0;
    bool additive = false;
    /// Null for a soft round dot.
    std::shared_ptr<Texture> texture;

    void ListFields(Fields& fields) override;
    void Validate(const DataNode& node) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void AddSprites(const Viewpoint& viewpoint, std::vector<SpriteBatch>& batches) const override;

private:
    void Advance(float seconds);
    void EmitOver(float seconds);
    Color ColorAt(float age) const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool played_ = false;
    bool burstDue_ = false;
    float cycleTime_ = 0;
    float owed_ = 0;  ///< The fraction of a particle that the rate has not yet made.
};

}  // namespace orvane
