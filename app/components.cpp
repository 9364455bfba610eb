/*
 * Registers component types layer by layer and ends with the app's own two; `Run` calls it before
 * it loads a scene.
 */
#include "app/components.h"

#include "app/level/city_level.h"
#include "app/orbit_above_ground.h"
#include "engine/components.h"
#include "game/components.h"
#include "platform/components.h"

namespace orvane::app {

void RegisterAllComponents() {
    RegisterPlatformComponents();
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    RegisterComponents<CityLevel, OrbitAboveGround>();
}

}  // namespace orvane::app
