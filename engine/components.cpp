#include "engine/components.h"

#include "engine/core/components.h"
#include "engine/mapdata/geo/overlay_manager.h"
#include "engine/foundation/components.h"
#include "engine/transport/transport_components.h"

namespace orvane::engine {

void RegisterEngineComponents() {
    RegisterFoundationComponents();
    RegisterCoreComponents();
    RegisterComponents<OrvaneOverlayManager>();
    RegisterTransportComponents();
}

}  // namespace orvane::engine
