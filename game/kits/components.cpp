/*
 * Hands the kits' component types, for cameras, cars and weapons, to `RegisterComponents` in a
 * single call.
 */
#include "game/kits/components.h"

#include "game/kits/car_controller.h"
#include "game/kits/free_look_cam.h"
#include "game/kits/traffic_car.h"
#include "game/kits/weapon_launcher.h"

namespace orvane::game {

void RegisterKitComponents() {
    RegisterComponents<CameraFraming, CarController, FreeLookCam, TrafficCar, WeaponLauncher>();
}

}  // namespace orvane::game
