#include "platform/components.h"

#include "platform/world/component.h"

namespace orvane {

void RegisterPlatformComponents() {}

}  // namespace orvane
