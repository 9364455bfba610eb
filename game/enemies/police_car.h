#pragma once

#include <optional>

#include "platform/math/vector.h"
#include "platform/world/component.h"

namespace orvane {
class Animator;
class NavAgent;
}  // namespace orvane

namespace orvane::game {

class PoliceAISpawner;

/// Chases the player, stops nearby and lets out one police man. After that the car is only a target.
class PoliceCar final : public Component {
public:
    void ListFields(Fields& fields) override;
    void Update() override;
    /// Wrecked with its man inside, it frees the place in the spawner's count that his removal would have.
    void OnDestroy() override;

    Ref<SceneObject> Target;
    Ref<NavAgent> navAgent;
    Ref<Animator> CarAnim;
    /// A stop within so many metres of the target lets the man out.
    float TargetDistance = 0;
    /// The template, and where by the door it is placed.
    Ref<SceneObject> PoliceMan;
    Ref<SceneObject> SpawnPoint;
    Ref<PoliceAISpawner> PAIS;

    bool ReachedOnce = false;
    /// The man is out.
    bool StopThisNonsense = false;

private:
    bool StandsStill() const;
    void Chase() const;
    void LetManOut();
    void Retire();

    std::optional<Vec3> previousPosition_;
};

}  // namespace orvane::game
