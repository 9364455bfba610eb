/*
 * Runs the registration of each area of the game from a single call. A new area needs its header
 * included and its function called here, or its components stay unregistered.
 */
#include "game/components.h"

#include "game/combat/components.h"
#include "game/enemies/components.h"
#include "game/kits/components.h"
#include "game/level/components.h"
#include "game/menus/components.h"
#include "game/metagame/components.h"
#include "game/player/components.h"
#include "game/props/components.h"
#include "game/services/components.h"

namespace orvane::game {

void RegisterGameComponents() {
    RegisterCombatComponents();
    RegisterEnemyComponents();
    RegisterKitComponents();
    RegisterLevelComponents();
    RegisterMenuComponents();
    RegisterMetaGameComponents();
    RegisterPlayerComponents();
    RegisterPropComponents();
    RegisterServiceComponents();
}

}  // namespace orvane::game
