#pragma once

#include <vector>

#include "app/level/streets.h"
#include "platform/math/bounds.h"
#include "platform/world/component.h"

namespace orvane {
class Rigidbody;
}

namespace orvane::app {

/// Makes a level of the city that the engine generates in the same scene. It is the only place where the two meet: the
/// game finds nothing but colliders, tags, a navigation mesh and places to stand.
class CityLevel final : public Component {
public:
    bool IsReady() const { return ready_; }
    /// Where the player may go.
    const Bounds& PlayArea() const { return playArea_; }

    void ListFields(Fields& fields) override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    /// Inactive until the city is ready. Its descendants that are tagged "Player" and have a body are the player's
    /// forms.
    Ref<SceneObject> game;
    /// Active until then.
    Ref<SceneObject> loadingScreen;
    /// The children are put on streets all over the city before the game wakes.
    Ref<SceneObject> startPoints;
    /// The children keep moving to streets from which the player can be reached.
    Ref<SceneObject> spawnPoints;
    /// A template whose tag, layer and components each of the engine's vehicles gets.
    Ref<SceneObject> trafficCar;

    /// Metres: between the player and the city's edge, from the highest street to the ceiling, and between the player
    /// and a spawn point.
    float edgeMargin = 25;
    float headroom = 120;
    float nearestSpawn = 50;
    float furthestSpawn = 90;

private:
    Routine Run();
    /// False when the city has no streets to play in.
    bool PrepareCity();
    void WakeGame();
    void MoveNearPlayer(SceneObject& spawnPoint) const;
    Rigidbody* ActiveForm() const;
    void KeepInside(Rigidbody& form) const;

    bool ready_ = false;
    Bounds playArea_;
    std::vector<StreetPoint> streets_;
    std::vector<Ref<Rigidbody>> forms_;
};

}  // namespace orvane::app
