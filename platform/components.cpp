#include "platform/components.h"

#include "platform/ui/components.h"

namespace orvane {

void RegisterPlatformComponents() {
    RegisterUiComponents();
}

}  // namespace orvane
