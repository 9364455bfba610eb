#include "platform/components.h"

#include "platform/physics/components.h"
#include "platform/ui/components.h"

namespace orvane {

void RegisterPlatformComponents() {
    RegisterPhysicsComponents();
    RegisterUiComponents();
}

}  // namespace orvane
