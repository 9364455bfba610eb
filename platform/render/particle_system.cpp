/*
 * Emits, moves and draws particles. `Play` starts a cycle; `Update` then ages the living
 * particles, emits what the burst and the rate call for, and may destroy the object. `AddSprites`
 * changes nothing and makes one quad for each particle. Positions and velocities are in the world
 * or relative to the object, as `worldSpace` says, and `Emit`, `Advance` and `AddSprites` must
 * agree on it.
 */
#include "platform/render/particle_system.h"

#include "platform/assets/texture.h"
#include "platform/data/fields.h"
#include "platform/math/scalar.h"
#include "platform/world/clock.h"
#include "platform/world/random.h"
#include "platform/world/service.h"

namespace orvane {

namespace {

constexpr int kMostParticles = 100'000;

constexpr float kEarthGravity = 9.81f;

struct SoftDot {
    static constexpr int kSide = 64;
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(kSide, kSide);

    SoftDot() {
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                // The distance from the centre, in halves of the side. Beyond 1, in the corners,
                // the dot is fully transparent.
                const float out = glm::length((Vec2(x, y) + 0.5f) / (kSide / 2.0f) - 1.0f);
                texture->SetPixel(x, y, {1, 1, 1, glm::smoothstep(0.0f, 0.85f, 1 - out)});
            }
    }
};

Vec3 RandomDirectionInCone(float degrees) {
    // An even draw of the cosine spreads directions evenly over the cone; an even draw of the
    // angle would crowd them round the axis. At 180 degrees it runs from -1 to 1, which is all
    // directions.
    const float along = RandomRange(std::cos(degrees * kDegToRad), 1.0f);
    const float around = RandomRange(0.0f, 2 * kPi);
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - along * along, 0.0f)), along};
}

}  // namespace

float FloatRange::Draw() const {
    return min == max ? min : RandomRange(min, max);
}

void FloatRange::Read(const DataNode& node) {
    // A single number such as 3 becomes both ends, and `Draw` then returns it without using the
    // random generator.
    const Vec2 ends = node.IsNumber() ? Vec2(ReadAs<float>(node)) : ReadAs<Vec2>(node);
    *this = {ends.x, ends.y};
}

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = played_ = burstDue_ = true;
    cycleTime_ = 0;
}

void ParticleSystem::Emit(int count) {
    // Relative particles stay in the object's space here; `AddSprites` applies the pose when it
    // draws them.
    const Mat4 space = worldSpace ? Object().LocalToWorld() : Mat4(1);
    // Whatever exceeds `maxParticles` is dropped, not postponed.
    for (; count > 0 && std::ssize(particles_) < maxParticles; --count) {
        Particle& particle = particles_.emplace_back();
        particle.position = TransformPoint(space, RandomInsideUnitSphere() * radius);
        particle.velocity = TransformVector(space, RandomDirectionInCone(angle));
        particle.velocity *= speed.Draw();
        particle.rotation = RandomRange(0.0f, 360.0f);
        particle.spin = spin.Draw();
        particle.size = size.Draw();
        particle.startLifetime = particle.remainingLifetime = lifetime.Draw();
    }
}

void ParticleSystem::ListFields(Fields& fields) {
    fields("playOnEnable", playOnEnable);
    fields("looping", looping);
    fields("duration", duration);
    fields("destroyWhenDone", destroyWhenDone);
    fields("rate", rate);
    fields("burst", burst);
    fields("maxParticles", maxParticles);
    fields("worldSpace", worldSpace);
    fields("radius", radius);
    fields("angle", angle);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("spin", spin);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("growth", growth);
    fields("colors", colors);
    fields("stretch", stretch);
    fields("additive", additive);
    fields("texture", texture);
}

void ParticleSystem::Validate(const DataNode& node) {
    if (duration <= 0) node.Fail("\"duration\" must be above 0");
    // `AddSprites` measures age against the starting lifetime, so it cannot be zero.
    if (lifetime.min <= 0 || lifetime.max <= 0) node.Fail("\"lifetime\" must be above 0");
    if (rate < 0) node.Fail("\"rate\" cannot be negative");
    if (maxParticles < 0 || maxParticles > kMostParticles) node.Fail("\"maxParticles\" must be from 0 to 100,000");
}

