/*
 * Registers the foundation's component classes in one call; a new one has to join this list.
 */
#include "engine/foundation/components.h"

#include "engine/foundation/effects/color_pulser.h"
#include "engine/foundation/effects/lerp_material.h"
#include "engine/foundation/orvane_debugger.h"

namespace orvane::engine {

void RegisterFoundationComponents() {
    RegisterComponents<ColorPulser, LerpMaterial, OrvaneDebugger>();
}

}  // namespace orvane::engine
