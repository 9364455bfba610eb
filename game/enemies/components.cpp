/*
 * Registers the enemy components in one template call. A new one needs its type in that list and
 * its header among the includes.
 */
#include "game/enemies/components.h"

#include "game/enemies/enemy_pointer.h"
#include "game/enemies/police_car.h"
#include "game/enemies/police_man.h"
#include "game/enemies/robot_ai.h"
#include "game/enemies/spawners.h"

namespace orvane::game {

void RegisterEnemyComponents() {
    RegisterComponents<PoliceAISpawner, TransformableAISpawner, PoliceCar, PoliceManAI, PoliceManKickStart, RobotAI,
                       TransformableAI, HumanoidAI, EnemyPointer>();
}

}  // namespace orvane::game
