#include "engine/components.h"

#include "engine/core/components.h"
#include "engine/transport/transport_components.h"

namespace orvane::engine {

void RegisterEngineComponents() {
    RegisterCoreComponents();
    RegisterTransportComponents();
}

}  // namespace orvane::engine
