#include "platform/components.h"

#include "platform/animation/animator.h"
#include "platform/physics/components.h"
#include "platform/render/render_components.h"
#include "platform/ui/components.h"

namespace orvane {

void RegisterPlatformComponents() {
    RegisterComponents<Animator>();
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterUiComponents();
}

}  // namespace orvane