void ParticleSystem::OnEnable() {
    SpriteRenderer::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    SpriteRenderer::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    // Before emitting, so that new particles are first drawn where they were born, with their
    // whole life ahead.
    Advance(DeltaTime());
    if (playing_) EmitOver(DeltaTime());
    // `played_` keeps a system that is still waiting for its first `Play` from being destroyed.
    if (destroyWhenDone && played_ && !IsAlive()) Destroy(Object());
}

void ParticleSystem::Advance(float seconds) {
    if (particles_.empty()) return;
    // The inverse rotation brings the world's down into the object's space, so relative particles
    // still fall downwards when the object is tilted.
    const Vec3 down = worldSpace ? kDown : glm::conjugate(Object().Rotation()) * kDown;
    const Vec3 fall = down * (gravity * kEarthGravity * seconds);
    // Exponential, so two half steps slow a particle as much as one whole step. A drag of 1 leaves
    // about 37% of the speed after a second.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * kept + fall;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.remainingLifetime -= seconds;
    }
    // Keeps the order of the others, which `Particles` promises to be oldest first.
    std::erase_if(particles_, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

// The burst waits for the first update, by when whoever made the system has placed it and set its fields.
void ParticleSystem::EmitOver(float seconds) {
    if (std::exchange(burstDue_, false)) Emit(burst);
    // The last step of a cycle that does not loop counts only up to its end: at 0.9 of 1 second, a
    // step of 0.25 earns 0.1 seconds of particles.
    owed_ += rate * (looping ? seconds : std::min(seconds, duration - cycleTime_));
    // At a rate of 10, a step of 0.25 owes 2.5: two are made and 0.5 is carried over, so the next
    // such step makes three. The limit also bounds the number before the cast.
    Emit(static_cast<int>(std::min(owed_, static_cast<float>(maxParticles))));
    owed_ -= std::floor(owed_);
    cycleTime_ += seconds;
    if (cycleTime_ < duration) return;
    cycleTime_ = 0;
    // A looping system has its next burst on the following update; any other stops here.
    playing_ = burstDue_ = looping;
}

Color ParticleSystem::ColorAt(float age) const {
    if (colors.empty()) return kWhite;
    // With three colours, age 0.75 gives place 1.5, halfway between the second and the third. At
    // age 1 the next stop is held to the last colour.
    const float place = age * static_cast<float>(colors.size() - 1);
    const auto stop = static_cast<std::size_t>(place);
    return Lerp(colors[stop], colors[std::min(stop + 1, colors.size() - 1)], place - std::floor(place));
}

void ParticleSystem::AddSprites(const Viewpoint& viewpoint, std::vector<SpriteBatch>& batches) const {
    if (particles_.empty()) return;
    SpriteBatch& batch = batches.emplace_back(SpriteBatch{texture ? texture : Service<SoftDot>().texture, additive});
    const Mat4 space = worldSpace ? Mat4(1) : Object().LocalToWorld();
    const float scale = std::abs(Object().Scale().x);
    for (const Particle& particle : particles_) {
        // Runs from 0 at birth to 1 at death: a lifetime of 2 with 0.5 remaining gives 0.75.
        const float age = InverseLerp(particle.startLifetime, 0, particle.remainingLifetime);
        const float half = particle.size * scale * Lerp(1, growth, age) / 2;
        const Vec3 center = TransformPoint(space, particle.position);
        const Quat facing = viewpoint.rotation * AngleAxis(-particle.rotation, kForward);
        Vec3 right = facing * kRight * half;
        Vec3 up = facing * kUp * half;

        // Half of the streak, as it reaches both ways from the centre: a speed of 10 and a stretch
        // of 0.1 give 0.5 metres each way.
        const Vec3 streak = TransformVector(space, particle.velocity) * (stretch / 2);
        const Vec3 sight = Normalized(center - viewpoint.position);
        // Without a stretch, or when flying straight along the line of sight, there is no side to
        // take, and the quad facing the camera stands.
        if (const Vec3 side = Normalized(glm::cross(streak, sight)); side != Vec3(0)) {
            right = side * half;
            // Half the size is added at each end, so a slow particle shrinks to its usual square
            // and not to nothing.
            up = streak + glm::cross(sight, side) * half;
        }
        const Color32 color = ToColor32(ColorAt(age));
        for (const Vec2& uv : kQuadCorners)
            batch.corners.push_back({center + right * (2 * uv.x - 1) + up * (2 * uv.y - 1), uv, color});
    }
}

}  // namespace orvane
