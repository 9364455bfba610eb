/*
 * Registers the animator, audio source and navigation agent itself and calls one function each for
 * the physics, render and interface components.
 */
#include "platform/components.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/components.h"
#include "platform/render/render_components.h"
#include "platform/ui/components.h"

namespace orvane {

void RegisterPlatformComponents() {
    RegisterComponents<Animator, AudioSource, NavAgent>();
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterUiComponents();
}

}  // namespace orvane
