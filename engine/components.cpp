#include "engine/components.h"

#include "platform/world/component.h"

namespace orvane::engine {

void RegisterEngineComponents() {}

}  // namespace orvane::engine
