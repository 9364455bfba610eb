#include "engine/core/components.h"

#include "engine/core/camera/orbiter.h"
#include "engine/core/orvane_interface.h"

namespace orvane::engine {

void RegisterCoreComponents() {
    RegisterComponents<OrvaneInterface, Orbiter, CameraDrone>();
}

}  // namespace orvane::engine
