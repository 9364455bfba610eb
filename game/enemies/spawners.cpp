/*
 * Spawns enemies on a timer and gives each its target. `Update` runs `RunTimer`, which calls the
 * subclass's `SpawnAI` once the delay has passed; that uses `SpawnCopyOf` to pick a point and
 * record the copy in `LastSpawnedAI`. A single spawner watches that field on later frames to know
 * when it may start again. `SwitchTarget` passes a new target on to enemies already out.
 */
#include "game/enemies/spawners.h"

#include "game/enemies/police_car.h"
#include "game/enemies/police_man.h"
#include "game/enemies/pursuit.h"
#include "game/enemies/robot_ai.h"
#include "platform/data/fields.h"
#include "platform/world/clock.h"
#include "platform/world/random.h"

namespace orvane::game {

void EnemySpawner::ListFields(Fields& fields) {
    fields("Target", Target);
    fields("SpawnPoints", SpawnPoints);
    fields("MaxDist", MaxDist);
    fields("MinDist", MinDist);
    fields("SpawnDelay", SpawnDelay);
    fields("SpawnSingle", SpawnSingle);
    fields("CanCount", CanCount);
}

bool EnemySpawner::RunTimer() {
    const bool lastIsAround = LastSpawnedAI && LastSpawnedAI->ActiveInHierarchy();
    // A single spawner is rearmed once its last enemy is gone or inactive, and the delay starts
    // anew.
    if (SpawnSingle && !lastIsAround && !CanCount) {
        CanCount = true;
        time = 0;
    }
    // Time runs on while `CanCount` is false, so a police spawner held at its limit may spawn as
    // soon as `count` drops. With a `SpawnDelay` of 2 and frames of 0.5 s, five frames bring
    // `time` to 2.5 and the sixth spawns.
    if (!CanCount || time <= SpawnDelay) {
        time += DeltaTime();
        return false;
    }
    time = 0;
    SpawnAI();
    if (SpawnSingle) CanCount = false;
    return true;
}

SceneObject* EnemySpawner::SpawnCopyOf(const SceneObject& enemy) {
    if (!Target) return nullptr;
    for (const Ref<SceneObject>& point : SpawnPoints) {
        if (!point) continue;
        const float distance = glm::distance(point->Position(), Target->Position());
        if (distance <= MinDist || distance >= MaxDist) continue;
        LastSpawnedAI = Instantiate(enemy, point->Position(), Quat{});
        return LastSpawnedAI.Get();
    }
    return nullptr;
}

void PoliceAISpawner::ListFields(Fields& fields) {
    EnemySpawner::ListFields(fields);
    fields("RobotAITemplate", RobotAITemplate);
    fields("SpawnCount", SpawnCount);
}

void PoliceAISpawner::Update() {
    // Set before the timer runs, so that the limit holds in this very frame.
    if (!SpawnSingle) CanCount = count < SpawnCount;
    if (RunTimer() && !SpawnSingle) ++count;
}

void PoliceAISpawner::SpawnAI() {
    if (RobotAITemplate.empty()) return;
    const SceneObject* spawned = SpawnCopyOf(*RobotAITemplate[RandomRange(0, int(RobotAITemplate.size()))]);
    if (!spawned) return;
    PoliceCar& car = spawned->RequireComponent<PoliceCar>();
    car.Target = Target;
    car.PAIS = this;
    StrikeOff(PoliceCarAIs, &car);
    PoliceCarAIs.emplace_back(car);
}

void PoliceAISpawner::SwitchTarget(SceneObject& NewTarget) {
    Target = NewTarget;
    for (const Ref<PoliceCar>& car : PoliceCarAIs)
        if (car && (!SpawnSingle || LastSpawnedAI == &car->Object())) car->Target = Target;
    if (SpawnSingle) return;
    for (const Ref<PoliceManAI>& man : PoliceManAIs)
        if (man) man->Target = Target;
}

void TransformableAISpawner::ListFields(Fields& fields) {
    EnemySpawner::ListFields(fields);
    fields("RobotAITemplate", RobotAITemplate);
}

void TransformableAISpawner::SpawnAI() {
    if (const SceneObject* spawned = SpawnCopyOf(*RobotAITemplate))
        spawned->RequireComponent<RobotAI>().Target = Target;
}

void TransformableAISpawner::SwitchTarget(SceneObject& NewTarget) {
    Target = NewTarget;
    // Without `SpawnSingle`, robots already out keep their target and only later ones get the new
    // one.
    if (!SpawnSingle || !LastSpawnedAI) return;
    LastSpawnedAI->RequireComponent<RobotAI>().Target = Target;
    if (HumanoidAI* walker = LastSpawnedAI->GetComponentInChildren<HumanoidAI>(Inactive::Include))
        walker->Target = Target;
}

}  // namespace orvane::game
