#include "engine/components.h"

#include "engine/core/components.h"
#include "engine/foundation/components.h"
#include "engine/mapdata/geo/overlay_manager.h"
#include "engine/scene/tiles/rendered_objects.h"
#include "engine/transport/transport_components.h"

namespace orvane::engine {

void RegisterEngineComponents() {
    RegisterFoundationComponents();
    RegisterCoreComponents();
    RegisterComponents<OrvaneOverlayManager, OrvaneRenderedObject>();
    RegisterTransportComponents();
}

}  // namespace orvane::engine
