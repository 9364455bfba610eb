#pragma once

#include <vector>

#include "platform/world/component.h"

namespace orvane::game {

class PoliceCar;
class PoliceManAI;

/// Brings enemies into the level, at intervals, some way from the player.
class EnemySpawner : public Component {
public:
    virtual void SpawnAI() = 0;

    void ListFields(Fields& fields) override;

    /// The player's current form.
    Ref<SceneObject> Target;
    /// The first that is between `MinDist` and `MaxDist` metres from the target is used.
    std::vector<Ref<SceneObject>> SpawnPoints;
    float MaxDist = 0;
    float MinDist = 0;
    float SpawnDelay = 0;  ///< Seconds.
    /// The next one comes only after the last has gone.
    bool SpawnSingle = false;
    /// The timer may spawn.
    bool CanCount = false;

    Ref<SceneObject> LastSpawnedAI;
    /// Seconds since the last spawn.
    float time = 0;

protected:
    /// Runs the timer for a frame. True when it called `SpawnAI`.
    bool RunTimer();
    /// Null when no spawn point qualifies.
    SceneObject* SpawnCopyOf(const SceneObject& enemy);
};

class PoliceAISpawner final : public EnemySpawner {
public:
    void SpawnAI() override;
    void SwitchTarget(SceneObject& NewTarget);

    void ListFields(Fields& fields) override;
    void Start() override { CanCount = true; }
    void Update() override;

    /// Police cars; each spawn picks one at random.
    std::vector<Ref<SceneObject>> RobotAITemplate;
    /// Unless `SpawnSingle`, spawning rests while `count` is at this limit.
    int SpawnCount = 0;
    /// Up by one for each attempt to spawn, down by one for each police man that is removed or never got out.
    int count = 0;

    std::vector<Ref<PoliceCar>> PoliceCarAIs;
    std::vector<Ref<PoliceManAI>> PoliceManAIs;
};

class TransformableAISpawner final : public EnemySpawner {
public:
    void SpawnAI() override;
    void SwitchTarget(SceneObject& NewTarget);

    void ListFields(Fields& fields) override;
    void Update() override { RunTimer(); }

    Ref<SceneObject> RobotAITemplate;
};

}  // namespace orvane::game
