#include "game/components.h"

#include "game/combat/components.h"
#include "game/enemies/components.h"
#include "game/kits/components.h"
#include "game/level/components.h"
#include "game/player/components.h"
#include "game/props/components.h"

namespace orvane::game {

void RegisterGameComponents() {
    RegisterCombatComponents();
    RegisterEnemyComponents();
    RegisterKitComponents();
    RegisterLevelComponents();
    RegisterPlayerComponents();
    RegisterPropComponents();
}

}  // namespace orvane::game
