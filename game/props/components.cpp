/*
 * Registers the component types of the props with the platform in a single call; a further type
 * takes part once it is added to the list.
 */
#include "game/props/components.h"

#include "game/props/billboard.h"
#include "game/props/camera_rotate.h"
#include "game/props/fittings.h"
#include "game/props/guns.h"
#include "game/props/widgets.h"

namespace orvane::game {

void RegisterPropComponents() {
    RegisterComponents<BillboardPro, FireBreatherController, TurretController, GunController, TriggerWings, Movewings,
                       HealthManager, PoliceCarAI, TempExlosionDemo, csAnimationPlay, MyButton, PopUp, CrosshairMovment,
                       CameraRotate>();
}

}  // namespace orvane::game
