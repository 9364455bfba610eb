#include "engine/components.h"

#include "engine/core/components.h"

namespace orvane::engine {

void RegisterEngineComponents() {
    RegisterCoreComponents();
}

}  // namespace orvane::engine
