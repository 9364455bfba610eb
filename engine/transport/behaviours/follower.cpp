/*
 * Sets the velocity and rotation of each particle from its age, so that it passes from the object
 * through the six targets in equal shares of its life.
 */
#include "engine/transport/behaviours/follower.h"

#include "platform/data/fields.h"
#include "platform/math/scalar.h"
#include "platform/render/particle_system.h"

namespace orvane::engine {
namespace {

// Has to equal the size of `targets` in the header, which the loops index by it.
constexpr int kLegs = 6;
constexpr std::array<std::string_view, kLegs> kTargetFields{"target1", "target2", "target3",
                                                            "target4", "target5", "target6"};

}  // namespace

void follower::ListFields(Fields& fields) {
    for (int i = 0; i < kLegs; ++i) fields(kTargetFields[i], targets[i]);
}

void follower::Trail() const {
    auto* system = Object().GetComponent<ParticleSystem>();
    if (!system) return;
    // The object itself is stop 0, so six targets make seven stops, and leg i runs from stop i to
    // stop i + 1.
    std::array<const SceneObject*, kLegs + 1> stops{&Object()};
    std::array<Vec3, kLegs> legs{};
    for (int i = 0; i < kLegs; ++i) {
        stops[i + 1] = targets[i].Get();
        if (!stops[i + 1]) return;
        legs[i] = stops[i + 1]->Position() - stops[i]->Position();
    }

    for (Particle& particle : system->Particles()) {
        if (particle.startLifetime <= 0) continue;
        // Around each stop, from the middle of the leg before it to the middle of the next, the two legs blend.
        const float legsDone = Clamp01(1 - particle.remainingLifetime / particle.startLifetime) * kLegs;
        // With 2.2 legs done the stop is 2 and the blend 0.7, between legs 1 and 2. At the first
        // and last stop the clamped indices blend a leg with itself.
        const int stop = static_cast<int>(std::ceil(legsDone - 0.5f));
        const float blend = legsDone + 0.5f - static_cast<float>(stop);
        const Vec3 leg = Bezier(legs[std::max(stop - 1, 0)], legs[std::min(stop, kLegs - 1)], blend);
        // A leg lasts a sixth of the lifetime: 12 metres in a life of 3 seconds need 24 metres a
        // second.
        particle.velocity = leg * (kLegs / particle.startLifetime);
        particle.rotation = EulerAngles(stops[stop]->Rotation()).y;
    }
}

}  // namespace orvane::engine
