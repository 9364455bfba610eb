/*
 * Hands the component types of the player's robot and dragon to RegisterComponents in one call; a
 * new player component has to be added to this list.
 */
#include "game/player/components.h"

#include "game/player/dragon.h"
#include "game/player/hand_pick_up.h"
#include "game/player/robot.h"
#include "game/player/robot_controls.h"
#include "game/player/transformation.h"
#include "game/player/ui_controls_handler.h"

namespace orvane::game {

void RegisterPlayerComponents() {
    RegisterComponents<MyThirdPersonCharacter, MyThirdPersonUserControl, WeaponController, HandPickUp,
                       UIControlsHandler, Transformation, DragonController, DragonUserInput>();
}

}  // namespace orvane::game
