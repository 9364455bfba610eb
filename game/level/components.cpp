/*
 * Makes the three level components known to the component registry in a single template call.
 */
#include "game/level/components.h"

#include "game/level/game_dialogs.h"
#include "game/level/game_manager.h"
#include "game/level/time_controller.h"

namespace orvane::game {

void RegisterLevelComponents() {
    RegisterComponents<GameManager, GameDialogs, TimeController>();
}

}  // namespace orvane::game
